// Backward set-up over the coverage map: once the work is laid
// (bwdobliczaniepoczatkuoperacji.h), lays a field's set-up over the groups
// of the schedule's MapaTerminow downward from the start of work, by the
// same settling of groups as the work, and gives the start of set-up with
// the set-up count the field records. Set-up is elapsed time: every
// resource engaged carries the whole of it, at no efficiency.
//
// Normally every group's set-up ends at the start of work and the groups
// lay it in common time. In separate mode (CzyTpzBWDWGrupach) each group
// lays its set-up on its own below its own start of work (below the end of
// work when it received no work in this placement), and a group that still
// has work left after this placement takes no set-up now.
//
// The map then holds each group's start of set-up (PoczatekTpz), the slots
// of set-up (Typ 2) with their reservations, and every group's merged list
// over the whole time axis. The field's variant is left on the last
// workstation tried.
#pragma once
#include <cstdint>
#include <optional>

class THarm_RS;
class THPole;
class TOperacjaTech;

// od: the lower bound of the window; koniec and poczatekTj: the end and the
// start of work the work computation found. Returns the start of set-up:
// the leading group's when the operation names one, poczatekTj when no
// group had set-up to lay. LiczbaTpz gets the set-up count: with a leading
// group the largest set-up any group received, else the set-up of the last
// group (in map order) that received more than those before it with at
// least as much left to do. Returns nothing, and leaves LiczbaTpz, when
// set-up was to be laid and no pass settled every group, or when the
// computation failed.
std::optional<int32_t> BWD_ObliczaniePoczatkuTpz(THarm_RS& wh, int32_t od, int32_t& LiczbaTpz, THPole& whpo,
                                                 const TOperacjaTech* wOp, int32_t koniec, int32_t poczatekTj);
