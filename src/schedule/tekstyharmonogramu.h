// Two small text services of a schedule: the record of its scheduling run
// and the description of a collective list of resource groups (as the
// group search of placement builds it).
#pragma once
#include <QString>
#include <vector>

class THarm_RS;
class THZasob;
class THGrupaKompetencji;
class TTermin;

// One resource of a group with the slots it offers (references).
struct TZasobGrupy {
    THZasob* zasob = nullptr;
    std::vector<TTermin*> terminy;
};

// One group of resources: at position 0 the workstations (no competence
// group), at every later position the workers of one competence group.
struct TGrupaZasobow {
    THGrupaKompetencji* grupa = nullptr;
    std::vector<TZasobGrupy> zasoby;
};

using TListaZbiorczaGrup = std::vector<TGrupaZasobow>;

// Appends s to the schedule's record of the scheduling run; the result
// carries no information.
bool ZapisywanieWynikowHarmonogramowania(THarm_RS& wh, const QString& s);

// " ListaZbiorczaGrup jest pusta" for an empty list; else per group
// "Grupa Zasobów <i>", " Stanowiska " or ",<Id>/<Nazwa>" of the competence
// group, then " - lista pusta " or, per resource, CR LF, its model Id, ": "
// and each slot's OpisFull followed by ", "; a CR LF after each group. A
// missing competence group reads ",wgk=nil", a missing resource "nil".
QString ListaZbiorczaGrupDoString(const TListaZbiorczaGrup& lzbgr);
