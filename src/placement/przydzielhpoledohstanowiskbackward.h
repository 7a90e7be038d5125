// Backward assignment of one field to a workstation of its chosen variants
// and to the workers of each competence group its operation needs, ending
// no later than a given moment and as late as possible. The call builds the
// field's coverage map in the schedule's MapaTerminow (the candidates' free
// slots in the window), orders and thins it, lays the work from the end
// downward and the set-up below it, and in commit mode books the slots
// taken as the field's complements and in the resources' occupancy lists.
// The map is freed before the call returns, whatever happens.
//
// Three kinds of call serve one field: a correction call (test and
// KorygujListeWybranychWariantow) that prunes the schedule's chosen lists,
// trials (test) that tell where the field would go, and a commit.
#pragma once
#include <cstdint>

class THarm_RS;
class THPole;
class THPole_B;
struct ResultOf_whpo_tTrwania;

// ddo: the latest end (moved earlier inside the call only); whpoB_ogr: the
// nearest blocking occupancy below ddo, whose end opens the window (none:
// the window opens at 0; ignored by a correction call).
//
// The result is written into wynik field by field: OK tells whether the
// field can be (trial) or has been (commit) placed, and then the start of
// set-up and of work, the end, the work and set-up placed and the
// durations describe the placement; fields the call does not reach keep
// what wynik held. A field with nothing left to lay starts and ends at ddo.
// A trial also moves the field's variant, start and end; with
// KorygujListeWybranychWariantow the dropped candidates leave the
// schedule's chosen lists. Every call is counted in the first run-log line.
void PrzydzielHPoleDoHStanowiskBackward(THarm_RS& wh, THPole& whpo, bool test, bool KorygujListeWybranychWariantow,
                                        int32_t ddo, const THPole_B* whpoB_ogr, ResultOf_whpo_tTrwania& wynik);
