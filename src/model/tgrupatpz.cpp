/*
 * Looks up the set-up time between two groups among the relations this group owns, and describes
 * the group's fields.
 */
#include "model/tgrupatpz.h"

#include "model/polamodelu.h"

int32_t TGrupaTpz::Tpz(const TGrupaTpz* wGrupyTPzZ) const
{
    // The source group is matched by address, and the first relation found from it decides the
    // time.
    for (const auto& r : ListaRelacjiTpz)
        if (r->wGrupyZ == wGrupyTPzZ)
            return r->Tpz;
    return 0;
}

const TFieldTable<TGrupaTpz>& TGrupaTpz::Pola()
{
    static const TFieldTable<TGrupaTpz> pola = TabelaPolModelu<TGrupaTpz>({
        ZORV_POLE_MODELU(TGrupaTpz, TGrupaTpz, indeksGrupy),
    });
    return pola;
}

TOpisKlasy TGrupaTpz::OpisKlasy()
{
    return TBudowaOpisuKlasy<TGrupaTpz, TBazowa>("TGrupaTpz", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TGrupaTpz, indeksGrupy))
        .Pole(ZORV_POLE_KLASY(TGrupaTpz, ListaRelacjiTpz))
        .NowyBezParametrow()
        .Opis();
}
