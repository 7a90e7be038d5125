// Forward end of set-up over the coverage map: lays a field's set-up over
// the groups of the schedule's MapaTerminow from its earliest start on, by
// the same settling of groups as the work (fwdobliczaniekoncaoperacji.h),
// and gives the moment from which the work can start. Set-up is elapsed
// time: every resource engaged carries the whole of it, at no efficiency.
//
// The map then holds each group's end of set-up (KoniecTpz) and the slots
// of set-up (Typ 2) with their reservations, and every group's merged list
// over the whole time axis. The field's variant is left on the last
// workstation tried.
//
// The steps are bounded: repetitions and group sweeps stop once 400 steps
// (repetitions, groups, sum slots and resource slots) were counted in the
// call, the candidates of a sum slot at 400000, the sum slots at 4000000.
#pragma once
#include <cstdint>
#include <optional>

class THarm_RS;
class THPole;
class TOperacjaTech;

// od: the field's earliest start; ddo: the end of the search window.
// Returns the end of set-up: od when no group had set-up to lay, the
// leading group's end when the operation names one; nothing when set-up
// was to be laid and no pass settled every group, or when the computation
// failed.
std::optional<int32_t> FWD_ObliczanieKoncaTpz(THarm_RS& wh, THPole& whpo, int32_t od, int32_t ddo,
                                              const TOperacjaTech* wOp);
