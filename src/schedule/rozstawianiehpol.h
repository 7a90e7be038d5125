// Spacing the fields of a workstation: each field that starts (with its
// set-up) before the field before it in the list ends is moved to that end
// plus its set-up. Only starts are written (a corrected start wins); the
// complements stay, so the fields' ends do not move.
#pragma once

class THStanowisko;
class THPole;

// One pass over the neighbour pairs of the list, in list order.
void PorozstawiajHPola(THStanowisko& whs);

// The fields before whpo in the list that end after whpo starts are moved
// behind whpo's end (plus their set-up); then the list is sorted by start
// (equal starts keep their order) and spaced.
void WymuszonyTerminRozpoczecia(THStanowisko& whs, const THPole& whpo);

// Spacing that follows every moved field through its process (a later
// field starting before the overlap end of the one before it moves to that
// end) and spaces again the workstation of every field moved there, on and
// on. The pending work is kept in a list of its own, not on the call stack,
// and the starts are updated in the order of following it call inside
// call; a pair of fields that passed its check is not checked again until
// a start it depends on has changed, as it would pass again.
void PorozstawiajHPolaREC(THStanowisko& whs);
