// Reservation of capacity units of one candidate's slot while a field's
// work or set-up is laid over the coverage map.
#pragma once
#include <cstdint>

#include "model/ttermin.h"

class THarm_RS;
class TPTZasobu;

// R takes up to `a` free units of its slot U (one unit when the schedule
// assigns separate resources) over U's interval, and so do its duplicates
// in the other groups. The sum slot T, which U lies in, is charged per
// resource only the largest number of units that resource holds in any of
// its slots within T: PojMinZajetaNaZasobie keeps that number for the
// resource under way, pojZarezerwowana the units taken in U.
void RezerwujPojemnoscTerminu(const THarm_RS& wh, TPTZasobu& R, const TTermin& U, TTermin& T, int32_t a,
                              int32_t& PojMinZajetaNaZasobie, int32_t& pojZarezerwowana);
