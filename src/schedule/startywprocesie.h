// Start repairs inside one process: a field's start from the field before
// or after it, and the later or earlier fields pushed or pulled behind
// their neighbours. They write only starts (a corrected start wins); the
// complements stay, so a field's end (tZakonczenia) does not move.
#pragma once

class THPole;

// For a "Forward" order and a field that is not its process's first: the
// overlap end of the field before it, pushed by as much as that field ends
// after this one. Otherwise the process's start without set-up.
void UstawTRozpWgPoprzednika(THPole& whpo);

// For a "Backward" order and a field between two others: the next field's
// start less this field's overlap share. Otherwise the process's end less
// that share.
void UstawTRozpWgNastepnika(THPole& whpo);

// Every field after whpo that is not finished: as UstawTRozpWgPoprzednika
// from the field before it.
void PoprawTRozpDalszychHPol(THPole& whpo);

// Every field before whpo that is neither finished nor placed, from the
// one before whpo back to the first: the start of the field after it (with
// set-up) less its own overlap share.
void PoprawTRozpWczesniejszychHPol(THPole& whpo);
