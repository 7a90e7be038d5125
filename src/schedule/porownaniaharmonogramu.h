// List-sort comparers of schedule fields, busy intervals and disturbance
// events: three-way functions of two list items, for SortujListe (which
// keeps items with equal keys in their order).
#pragma once
#include <cstdint>

class THPole;
class THPole_B;
class TZdarzenie;

// Schedule fields by their fixed start (tRozp), ascending.
int32_t CompareBarsByFixedStart(const THPole* a, const THPole* b);
// Busy intervals by start, ascending.
int32_t CompareOccupancyByStart(const THPole_B* a, const THPole_B* b);
// Disturbance events by their occurrence time, ascending.
int32_t CompareEventsByTime(const TZdarzenie* a, const TZdarzenie* b);
