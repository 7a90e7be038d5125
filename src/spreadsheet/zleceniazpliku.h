// Orders brought in straight from a client's workbook, without a grid step.
// The bill of materials of "Kelu xls": each line copies the process
// template its key names (built beforehand from the processes-by-
// workstations sheet), scales the copy's unit times by the quantity and
// hangs it under the planning process of its order, due 14 days after the
// order's earliest line.
#pragma once
#include <QString>

struct TStanArkuszyKlienta;

// "1. Wczytaj zlecenia z pliku BOM (xls)": sheet 1 of plik, rows from 2.
// Refused, with the model left as it was, when the planning workstation
// "!sP" is missing (the templates must be built first) or the workbook
// cannot be read. A cell that cannot be taken (a quantity below 1, a date
// that is no date) ends the rows with "wiersz:" r "kolumna:" c; the rows
// before it stay and the closing steps run. Lines whose key names no
// template are listed in the report window at the end. Always false.
bool PobierzDane_Zlecenia_zPliku_xls_Kelu_BOM_v2_bezposrednia(TStanArkuszyKlienta& stan, const QString& plik);
