// The measures of scheduled orders and processes that the dispatching rules
// rank by: nominal processing times, critical-path slack, Gupta's and
// Palmer's indexes. They are members of THZlecenie and THProces; this unit
// holds their bodies and Palmer's index over a given workstation list.
//
// Products of a batch quantity and a unit time are taken in 64 bits (or in
// extended precision where the result is a real), so a large batch never
// wraps; a result that must be a 32-bit integer saturates.
#pragma once

#include "model/tstanowisko.h"

class THProces;

// Palmer's slope index of the process over `stanowiska` (m workstations, j
// their position from 0): the sum of (2j - m + 1) x the unit time of the
// process's last field on workstation j x the scheduled order's quantity,
// over the workstations that have such a field, accumulated in single
// precision from the last workstation to the first; 0 without any.
float WskaznikPalmera(const THProces& whp, const TListaStanowisk& stanowiska);
