// A relation between two technological operations. The programme creates
// and owns relations; the operations only list them.
#pragma once
#include <QString>

#include "model/trelacja.h"
#include "platform/opisklas.h"

class TOperacjaTech;

class TRelacjaOperacji : public TRelacja {
public:
    static TOpisKlasy OpisKlasy();

    // Not owned; cleared when the operation is freed.
    TOperacjaTech* Poprzednia = nullptr;
    TOperacjaTech* Nastepna = nullptr;

    QString Opis() const;

    static const TFieldTable<TRelacjaOperacji>& Pola();
};
