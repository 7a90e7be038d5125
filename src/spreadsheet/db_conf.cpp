/*
 * Keeps the one mapping in a static, built at first call.
 */
#include "spreadsheet/db_conf.h"

TDB_CONF& DB_CONF()
{
    static TDB_CONF mapowanie;
    return mapowanie;
}
