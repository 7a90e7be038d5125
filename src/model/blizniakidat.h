// The two forms of a model date: a count of time units from time zero and a
// date-time. Setters of dates with a date-time twin store both through
// these, so the twins never drift apart.
#pragma once
#include <cstdint>

#include "platform/tdatetime.h"

// The moment n time units after time zero (time zero itself without a
// central object).
TDateTime DataZJednostek(int32_t n);
// Whole time units between time zero and d, never negative; held at
// 2147483647 beyond the 32-bit range.
int32_t JednostkiZDaty(TDateTime d);

// Stores a date given as a count (its date-time follows) or as a date-time
// (its count follows) into the two fields of one date.
void UstawJednostki(int32_t& jednostki, TDateTime& data, int32_t wartosc);
void UstawDate(int32_t& jednostki, TDateTime& data, TDateTime wartosc);
