// Priorities of candidates that already served fields related to the one
// being placed: the group's candidate list is reordered so that such a
// resource is tried first, and every candidate's WDSort2 becomes its
// position. The modes come from the settings OpcjaPriorytetuZasobuKtoryByl
// and OpcjaPriorytetuZasobuPowiazanegoKtoryByl (0 off; 1 the same order
// operation or order, or a direct neighbour; 2 a direct neighbour).
#pragma once

class THPole;
class TPTGrupy;
class TPTZasobu;

// Moves to the front the first candidate that already served a related
// field of whpo (predecessors when bFWD, successors otherwise) and returns
// it, or nil. ZamianaZasWZleceniu is the group's exchange flag: without
// it, a resource qualifies by a field of the same order operation group
// and competence.
TPTZasobu* PriorytetZasobuKtoryByl(TPTGrupy& wptg, THPole& whpo, bool bFWD, bool ZamianaZasWZleceniu);

// Moves to the front, in their order, all candidates whose linked resource
// (or the candidate itself, without one in the schedule) served a related
// field of whpo.
void PriorytetZasobuPowiazanegoKtoryByl(TPTGrupy& wptg, THPole& whpo, bool bFWD);
