// Backward start of work over the coverage map: lays a field's work over
// the groups of the schedule's MapaTerminow from its latest end downward,
// as late as possible and so that every group works at the same time. The
// groups that start latest are settled and stop limiting the others, which
// are computed again and may start earlier; a sum slot in which a group
// cannot engage its minimum number of resource units is dropped and the
// groups are computed again (work that may not be interrupted so walks down
// to a stretch long enough); later passes reopen one group each to let it
// engage up to its maximum, no lower than pass 0 started, and are kept only
// when every group settles again.
//
// The map then holds each group's start of work (PoczatekOp), the slots of
// work (Typ 1) and the reservations; the result record gets the start and
// end of work and the work this placement did. The field's variant is left
// on the last workstation tried.
#pragma once
#include <cstdint>

class THarm_RS;
class THPole;
class TOperacjaTech;
struct ResultOf_whpo_tTrwania;

// od: the lower bound (the end of the nearest blocking occupancy below ddo,
// or 0); ddo: the latest end. Nothing is computed unless wynik.OK is set.
// Returns false and clears wynik.OK when the work does not fit above time
// 0, when there was work to lay and no pass settled every group, or when
// the computation failed: the map then holds no usable placement. With no
// work to lay the work starts and ends at ddo.
bool BWD_ObliczaniePoczatkuOperacji(THarm_RS& wh, ResultOf_whpo_tTrwania& wynik, int32_t od, int32_t ddo,
                                    THPole& whpo, const TOperacjaTech* wOp);
