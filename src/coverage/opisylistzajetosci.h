// Texts of occupancy lists for the report window.
#pragma once
#include <QString>
#include <QStringList>

#include "schedule/tlistazajetosci.h"

class THarm_RS;
class THZasob;

// "[" + the interval's description + "] " for each interval; "lista jest
// pusta" for an empty list.
QString ListaHPolBDoString(const TListaZajetosci& tl);
// "ListaZajetosciOpis whs(<Id>, count:<n>): " and the intervals as above,
// or " - ListaZajetosci.count = 0".
QString ListaZajetosciOpis(const THZasob& whz);
// Every list of the schedule, each line indented by 28 spaces: the
// workstations, the workstation group, the workers, the competence groups,
// each under its heading.
QStringList ListyZajetosciZasobow_i_GrupDoStringList(const THarm_RS& wh);
