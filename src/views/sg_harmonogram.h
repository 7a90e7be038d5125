// A schedule's orders in grids and lists: the order grid of the
// schedule-details window (shown or hidden on the Gantt chart), the order
// grid of the test window (locked or not), the orders, processes and
// operations that a workstation runs, for the disturbance entry, and a
// field's parameters in the progress window's field panel. Row i of an
// order grid stands for the schedule's order i - 1. Nothing is done with a
// window that is not open.
#pragma once
#include <QString>
#include <cstdint>

class THarm_RS;
class THPole;
class THZlecenie;
class TStanListy;
class TStringGrid;

// SG_HZlecenia: 7 columns, the headings and, when the history shows a
// schedule, one row per order of wh (at least one data row); fitted.
void HZleceniaDoSG(const THarm_RS& wh);
// The order into row NrWiersza of SG_HZlecenia.
void DaneDoSG(const THZlecenie& whz, int32_t NrWiersza);
// The show flag of orders 1 .. n from their rows.
void HZleceniaZeSG(THarm_RS& wh);
// PokazNaGancie from row NrWiersza: set when its "Widok" cell begins with
// t, y or x in either case.
void DaneZeSG(THZlecenie& whz, int32_t NrWiersza);

// SG_ZleceniaP_Produkcyjne of the test window: 5 columns and the headings;
// when the history shows a schedule, one row per order of wh (number,
// description, lock), fitted.
void HZleceniaDoSG2(const THarm_RS& wh);
void DaneDoSG2(THZlecenie& whz, int32_t NrWiersza);
// The lock of orders 1 .. n (with all their fields) from their rows.
void HZleceniaZeSG2(THarm_RS& wh);
void DaneZeSG2(THZlecenie& whz, int32_t NrWiersza);

// The combo's items become, over the fields of the workstation with that
// Id in their order (breaks skipped): the order Id of each field; the
// technological process Id of each field of order IdZleceniaP; the
// operation code of each field of that order and process. Empty when the
// workstation is not in the schedule or an Id asked for is empty.
void ZaladujListeZlecen(const THarm_RS& wh, const QString& IdStanowiska, TStanListy& ComboBox);
void ZaladujListeProcesow(const THarm_RS& wh, const QString& IdStanowiska, const QString& IdZleceniaP,
                          TStanListy& ComboBox);
void ZaladujListeOperacji(const THarm_RS& wh, const QString& IdStanowiska, const QString& IdZleceniaP,
                          const QString& IdProcesuT, TStanListy& ComboBox);

// The field in the progress window's field panel: its full description,
// its lock (sg disabled while locked), the workstations of its operation's
// variants, and in sg its workstation and start. False, with nothing
// written, while the progress window is not open.
bool PokazParametryW(const THPole& whpo, TStringGrid& sg);
