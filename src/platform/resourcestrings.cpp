/*
 * Looks a text up by its Polish wording in the translation context "ZoRV"; where no installed
 * translator has it, the Polish text itself comes back.
 */
#include "platform/resourcestrings.h"

#include <QCoreApplication>

QString ResStr(const char* polish)
{
    return QCoreApplication::translate("ZoRV", polish);
}
