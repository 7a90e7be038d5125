// Forward assignment of one field to a workstation of its chosen variants
// and to the workers of each competence group its operation needs, from a
// given start on. The call builds the field's coverage map in the
// schedule's MapaTerminow (the candidates' free slots in the window),
// orders and thins it, lays the set-up and then the work over it, and in
// commit mode books the slots taken as the field's complements and in the
// resources' occupancy lists. The map is freed before the call returns,
// whatever happens.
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

// od: the earliest start (moved forward inside the call only); whpoB_ogr:
// the nearest constraint after od, whose start closes the window (none:
// the window is open; ignored by a correction call).
//
// The result is written into wynik field by field: OK tells whether the
// field can be (trial) or has been (commit) placed, and then the start of
// set-up and of work, the end, the work and set-up placed and the
// durations describe the placement; fields the call does not reach keep
// what wynik held. A trial also moves the field's variant, start (to the
// moved od) and end (to the last group's end of work); with
// KorygujListeWybranychWariantow the dropped candidates leave the
// schedule's chosen lists.
void PrzydzielHPoleDoHStanowiskForward(THarm_RS& wh, THPole& whpo, bool test, bool KorygujListeWybranychWariantow,
                                       int32_t od, const THPole_B* whpoB_ogr, ResultOf_whpo_tTrwania& wynik);

// Whether a commit of whpo from od with no constraint ahead would take over
// the trial kept on this thread (placement/ostatniaproba.h): a trial from
// od would then only work out that trial's map again, and come to its
// result.
bool ZatwierdzenieWPrzodPrzejmieProbe(const THarm_RS& wh, const THPole& whpo, int32_t od);

// The commit of whpo from od with no constraint ahead, right after
// ZatwierdzenieWPrzodPrzejmieProbe found that it takes over the kept trial
// and with nothing booked since: it takes the trial over without comparing
// its inputs again.
void ZatwierdzWPrzodZProby(THarm_RS& wh, THPole& whpo, int32_t od, ResultOf_whpo_tTrwania& wynik);
