// A set-up group: one column of a set-up matrix. It owns the relations into
// itself, one from every group of the matrix, itself included.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "model/trelacjatpz.h"
#include "platform/fielddescriptor.h"

class TGrupaTpz : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    // The group's position in the matrix.
    int32_t indeksGrupy = 0;
    std::vector<std::unique_ptr<TRelacjaTpz>> ListaRelacjiTpz;

    // The set-up time into this group from wGrupyTPzZ; 0 when the matrix has
    // no relation from it.
    int32_t Tpz(const TGrupaTpz* wGrupyTPzZ) const;

    // Scalar and text fields; the relations are not described here.
    static const TFieldTable<TGrupaTpz>& Pola();
};
