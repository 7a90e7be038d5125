// Work that one workstation's first free slot takes whole is laid straight
// from the slot. In a job shop a field mostly has one variant on one
// workstation, no workers and no set-up, and its listing from the earliest
// start begins with a slot that holds the whole work: the forward
// preparation of the map (consolidation, one pass of the work computation
// over one group and one candidate, the reserved slots kept) then comes to
// a map that follows from that slot alone. This lays it so, step by step as
// the preparation would, leaving out what does nothing to such a map: the
// sorts of one candidate, the duplicates, the dependent and leading groups,
// the joins and cuts of lists that would only copy the candidate's slots,
// the reservations given back, and the passes after the first.
#pragma once
#include <cstdint>

#include "platform/sprawdzanie.h"

class THarm_RS;
class THPole;
class TOperacjaTech;
struct ResultOf_whpo_tTrwania;

// The map in wh.MapaTerminow holds the workstation group just listed for a
// forward assignment of whpo over [od, ddo), od already moved to where the
// group's list begins. When the map is of the kind above, completes it as
// the forward preparation would (test: a trial, which stores the group's
// order) with the work in wynik, and returns true; otherwise changes
// nothing and returns false. doRezerwacji: a map that only bookings read
// (its own, and that of a commit taking it over from its trial) gets only
// what they read: the candidate's reserved slots, the group's end of work
// and the counters; the merged lists of the group and the map, and the
// copies, are left as they were.
bool FWD_PracaJednegoStanowiska(THarm_RS& wh, THPole& whpo, const TOperacjaTech* wo, int32_t od, int32_t ddo,
                                bool test, bool doRezerwacji, ResultOf_whpo_tTrwania& wynik);

// For tests: while `sprawdzaj` is set, every map laid straight from its
// slot is also prepared the long way from the same start, which goes on;
// the maps and what the call worked out are compared, and the comparisons
// and those that differ are counted.
TSprawdzanie& SprawdzaniePracyJednegoStanowiska();
