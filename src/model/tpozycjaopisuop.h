// One item of the configurable label of operation fields on the Gantt chart:
// which datum it shows (NrOpcji), where (Pozycja) and what follows it.
#pragma once
#include <QString>
#include <cstdint>

#include "platform/fielddescriptor.h"
#include "platform/shortstring.h"

class TPozycjaOpisuOp {
public:
    TShortString<20> Nazwa;
    TShortString<20> symbol;
    int32_t NrOpcji = 0;
    int32_t Pozycja = 0;
    TShortString<10> Separator = QStringLiteral(" ");
    bool NowaLinia = false;

    // "<symbol>" and the separator, then CR LF when the item ends a line.
    QString Opis() const;

    static const TFieldTable<TPozycjaOpisuOp>& Pola();
};
