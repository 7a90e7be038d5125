#include "schedule/tlistahpol.h"

#include <algorithm>

void TListaHPol::push_back(THPole* pole)
{
    pola_.push_back(pole);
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
    if (std::erase(pola_, pole) != 0)
        Przestawiona();
}
