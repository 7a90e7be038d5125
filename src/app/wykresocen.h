// The ratings chart of the progress window: the comparative ratings of the
// schedules a search keeps, then those of a random search, coloured by how
// each random schedule compares with the first and with its predecessor.
#pragma once
#include <vector>

#include "app/stanykontrolek.h"

class THarm_RS;

// The bars of the ratings chart: one blue bar per kept schedule, then,
// when the random list holds at least two schedules, one bar for each but
// the last: green for the first and for every copy of the first (same
// fingerprint), red otherwise; maroon when its rating equals that of the
// one before, yellow when the two are identical schedules.
std::vector<TPunktSerii> SlupkiOcen(const std::vector<THarm_RS*>& zachowane,
                                    const std::vector<THarm_RS*>& losowe);

// O_S.PokazWykres: the four series of the progress window emptied and the
// bars above drawn into the first from the schedule history. Nothing while
// that window is closed.
void PokazWykres();
