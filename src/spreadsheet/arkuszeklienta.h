// The client workbooks' first step: a worksheet copied cell by cell into a
// string grid of the external-data window, where the planner sees it before
// a second command builds from it. The grids and the progress the readers
// show are kept here, so the readers run without the window; the window's
// state owns one record and the window shows it.
//
// Grid layout: one row and one column more than the sheet's extent from A1
// (a bottom row left empty); grid row r shows sheet row r + 1, column 0
// holds r, column c the text of sheet column c.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/dialogservice.h"
#include "platform/tstringgrid.h"

struct TStanArkuszyKlienta {
    // "Excel M + P": the machines and the processes workbook.
    TStringGrid StringGrid_XLS_Maszyny{QStringLiteral("StringGrid_XLS_Maszyny")};
    TStringGrid StringGrid_XLS_Procesy{QStringLiteral("StringGrid_XLS_Procesy")};
    // "Import xls": the sheet whose columns go to the editors.
    TStringGrid StringGrid_ImportXls{QStringLiteral("StringGrid_ImportXls")};
    // "Kelu xls" and "UV": processes by workstations.
    TStringGrid StringGrid_Kelu{QStringLiteral("StringGrid_Kelu")};
    // The grid every grid click fits.
    TStringGrid StringGrid_Excel{QStringLiteral("StringGrid_Excel")};
    // The progress line of the reads and builds, and the gauge in percent.
    QString Label10;
    int32_t Gauge1 = 0;
    // "Operacje podzielne" of the templates' tabs.
    bool CheckBox_Kelu_operacjePodzielne = false;
    // "usuń wcześniejsze zlecenia" of "Kelu xls" before a bill of materials.
    bool CheckBox_UsuwajWczesniejszeZlecenia_Kelu = false;
    // "Wczytaj daty rozpoczęcia" of "UV": the operations' dates release the
    // orders.
    bool CheckBox_PerDun_wczytajDaty = false;
    // "Zlecenia " of "ZTaGW Excel_WK": 0 "Nadpisz" deletes the earlier
    // orders before the order import, 1 "Dodaj" keeps them.
    int32_t RadioGroup5 = 0;
    // Fits a grid's columns to its widest texts; the window's state fills it.
    std::function<void(TStringGrid&)> DopasujKolumny;
    // Shows Label10 and Gauge1 while work pumps; filled by the window.
    std::function<void()> PokazPostep;

    void UstawPostep(const QString& tekst, int32_t procent);
    void Dopasuj(TStringGrid& SG) const;
};

// Sheet 2 of the workbook chosen in the window's open dialog (filter index 4,
// the Excel entry) into SG, with the row being read in Label10 and the gauge.
// At the end the columns are fitted and "koniec wczytywania " + the file is
// shown. A workbook that cannot be read (no sheet 2, a legacy .xls, a broken
// file) empties the grid and shows the file and why instead; a cancelled
// dialog reads and shows nothing. Always false.
bool PobierzDaneDoExcela_OpenDialog(TStanArkuszyKlienta& stan, TStringGrid& SG, TFileDialogRequest& OpenDialog1);
// The same with the sheet of that number; true when a file was chosen and
// read.
bool ArkuszDoSiatki_OpenDialog(TStanArkuszyKlienta& stan, TStringGrid& SG, TFileDialogRequest& OpenDialog1,
                               int numerArkusza);

// Sheet 1 of plik into SG, cells of columns E to AE below the first row as
// times of day in the regional long time format with zero seconds; the
// gauge steps, Label10 stays. A workbook that cannot be read, or a time cell
// that holds no time, empties the grid and shows the file and why. The
// columns are fitted at the end. Always false.
bool PobierzDane_zPliku_xls_Kelu_StanowiskaProcesy(TStanArkuszyKlienta& stan, TStringGrid& SG, const QString& plik);

// "1. Wczytaj procesy z pliku": the window's open dialog at the Excel entry
// (filter index 4); a chosen file is read by the processes reader into
// StringGrid_Kelu with its full path. False when the dialog was cancelled.
bool WczytajProcesyKelu(TStanArkuszyKlienta& stan, TFileDialogRequest& OpenDialog1);

// What the "Kelu xls" tab says of one of its two workbooks: looked for in
// the folder "_Kelu_dane" of the current folder when it exists, otherwise in
// the current folder.
struct TPlikKelu {
    QString Tekst;
    bool Jest = false;
};
// Kelu_procesy.xlsx, then bom.xlsx.
std::pair<TPlikKelu, TPlikKelu> PlikiKelu();
