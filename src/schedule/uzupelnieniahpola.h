// Finding the complements of a field: those one scheduled resource holds
// for it, and the first one the schedule's workstations hold.
#pragma once
#include <vector>

class THarm_RS;
class THPole;
class THZasob;
class TUzupelnienieHPola;

// A new list of the complements of whz's ListaUzupelnienHPol whose field is
// whpo, in list order; empty when there is none.
std::vector<TUzupelnienieHPola*> ZnajdzUzupelnienieHPola(const THZasob& whz, const THPole& whpo);

// The first complement of whpo on the schedule's workstations: on the first
// workstation of ListaHStanowisk that holds one, the first in that
// workstation's list; nil when none does (workers are not searched).
//
// It runs for every process start a measure or repair asks for, so it looks
// only where a field's complements are listed: on the field itself and, as
// a split hands the complements of a part to the new part beside it, on the
// other fields of its operation in its process.
TUzupelnienieHPola* ZnajdzUzupelnienieHPola(const THarm_RS& wh, const THPole& whpo);

// Every complement of whpo on every workstation of the schedule,
// workstation by workstation in the order of ListaHStanowisk, each in its
// workstation's order.
std::vector<TUzupelnienieHPola*> ZnajdzUzupelnieniaHPola(const THarm_RS& wh, const THPole& whpo);
