// Neighbours of operation fields: in their process, across the processes
// of a scheduled order, and through the relations of their operations; the
// complement of a field on a resource.
//
// Lists are new vectors of references that the caller keeps; they hold
// only direct neighbours.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

class THProces;
class THPole;
class THZasob;
class TRelacjaOperacji;
class TUzupelnienieHPola;

// The last field of the process on the workstation with this Id, or nil.
THPole* HPole(const THProces& whp, const QString& Id_Stanowiska);

// The field before whpo with its overlap end towards whpo (TzakZaz); for the
// first field of the process, the last field of the predecessor process
// whose overlap end towards whpo is the largest and positive (the first on
// ties), nil when none is positive; nil with a message when the process has
// no fields.
THPole* HPolePoprzednie(const THProces& whp, const THPole* whpo, int32_t& TzakZaz);

// The next field of the process; after its last field the first field of
// the successor process whose relation lets it start earliest (successors
// without a relation are skipped); nil when none, and with a message when
// the process has no fields.
THPole* HPoleNastepne(const THProces& whp, const THPole* whpo);

// The last of the consecutive fields, from whpo on, of whpo's operation
// (a split operation has several); whpo when it is the process's last.
THPole* HPoleOstatnieWOperacji(const THProces& whp, THPole* whpo);

// The field before whpo; for a first field the last field of each
// predecessor process, in the order of ListaPoprzednikowHProcesu.
std::vector<THPole*> ListaHPolPoprzednich(const THPole& whpo);

// The field after whpo; for a last field the first field of each successor
// process, in order. Also resets whpo's earliest start of the following
// fields to MaxInt and lowers it to the starts of those successors.
std::vector<THPole*> ListaHPolNastepnych(THPole& whpo);

// The relation between the operation of pole and the operation of the
// other field: with whpoN nil, the relation from whpoP to pole; with whpoP
// nil, the relation from pole to whpoN. Nil when none matches or when not
// exactly one of them is given.
TRelacjaOperacji* RelacjaOperacji(const THPole& pole, const THPole* whpoP, const THPole* whpoN);

// The first complement of the field that takes whz, or nil.
TUzupelnienieHPola* ZnajdzUzupelnienieZasobu(const THPole& pole, const THZasob* whz);
