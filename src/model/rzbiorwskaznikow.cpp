/*
 * Lists the eleven measures in one field table, built on first use, and derives the record's type
 * description from that same table, so both follow a single list.
 */
#include "model/rzbiorwskaznikow.h"

#define POLE(field) Field<RZbiorWskaznikow>(#field, "RZbiorWskaznikow", &RZbiorWskaznikow::field)

const TFieldTable<RZbiorWskaznikow>& RZbiorWskaznikow::Pola()
{
    static const TFieldTable<RZbiorWskaznikow> pola = {
        POLE(Cmax), POLE(CSr), POLE(Fmax), POLE(FSr), POLE(Lmax), POLE(LSr),
        POLE(Tmax), POLE(TSr), POLE(Emax), POLE(ESr), POLE(U),
    };
    return pola;
}
#undef POLE

template <>
const TOpisTypu& OpisTypu<RZbiorWskaznikow>()
{
    static const TOpisTypu opis = OpisRekorduZTabeli("RZbiorWskaznikow", RZbiorWskaznikow::Pola());
    return opis;
}
