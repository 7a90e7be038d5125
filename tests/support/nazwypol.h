// The field names of a class's descriptor table, in table order.
#pragma once
#include <QStringList>

#include "platform/fielddescriptor.h"

namespace zorv::test {

template <class Record>
QStringList NazwyPol()
{
    QStringList nazwy;
    for (const TFieldDescriptor<Record>& pole : Record::Pola())
        nazwy << pole.Name;
    return nazwy;
}

} // namespace zorv::test
