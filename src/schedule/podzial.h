// Splitting an operation field into two parts at a disturbance: the new
// part joins the field's process right before or after it and takes over
// its complements, which then name it; the two parts share the field's
// work.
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

// Splits HPole so that the new part keeps tjDoZostawienia of processing
// and tpzDoZostawienia of set-up, and HPole ct and ctpz (in substitute
// units of its variant when they apply); HPole's consumed times restart.
// CzasPodzialu and LubIleZostawic do not change the result.
THPole* PodzielHPole2(THPole* HPole, int32_t CzasPodzialu, int32_t LubIleZostawic, int32_t ct, int32_t ctpz,
                      int32_t tpzDoZostawienia, int32_t tjDoZostawienia, bool wPrzod, TZdarzenie* zdarzenie);
