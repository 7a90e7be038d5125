// The first object of each Id in one of the model's lists, for the builders
// from the staging tables: one look-up per record instead of a walk of the
// list.
#pragma once
#include <QHash>
#include <QString>

template <class T, class L>
QHash<QString, T*> PierwszeWgIdFD(const L& lista)
{
    QHash<QString, T*> indeks;
    for (const auto& o : lista)
        if (!indeks.contains(o->Id))
            indeks.insert(o->Id, o.get());
    return indeks;
}
