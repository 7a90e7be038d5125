// Whether a forward trial of an indivisible field in a window [od, ddo)
// before a constraint must fail, told without running it.
//
// A listing of free slots for such a field keeps only runs of touching
// slots at least as long as the work still to do on the resource (when no
// set-up is to be laid and no next operation waits on the workstation);
// in a window that ends, its slots lie inside the window and it counts no
// work, so it is never cut short at the set number of slots. A window
// shorter than that work on every candidate workstation therefore gives the
// workstation group no slot, and the trial fails at its first group. Up to
// there it writes nothing that outlives it but the field's variant, which
// it leaves at the last candidate it listed.
#pragma once
#include <cstdint>

class THarm_RS;
class THPole;
class TWariantOperacji;

// What the answer reads is the same for every gap of one pass (a trial
// books nothing and narrows no list), so it is measured once per pass and
// asked per gap; the field's variant going from none to one may change
// what its bookings are counted as, so a measure holds for the variant it
// was taken with.
struct TMiaraLuk {
    // Gaps shorter than this fail their trial (0: none is known to).
    int64_t najkrotszaPraca = 0;
    // The variant the trial would leave on the field (nil: it keeps its own).
    TWariantOperacji* wariant = nullptr;
    // The field's variant the measure was taken with.
    const TWariantOperacji* wariantPola = nullptr;

    bool ZaKrotka(int32_t od, int32_t ddo) const { return od < ddo && int64_t{ddo} - od < najkrotszaPraca; }
};

TMiaraLuk MiaraLuk(const THarm_RS& wh, const THPole& whpo);

// For tests: while `sprawdzaj` is set, the insertion tries a gap found too
// short all the same and counts a trial that placed the field or left
// another variant than the answer said; `pominiete` counts the gaps found
// too short, checked or not.
struct TSprawdzanieLuk {
    bool sprawdzaj = false;
    uint64_t pominiete = 0;
    uint64_t bledne = 0;
};
TSprawdzanieLuk& SprawdzanieLuk();
