// A relation between two operations as the ERP exchange states it: the
// operation numbers on both sides, the share of the preceding operation
// after which the next may start, a delay and the relation kind. The
// model's relations between technological operations derive from it.
#pragma once
#include <cstdint>

#include "platform/currency.h"
#include "platform/fielddescriptor.h"
#include "platform/opisklas.h"

class TRelacja : private TObiektRejestrowany<TRelacja> {
public:
    static TOpisKlasy OpisKlasy();

    int32_t OperacjaNad = 0;
    int32_t OperacjaPod = 0;
    Currency Procent;
    int32_t Opoznienie = 0;
    int32_t Typ = 0;

    TRelacja() = default;
    virtual ~TRelacja() = default;
    TRelacja(const TRelacja&) = default;
    TRelacja& operator=(const TRelacja&) = default;

    // The fields of TRelacja, for the tables of its descendants.
    template <class Record>
    static TFieldTable<Record> PolaTRelacja();
    static const TFieldTable<TRelacja>& Pola();
};

template <class Record>
TFieldTable<Record> TRelacja::PolaTRelacja()
{
    return {
        Field<Record>("OperacjaNad", "TRelacja", &TRelacja::OperacjaNad),
        Field<Record>("OperacjaPod", "TRelacja", &TRelacja::OperacjaPod),
        Field<Record>("Procent", "TRelacja", &TRelacja::Procent),
        Field<Record>("Opoznienie", "TRelacja", &TRelacja::Opoznienie),
        Field<Record>("Typ", "TRelacja", &TRelacja::Typ),
    };
}
