// Orders brought in straight from a client's workbook, without a grid step.
// The bill of materials of "Kelu xls": each line copies the process
// template its key names (built beforehand from the processes-by-
// workstations sheet), scales the copy's unit times by the quantity and
// hangs it under the planning process of its order, due 14 days after the
// order's earliest line. The operations workbook of "UV": each line is an
// operation of a process on a workstation, and a new model gets the
// processes, the workstations and an order per process.
#pragma once
#include <QString>

#include "platform/dialogservice.h"

struct TStanArkuszyKlienta;

// "1. Wczytaj zlecenia z pliku BOM (xls)": sheet 1 of plik, rows from 2.
// Refused, with the model left as it was, when the planning workstation
// "!sP" is missing (the templates must be built first) or the workbook
// cannot be read. A cell that cannot be taken (a quantity below 1, a date
// that is no date) ends the rows with "wiersz:" r "kolumna:" c; the rows
// before it stay and the closing steps run. Lines whose key names no
// template are listed in the report window at the end. Always false.
bool PobierzDane_Zlecenia_zPliku_xls_Kelu_BOM_v2_bezposrednia(TStanArkuszyKlienta& stan, const QString& plik);

// "1. Wczytaj zlecenia z pliku (xls)" of "UV": the sheet "DANE_OPERACJE" of
// plik, rows from 2, into a new model of one calendar, one competence group
// and one worker. Set-up and unit times (columns 13 and 14) are decimals in
// the user's format rounded up; an empty one counts 0. A workbook that
// cannot be read or lacks the sheet is refused with the model kept; a row
// without a workstation (column 3), or a time that is no number or is
// negative, ends the rows with "wiersz:" r "kolumna:" c and the rows before
// it stay. With
// CheckBox_PerDun_wczytajDaty each row's date (column 7) releases its
// order, due 14 days later. Always false.
bool PobierzDane_Zlecenia_zPliku_xls_Perdun(TStanArkuszyKlienta& stan, const QString& plik);

// The order buttons of "Kelu xls" and "UV": the window's open dialog at the
// Excel entry (filter index 4), the run log off with its time base
// restarted, and a chosen file given to the import with its full path.
// False when the dialog was cancelled.
using TImportZlecenZP = bool (*)(TStanArkuszyKlienta&, const QString&);
bool WczytajZleceniaZPliku(TStanArkuszyKlienta& stan, TFileDialogRequest& OpenDialog1, TImportZlecenZP import);
