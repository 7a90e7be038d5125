// The progress window ("Obliczenia"): the statistics of a generation run
// with its convergence chart, and its field panel, where a field's
// parameters are shown (its description, its lock and the workstations its
// operation may run on).
#pragma once
#include "app/stanykontrolek.h"
#include "app/stanyokien.h"

class TStanForm9 : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TForm9";

    TStanForm9() : TStanOkna(QString::fromLatin1(kKlasa)) {}

    // The bar and its text while a model is built.
    TStanPozycji ProgressBar1;
    TStanTekstu Label1;
    // The counts with the best and the worst schedule.
    TStanTekstu Label2;
    // The elapsed time and the solutions per second.
    TStanTekstu Label3;
    // The current stage.
    TStanTekstu Label_CoJestGrane;
    // "Random alg." (the results chart), "wyniki bieżące" (bars), "wyniki
    // maksymalne" and "wyniki minimalne" (lines).
    TStanSerii Series1;
    TStanSerii Series2;
    TStanSerii Series3;
    TStanSerii Series4;
    TStanTekstu Label4;
    // "block process up to this operation"
    TStanPolaWyboru CheckBox1;
    TStanListy ComboBox1;
};
