// Rescheduling at operation level: the fields of all orders compete in one
// candidate list, and the algorithm's comparison decides which eligible
// field is placed next, so that operations of different orders interleave.
// Used by the rule A_1_OP (remaining orders), by the driver's pinned phase
// and by the random operation-level search.
//
// A field may join a list more than once (after each of two processes that
// it follows). A field already placed when it is taken (so placed before,
// pinned or finished) is left as it is, keeps its mark and counts as
// placed; a field hands on the fields it makes eligible only the first time
// it is taken, so that a cyclic link of processes cannot keep a list going.
//
// Each catches every exception: the run log names the procedure, and the
// schedule stays as far as it got. The Boolean parameters do not change the
// placement.
#pragma once

class THarm_RS;
class TAlgorytm;

// Unplaced fields off the resources, split parts joined; the initial lists.
// Backward first: the backward list (the end fields of "Backward" orders)
// is placed field by field, latest end first, each placed field handing on
// the fields before it (mark 'b'); a field that cannot be placed (mark
// '-') unplaces its order where allowed and hands the order's start fields
// to the forward list. Then the forward list, earliest start first (mark
// 'c' in a "Backward" order, else 'f'; '-' when not placed), each field
// handing on the fields after it. Both stop at a stop. With ForceBackward,
// outside the pinned phase, unless the order of the last forward field (or
// the last order when none was) is of status 'b': every order gets mark
// 'o' and the backward shifting pass.
void ReHarmonogramowanieOperacji_FWD_BWD_wszystkie_HZlecenia(THarm_RS& wh, const TAlgorytm& algorytm,
                                                             bool ZmianaWariantu, bool Przypiete, bool Zablokowane);

// The pinned fields of the orders not of status 'b', by earliest start,
// cut into clusters: a field whose earliest start lies before the horizon
// of the current cluster (its fields' earliest start plus their longest
// batch time and set-up) joins it. Each cluster is placed forward in the
// order of the operations' risk indicator (kept in Wskaznik_1), smallest
// first.
void ReHarmonogramowanieOperacji_Przypietych_wszystkie_HZlecenia(THarm_RS& wh, const TAlgorytm& algorytm,
                                                                 bool ZmianaWariantu, bool Przypiete,
                                                                 bool Zablokowane);

// The random operation-level search's placement: the backward list placed
// as above (an order that fails there goes forward), then one forward list
// in the algorithm's order, each field placed in its order's direction and
// handing on the fields that follow in that direction.
void ReHarmonogramowanieOperacji(THarm_RS& wh, const TAlgorytm& algorytm, bool ZmianaWariantu);
