// The window of the orders chosen for scheduling: the batches grid with
// its label and list box, and the grid of one batch's processes.
#pragma once
#include "app/stanykontrolek.h"
#include "app/stanyokien.h"

class TStanForm_ZleceniaDoHarm : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TForm_ZleceniaDoHarm";

    TStanForm_ZleceniaDoHarm();

    TStringGrid SG_ZleceniaDoHarmonogramowania{QStringLiteral("SG_ZleceniaDoHarmonogramowania")};
    TStringGrid SG_ProcesyDoHarm{QStringLiteral("SG_ProcesyDoHarm")};

    TStanTekstu LabeL_ZleceniaDoHarm;
    TStanTekstu Label_ProcesyDoHarm;
    TStanListy ListBox_ZleceniaDoHarm;
};
