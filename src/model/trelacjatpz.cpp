/*
 * Describes a set-up matrix cell in two ways: the field table adds just the set-up time, while the
 * class description also names the two group pointers.
 */
#include "model/trelacjatpz.h"

#include "model/polamodelu.h"

const TFieldTable<TRelacjaTpz>& TRelacjaTpz::Pola()
{
    static const TFieldTable<TRelacjaTpz> pola = TabelaPolModelu<TRelacjaTpz>({
        ZORV_POLE_MODELU(TRelacjaTpz, TRelacjaTpz, Tpz),
    });
    return pola;
}

TOpisKlasy TRelacjaTpz::OpisKlasy()
{
    return TBudowaOpisuKlasy<TRelacjaTpz, TBazowa>("TRelacjaTpz", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TRelacjaTpz, wGrupyZ))
        .Pole(ZORV_POLE_KLASY(TRelacjaTpz, wGrupyDo))
        .Pole(ZORV_POLE_KLASY(TRelacjaTpz, Tpz))
        .NowyBezParametrow()
        .Opis();
}
