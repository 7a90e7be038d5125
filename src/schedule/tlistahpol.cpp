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
    Oznacz();
}

void TListaHPol::clear()
{
    pola_.clear();
    Oznacz();
}

void TListaHPol::Usun(const THPole* pole)
{
    if (std::erase(pola_, pole) != 0)
        Oznacz();
}
