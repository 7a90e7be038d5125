// Rounding of consumed processing time: each slot keeps its consumed time
// as an integer rounded up from its real amount, so the integers of an
// operation's slots can add up to more or less than its real work rounded
// up. The correction puts the difference on one slot, so that the norms of
// the operation compare with what was really done.
#pragma once

class THProces;

// For each operation of the process and each group that did its work (and
// each workstation, for an operation measured in substitute units): D :=
// the real consumed time rounded up less the integer one, added to the
// last processing slot of the first complement that has one, else to the
// last slot of the first complement.
void KorektaZaokraglenTjZuzytego(THProces& whp);
