/*
 * Picks between two ready texts at every call, so nothing is cached.
 */
#include "files/tekstlokalny.h"

#include "app/obslugaT.h"

QString LocalizedText(const QString& polski, const QString& angielski)
{
    if (O_S && O_S->Language == QLatin1String("ENG"))
        return angielski;
    return polski;
}
