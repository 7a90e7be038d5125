/*
 * Looks a unit code up in the name table and translates what it finds.
 */
#include "app/nazwajednostkiczasu.h"

#include <QStringList>

#include "app/ustawienia.h"
#include "platform/resourcestrings.h"

QString NazwaJednostkiCzasu(int32_t kod)
{
    const QString nazwa = NazwyJednostekCzasu().value(kod);
    return nazwa.isEmpty() ? QString() : ResStr(nazwa.toUtf8().constData());
}
