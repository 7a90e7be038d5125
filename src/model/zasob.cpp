#include "model/zasob.h"

ZASOB::ZASOB()
{
    Komentarz.clear();
}

void ZASOB::UsunOkres(TListaOkresow& Lista, int32_t iTerminu)
{
    if (iTerminu < 0 || iTerminu >= static_cast<int32_t>(Lista.size()))
        return;
    Lista.erase(Lista.begin() + iTerminu);
}

const TFieldTable<ZASOB>& ZASOB::Pola()
{
    static const TFieldTable<ZASOB> pola = TabelaPolModelu<ZASOB>(PolaZASOB<ZASOB>(), {});
    return pola;
}
