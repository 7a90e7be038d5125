// The schedule window ("Harmonogram"): what core code writes into it.
#pragma once
#include "app/stanykontrolek.h"
#include "app/stanyokien.h"

class TStanForm_k3 : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TForm_k3";

    TStanForm_k3() : TStanOkna(QString::fromLatin1(kKlasa)) {}

    // Panel 0 carries the status text of core operations.
    TStanPaskaStanu StatusBar1{1};
};
