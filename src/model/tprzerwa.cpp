/*
 * Supplies the field table of a break record and the one shared hook through which break fields
 * are made; both are function-local statics, created on first use and returned by reference.
 */
#include "model/tprzerwa.h"

#include "model/polamodelu.h"

const TFieldTable<TPrzerwa>& TPrzerwa::Pola()
{
    static const TFieldTable<TPrzerwa> pola = {
        ZORV_POLE_MODELU(TPrzerwa, TPrzerwa, Id),
        ZORV_POLE_MODELU(TPrzerwa, TPrzerwa, Opis),
        ZORV_POLE_MODELU(TPrzerwa, TPrzerwa, t),
        ZORV_POLE_MODELU(TPrzerwa, TPrzerwa, Okres),
        ZORV_POLE_MODELU(TPrzerwa, TPrzerwa, LiczbaOkresow),
        ZORV_POLE_KOLORU(TPrzerwa, TPrzerwa, KolorNaGancie),
    };
    return pola;
}

TUtworzHPolePrzerwy& HakUtworzHPolePrzerwy()
{
    static TUtworzHPolePrzerwy hak;
    return hak;
}
