// The ant-colony window ("FormMrowki"): the grid of the search's
// parameters, filled from the settings and read back on request.
#pragma once
#include "app/stanyokien.h"

class TStanFormMrowki : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TFormMrowki";

    TStanFormMrowki() : TStanOkna(QString::fromLatin1(kKlasa)) { DodajSiatki({&SG_AlgMR_parametry}); }

    TStringGrid SG_AlgMR_parametry{QStringLiteral("SG_AlgMR_parametry")};
};
