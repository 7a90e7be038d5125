// Splitting an operation field into two parts at a disturbance: the new
// part joins the field's process right before or after it; the two parts
// share the field's work. The plain splits hand the field's complements to
// the new part, which then name it; the split at a moment leaves the
// bookings with the field that keeps running.
#pragma once
#include <cstdint>

class THPole;
class TZdarzenie;

// Splits HPole; the new part, already in the process, is returned (nil
// for a nil field or one outside a process). d is the work after CzasPodzialu (HPole's end minus
// CzasPodzialu) or, when CzasPodzialu is not positive, the nominal work
// less LubIleZostawic: HPole keeps the rest and the new part carries d, so
// together they carry exactly the work of the field. With wPrzod the new
// part goes before HPole, which is then no longer the operation's first
// part; otherwise after it. The new part is linked to the event.
THPole* PodzielHPole(THPole* HPole, int32_t CzasPodzialu, int32_t LubIleZostawic, bool wPrzod,
                     TZdarzenie* zdarzenie);

// Splits a field that runs across CzasPodzialu there, as PodzielHPole does
// with nothing to leave, but the new part is unplaced and no resource lists
// it, so it books nothing: HPole keeps what it booked before the moment (a
// slot across it ends there with its used work in proportion, later slots
// go, and a resource left with no slot of HPole lets go of it). Whatever the
// process's direction, the new part follows HPole in the process, as it
// follows it in time: a placing walk then reaches the rest after the part
// done and starts it no earlier than that part's end. Nil as PodzielHPole.
THPole* PodzielHPoleWChwili(THPole* HPole, int32_t CzasPodzialu, TZdarzenie* zdarzenie);

// Splits HPole so that the new part keeps tjDoZostawienia of processing
// and tpzDoZostawienia of set-up, and HPole ct and ctpz (in substitute
// units of its variant when they apply); HPole's consumed times restart.
// CzasPodzialu and LubIleZostawic do not change the result.
THPole* PodzielHPole2(THPole* HPole, int32_t CzasPodzialu, int32_t LubIleZostawic, int32_t ct, int32_t ctpz,
                      int32_t tpzDoZostawienia, int32_t tjDoZostawienia, bool wPrzod, TZdarzenie* zdarzenie);
