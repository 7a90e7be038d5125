// Candidate fields of the list-driven placing procedures: which fields a
// placed field makes eligible (forward its successors, backward its
// predecessors), which processes take part in the current phase of the
// rescheduling run, and the initial lists of every order of a schedule.
//
// The lists are plain lists of field references owned by their caller; a
// field may join a list more than once. A caller that places fields while
// it keeps a list registers the list with the schedule
// (TZgloszenieListyHPol), so that the parts a join frees leave it. A field that a placed field makes
// eligible joins with its bound, computed as a test that books nothing
// (forward its start := its earliest start, backward its end := its latest
// end), so that the sorts of the lists see current keys. That holds for a
// field joining from a neighbouring process as well as within the process;
// the placed field's own times are never rewritten, and a field that is
// already placed joins with the times it has.
#pragma once
#include <vector>

class THarm_RS;
class THPole;
class THProces;
class THZlecenie;

using TListaKandydatow = std::vector<THPole*>;

// Whether the process takes part: its first field is pinned exactly while
// the pinned-operations phase runs (a process without fields is unpinned).
bool HProcesBierzeUdzial(const THProces& whp);

// The fields of the process's neighbourhood that whpo makes eligible:
// forward the next field of the process, or after its last field the first
// field of every successor process; backward the previous field, or before
// its first field the last field of every predecessor process.
void DodajHPoleMozliweDoHarmonogramowania(THProces& whp, const THPole& whpo, TListaKandydatow& DoListy, bool WPrzod);

// The eligible fields of an order: after whpo the process rule above when
// whpo's process takes part (nothing otherwise); without a field, forward
// the first field of every taking-part process without predecessor
// processes (in process order), backward the last field of the main
// process when it takes part.
void DodajHPolaMozliweDoHarmonogramowania(THZlecenie& whz, const THPole* whpo, TListaKandydatow& DoListy, bool WPrzod);

// Every field of the order whose operation is pinned, in process order.
void DodajHPolaPrzypiete(const THZlecenie& whz, TListaKandydatow& DoListy);

// The orders of the phase (status 'b' while the locked-orders phase runs,
// the others otherwise): an order of strategy "Backward" goes backward and
// gives its end field to Lomdh_BWD; any other goes forward and gives its
// start fields to Lomdh_FWD. The two lists may be the same list.
void TworzenieListyPoczatkowejOperacji_wszystkie_HZlecenia(THarm_RS& wh, TListaKandydatow& Lomdh_FWD,
                                                          TListaKandydatow& Lomdh_BWD);

// The pinned fields of every order not of status 'b' to Lomdh_FWD; every
// order, 'b' included, goes forward.
void TworzenieListyOperacjiPrzypietych_wszystkie_HZlecenia(THarm_RS& wh, TListaKandydatow& Lomdh_FWD);
