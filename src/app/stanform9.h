// The progress window ("Obliczenia"): its field panel, where a field's
// parameters are shown (its description, its lock and the workstations
// its operation may run on).
#pragma once
#include "app/stanykontrolek.h"
#include "app/stanyokien.h"

class TStanForm9 : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TForm9";

    TStanForm9() : TStanOkna(QString::fromLatin1(kKlasa)) {}

    TStanTekstu Label4;
    // "block process up to this operation"
    TStanPolaWyboru CheckBox1;
    TStanListy ComboBox1;
};
