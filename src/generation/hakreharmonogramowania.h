// The rescheduling driver as the algorithms reach it
// (THarm_RS.ReHarmonogramowanie): it places every field of a schedule whose
// orders an algorithm has put in sequence, and answers whether the schedule
// came out correct. ZmianaWariantu is handed down the insertion chain.
//
// The driver's unit fills the slot. While it is empty no algorithm can place
// a schedule: ReHarmonogramowanieAlgorytmu then throws, so that the
// generation run reports the algorithm as failed instead of listing an
// unplaced schedule.
#pragma once
#include <functional>

class THarm_RS;

std::function<bool(THarm_RS& wh, bool ZmianaWariantu)>& HakReHarmonogramowania();

// Calls the driver; throws std::logic_error while the slot is empty.
bool ReHarmonogramowanieAlgorytmu(THarm_RS& wh, bool ZmianaWariantu);
