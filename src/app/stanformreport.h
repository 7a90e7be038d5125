// The report window ("Raporty"): listings are appended to its memo.
#pragma once
#include "app/stanykontrolek.h"
#include "app/stanyokien.h"

class TStanFormReport : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TFormReport";

    TStanFormReport() : TStanOkna(QString::fromLatin1(kKlasa)) {}

    TStanMemo Memo1;
};
