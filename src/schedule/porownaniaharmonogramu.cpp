/*
 * Each comparer hands one time from either item to CompareInt, first argument first for ascending
 * order; both pointers are dereferenced, so neither may be null.
 */
#include "schedule/porownaniaharmonogramu.h"

#include "model/procedury.h"
#include "schedule/thpole.h"
#include "schedule/thpole_b.h"
#include "schedule/ttablicazdarzen.h"

int32_t CompareBarsByFixedStart(const THPole* a, const THPole* b)
{
    return CompareInt(a->tRozp(), b->tRozp());
}

int32_t CompareOccupancyByStart(const THPole_B* a, const THPole_B* b)
{
    return CompareInt(a->tRozp, b->tRozp);
}

int32_t CompareEventsByTime(const TZdarzenie* a, const TZdarzenie* b)
{
    // No second key breaks a tie between simultaneous events.
    return CompareInt(a->CzasWystapienia, b->CzasWystapienia);
}
