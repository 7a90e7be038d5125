// Complements of fields on scheduled resources: making one for a field
// (with the slot its competence asks for), copying one onto another
// resource, and what a resource gives a field or when a worker's work
// ends.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>

#include "model/ttermin.h"

class THGrupaKompetencji;
class THPole;
class THPracownik;
class THZasob;
class TKompetencja;
class TUzupelnienieHPola;

// A new complement of whpo on whz through whgk, listed on both. Without a
// competence, or for a break, it holds the field's span. With a
// competence of no own time (negative) it holds the field's span; with an
// own time it holds, from the field's start shifted by the competence's
// start correction, what is left of the own time after the work already
// booked for the operation on whz through whgk; nothing when that has
// used it up.
TUzupelnienieHPola* DodajUzupelnienie(THZasob& whz, THPole& whpo, const TKompetencja* wk, THGrupaKompetencji* whgk);
// A copy of wuz0 on whz: the same field and group, a new number, the ERP
// group id and a copy of every slot; listed on whz and, with DodacDoWhpo,
// on the field. The copy names no resource of its own (wHZasob stays nil).
TUzupelnienieHPola* KopiujUzupelnienie(THZasob& whz, const TUzupelnienieHPola& wuz0, bool DodacDoWhpo);
// A new slot with every value of wt0; a default slot without one.
std::unique_ptr<TTermin> UtworzTermin(const TTermin* wt0);

// What whz gives whpo: a workstation's work centre, the Id of the model
// competence group through which a worker's first complement of the field
// serves; empty otherwise.
QString KompetencjaZasobuWHPolu(const THZasob& whz, const THPole& whpo);
// The end of the worker's last work: from his last field back, the end of
// the last slot of his last complement of an operation field that has
// slots; the first field giving more than 0 decides; 0 when none does.
int32_t KoniecPracy(const THPracownik& whp);
