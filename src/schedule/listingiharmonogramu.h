// A schedule listed as text: by workstations and workers, one resource
// field by field or complement by complement, by orders, in the order of
// insertion, as the load of competence groups, and as the agreement of
// planned ends with due dates. Lists are returned to the caller, who owns
// them; the operations named "...DoR2" or "...DoMemo" and the date
// agreement hand their list to the report window (O_S.ZrzutDoMemo).
//
// Two change the schedule: the listing by workers sorts each worker's
// fields by start, the date agreement by workstations stores each
// workstation's count and sum in cecha1 and cecha2.
#pragma once
#include <QStringList>

class THarm_RS;
class THStanowisko;
class THZasob;

// An empty line, the title, the caption, "Stanowiska" and every
// workstation's fields, an empty line, "Pracownicy" and every worker's
// fields, an empty line. Breaks only with zPrzerwami.
QStringList ZawartoscHarmonogramuDoTStringList(const THarm_RS& wh, bool zPrzerwami);
void ZawartoscHarmonogramuDoR2(const THarm_RS& wh, bool zPrzerwami);

// A header with the resource's Id, its count and its load with and without
// set-up, then "  [<field with complement>]" for each complement on the
// resource of each field (ZawartoscListyWhpo_DoTStringList) or for each of
// its complements (ZawartoscListyWuz_DoTStringList).
QStringList ZawartoscListyWhpo_DoTStringList(const THZasob& whz, bool zPrzerwami);
QStringList ZawartoscListyWuz_DoTStringList(const THZasob& whz, bool zPrzerwami);

// The lines of the schedule by workers (ZajetoscPracownikowDoR2): the
// title, the caption and, for each worker, "Pracownik: <worker>" and one
// line per complement of each placed operation field (and of each break
// with zPrzerwami) on it, in start order. The workers' field lists are left
// sorted by start.
QStringList ZajetoscPracownikow(THarm_RS& wh, bool zPrzerwami);

// Three lines per competence group of the schedule (its name, a heading,
// its busy intervals), or "Brak grup kompetencji", appended to sl.
void ObciazenieGrupPracownikowDoStringList(const THarm_RS& wh, QStringList& sl);

// The full description of each field of the workstation; the description
// of each complement of the resource.
QStringList ListaHPolDoTStrings(const THStanowisko& whs);
QStringList ListaUzupelnienHPolDoTStrings(const THZasob& whz);

// Every order with its processes, their fields and the fields' complements.
QStringList Harmonogram_ByOrders(const THarm_RS& wh);
// That list in the report window and in a report file.
void HarmonogramDoMemoByOrders(const THarm_RS& wh);
// The fields (processes) in the order they were inserted, in the report
// window.
void HarmonogramDoMemoWgOperacji(const THarm_RS& wh);
void HarmonogramDoMemoWgHProcesow(const THarm_RS& wh);

// Planned ends against due dates, in the report window: by orders, the
// last field of each order's last process; by workstations, every
// operation field, in detail or (ogolnie) as one line per workstation.
void HarmonogramZgodnoscDat(THarm_RS& wh, bool wgZlecen, bool ogolnie);

// True; nothing else.
bool HarmonogramDlaPracownikow(const THarm_RS& wh);
