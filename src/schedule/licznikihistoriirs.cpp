/*
 * Creates the counters on the first call and returns that same object afterwards.
 */
#include "schedule/licznikihistoriirs.h"

TLicznikiHistoriiRS& LicznikiHistoriiRS()
{
    static TLicznikiHistoriiRS liczniki;
    return liczniki;
}
