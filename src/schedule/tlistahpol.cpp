/*
 * Changes the field list and renews its stamp; changes other than an append also reset the swept
 * count.
 */
#include "schedule/tlistahpol.h"

#include <algorithm>

#include "platform/dopisaniedowektora.h"

void TListaHPol::push_back(THPole* pole)
{
    DopiszDoWektora(pola_, pole);
    Oznacz();
}

void TListaHPol::insert(const_iterator miejsce, THPole* pole)
{
    pola_.insert(miejsce, pole);
    Przestawiona();
}

void TListaHPol::clear()
{
    pola_.clear();
    Przestawiona();
}

void TListaHPol::Usun(const THPole* pole)
{
    // When pole is not listed, the stamp stays.
    if (std::erase(pola_, pole) != 0)
        Przestawiona();
}
