// List-sort comparers of schedule fields and busy intervals: three-way
// functions of two list items, for SortujListe (which keeps items with equal
// keys in their order).
#pragma once
#include <cstdint>

class THPole;
class THPole_B;

// Schedule fields by their fixed start (tRozp), ascending.
int32_t CompareBarsByFixedStart(const THPole* a, const THPole* b);
// Busy intervals by start, ascending.
int32_t CompareOccupancyByStart(const THPole_B* a, const THPole_B* b);
