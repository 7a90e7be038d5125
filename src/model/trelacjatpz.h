// One cell of a set-up matrix: the set-up time from one set-up group into
// another.
#pragma once
#include <cstdint>

#include "model/tbazowa.h"
#include "platform/fielddescriptor.h"

class TGrupaTpz;

class TRelacjaTpz : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    TGrupaTpz* wGrupyZ = nullptr;
    TGrupaTpz* wGrupyDo = nullptr;
    // Set-up time in time units.
    int32_t Tpz = 0;

    // Scalar and text fields; the two group references are not described
    // here.
    static const TFieldTable<TRelacjaTpz>& Pola();
};
