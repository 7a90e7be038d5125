// The rescheduling driver as the algorithms reach it
// (THarm_RS.ReHarmonogramowanie): it places every field of a schedule whose
// orders an algorithm has put in sequence, and answers whether the schedule
// came out correct. ZmianaWariantu is handed down the insertion chain.
//
// The driver sits in the schedule layer's rescheduling slot, which the
// driver's unit fills (tests put a stand-in there). While it is empty no
// algorithm can place a schedule: the call then throws, so that the
// generation run reports the algorithm as failed instead of listing an
// unplaced schedule.
#pragma once

class THarm_RS;

// Calls the driver; throws std::logic_error while the slot is empty.
bool ReHarmonogramowanieAlgorytmu(THarm_RS& wh, bool ZmianaWariantu);
