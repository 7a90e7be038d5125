// Every field of every slot of a list as text, the real used time to the
// last bit: two lists that must be the same compare as these texts.
#pragma once
#include <QString>

#include "coverage/telementlistypokrycia.h"

namespace zorv::test {

inline QString Dokladnie(const TListaTerminow& lista)
{
    QString s;
    for (const TTermin& wt : lista)
        s += wt.OpisFull() + QString::number(wt.tjZuzytyR, 'g', 17) + (wt.Flaga ? u'+' : u'-');
    return s;
}

} // namespace zorv::test
