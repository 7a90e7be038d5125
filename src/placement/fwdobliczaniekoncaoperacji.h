// Forward end of work over the coverage map: lays a field's work over the
// groups of the schedule's MapaTerminow from the start of work on, so that
// every group works at the same time. The groups that finish first are
// settled and stop limiting the others; a sum slot in which a group cannot
// engage its minimum number of resource units is dropped and the groups are
// computed again; later passes reopen one group each to let it engage up to
// its maximum, and are kept only when every group settles again.
//
// The map then holds each group's end of work (KoniecOp), the slots of
// work (Typ 1) and the reservations; the result record gets the work this
// placement did. The field's variant is left on the last workstation tried.
#pragma once
#include <cstdint>

class THarm_RS;
class THPole;
class TOperacjaTech;
struct ResultOf_whpo_tTrwania;

// tpzOd: the field's earliest start, from which the groups' merged lists are
// rebuilt; od: the start of work (tpzOd, or the end of set-up); ddo: the end
// of the search window. Nothing is computed unless wynik.OK is set.
// Returns false when there was work to lay and no pass settled every group,
// or when the computation failed: the map then holds no usable placement.
bool FWD_ObliczanieKoncaOperacji(THarm_RS& wh, THPole& whpo, ResultOf_whpo_tTrwania& wynik, int32_t tpzOd,
                                 int32_t od, int32_t ddo, const TOperacjaTech* wOp);
