// Holding a process from a field on, and tests of the relative position of
// processes and fields: whether all predecessor or successor processes are
// placed, and whether one field directly precedes or follows another.
#pragma once

class THProces;
class THPole;
class THZlecenie;

// Wstrzymane := wstrzymac on whpo, every later field of whp and every field
// of every process after whp (its successors, theirs, and so on). Each
// process is visited once, so a process reached on several paths, or again
// through a loop in the links, costs nothing more.
void WstrzymajWznowHPolaOd(THProces& whp, const THPole* whpo, bool wstrzymac);

// Whether every successor (predecessor) process is placed; True without any.
bool WszystkieNastepnikiUstawione(const THProces& whp);
bool WszystkiePoprzednikiUstawione(const THProces& whp);

// Whether whpoX is among the predecessor fields (poprzednikiem) or the
// successor fields of whpoY: the field next to it in its process, or across
// processes the last field of a predecessor process or the first field of a
// successor process. Asking for successors sets whpoY's earliest start of
// the following fields, as the successor list does.
bool HPoleXJestPoprzednikiemNastepnikiemHPolaY(const THZlecenie& whz, const THPole* whpoX, THPole& whpoY,
                                              bool poprzednikiem);
// The same question under its other name.
bool HPoleXJestBezposrednimPoprzednikiemNastepnikiemHPolaY(const THZlecenie& whz, const THPole* whpoX,
                                                          THPole& whpoY, bool poprzednikiem);
