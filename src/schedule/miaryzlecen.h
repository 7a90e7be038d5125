// The performance measures of scheduled orders and processes that need no
// criteria group: flow, lateness, tardiness, earliness, process costs,
// progress flags, cycle overruns and idle times. They are members of
// THZlecenie and THProces; this unit holds their bodies and the overrun of
// one field.
//
// Results are 32-bit; a difference or sum that would leave that range
// saturates instead of wrapping.
#pragma once
#include <cstdint>

class THPole;

// How far the field ends after its planned start by cycle plus dlgCyklu:
// tZakonczenia - PlanoweRozpoczecieWgCyklu - dlgCyklu (negative when it
// ends in time).
int32_t PrzekroczenieCyklu(const THPole& whpo, int32_t dlgCyklu);
