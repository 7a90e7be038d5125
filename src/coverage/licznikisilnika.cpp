/*
 * Keeps one process-wide set of counters, zeroed when first created.
 */
#include "coverage/licznikisilnika.h"

TLicznikiSilnika& LicznikiSilnika()
{
    static TLicznikiSilnika liczniki;
    return liczniki;
}
