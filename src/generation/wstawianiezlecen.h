// Placing one scheduled order as a whole, as the rescheduling driver hands
// it over: by its strategy (backward before its due date, forward when that
// fails or when it is a forward order, then optionally pushed backward), or
// around its critical operation (the critical field forward, the fields
// before it backward, the fields after it forward).
//
// Both catch every exception of their steps: the run log names the step,
// and the order stays as far as it got, for the validation to report.
#pragma once

class THarm_RS;
class THZlecenie;
class TAlgorytm;

// Build record "Zlecenie" and the order's description. Nothing more when
// stopped or every process is finished. A "Backward" order (mark 'b') is
// placed backward before its due date; when that fails its fields are
// unplaced where allowed from the event time, taken off the resources and
// its split parts joined. A forward order (any strategy but "Backward"),
// or a "Backward" one that failed, is placed forward (mark 'f', or 'c').
// With ForceBackward, outside the pinned phase, for an order not of status
// 'b' placed forward: mark 's', the main process's latest end := the later
// of the completion and the due date, and the backward shifting pass. An
// order of status 'p' fully placed marks the schedule partly built.
void ReHarmonogramowanieHZlecenia2(THarm_RS& wh, THZlecenie& whz, bool ZmianaWariantu);

// The critical field forward (mark 'K' when placed); the fields before it
// by backward list scheduling; the fields after it (when the backward pass
// handed nothing forward) by forward list scheduling; the fields before it
// backward once more. Nothing without a critical field (HPole_Krytyczna
// tells so). Przypiete and Zablokowane do not change the placement.
void ReHarmonogramowanieHZlecenia_Dwustronne_BWD_FWD(THarm_RS& wh, THZlecenie& whz, const TAlgorytm& algorytm,
                                                     bool ZmianaWariantu, bool Przypiete, bool Zablokowane);
