// The window of the orders chosen for scheduling: the batches grid with
// its label and list box, and the grid of one batch's processes. The grids
// have 4 columns and 8 rows until they are filled.
#pragma once
#include "app/stanykontrolek.h"
#include "app/stanyokien.h"

class TStanForm_ZleceniaDoHarm : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TForm_ZleceniaDoHarm";

    TStanForm_ZleceniaDoHarm();

    TStringGrid SG_ZleceniaDoHarmonogramowania{QStringLiteral("SG_ZleceniaDoHarmonogramowania")};
    TStringGrid SG_ProcesyDoHarm{QStringLiteral("SG_ProcesyDoHarm")};
    // Shown empty beside the processes; nothing fills it.
    TStringGrid SG_OperacjeDoHarm{QStringLiteral("SG_OperacjeDoHarm")};

    TStanTekstu LabeL_ZleceniaDoHarm;
    TStanTekstu Label_ProcesyDoHarm;
    TStanListy ListBox_ZleceniaDoHarm;
};
