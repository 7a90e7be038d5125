// The order workbook of "ZTaGW Excel_WK": a client's order list copied from
// its first sheet into StringGrid_Excel, and production orders made from
// that grid. Each row's mass is split into batches of 3000 kg; each batch
// is an order on the process that the row's product line and the size of
// the last batch choose, with the strategy and criteria group of the row's
// order kind.
//
// Grid columns read from row 1 on: 1 order number (a row without one is
// skipped), 2 start date, 4 due date, 6 mass in kg, 8 product line ("Pr1",
// "Pr2", "Pr3"), 9 order kind ("MTS", "MTO", "ETO").
#pragma once
#include <cstdint>

struct TFileDialogRequest;
struct TStanArkuszyKlienta;

// "1. Otwórz plik xls": the window's open dialog at the Excel entry; sheet 1
// of the chosen workbook into StringGrid_Excel with the row being read in
// Label10 and the gauge, then "koniec wczytywania " + the file. A workbook
// that cannot be read empties the grid and shows the file and why instead;
// a cancelled dialog shows nothing. The programme's order grid is filled
// again. True when a workbook was read.
bool WczytajSkoroszytZlecen(TStanArkuszyKlienta& stan, TFileDialogRequest& OpenDialog1);

// "2. Pobierz zlecenia": orders from StringGrid_Excel. RadioGroup5 "Nadpisz"
// deletes the earlier orders, "Dodaj" keeps them (their dates kept as
// date-times under the new time zero). Time zero becomes the earliest start
// date; the criteria groups go back to the defaults with "Grupa MTS " (5),
// "Grupa MTO " (6) and "Grupa ETO " (7) added. A row on another product
// line, or whose mass needs more than 1000 batches, makes no order and is
// listed in a message at the end; a batch whose process is missing makes
// none after the look-up's message. Without a row that has an order number
// nothing changes and a message says so. The number of orders made.
int32_t PobierzZleceniaZSiatki(TStanArkuszyKlienta& stan);
