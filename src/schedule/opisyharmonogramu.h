// Texts of a schedule and of its orders, processes and workstations: the
// captions of whole schedules for lists, combo boxes and chart titles, and
// the descriptions of scheduled orders and processes for traces and
// messages. None of them changes the schedule.
#pragma once
#include <QString>
#include <cstdint>

#include "schedule/faktyopisow.h"

class THarm_RS;
class THZlecenie;
class THProces;
class THPole;
class THStanowisko;

// "H<short comment><NrHist>.<Nr>;<algorithm>[<orders>],<fingerprint>", cut
// to its first Dlugosc characters and "...]" when longer than Dlugosc + 4.
QString OpisShort(const THarm_RS& wh, uint16_t Dlugosc);
// "H<short comment><NrHist>.<Nr>;<algorithm>[<orders>]", and "; " with the
// ending event's Id when there is one.
QString OpisFull(const THarm_RS& wh);
// The algorithm's name and, in brackets, the order Ids, each once per run
// of consecutive batches of one order: "[A,B,C]"; a last entry that repeats
// the one before leaves its comma standing: "[A,B,]".
QString OpisListyHProcesow(const THarm_RS& wh);
// "<NrHist>.<Nr>: " and every order's Id (its Nazwa when iWybrNazwy is 2),
// each followed by ";".
QString OpisListyHZlecen(const THarm_RS& wh, int32_t iWybrNazwy);
// Empty.
QString OpisListyWybranych(const THarm_RS& wh, const THPole* whpo);

// "Id=<order>, N=<name>, NrPartii=<batch>, BgnDate=<real start>,
// DueDate=<due date>, ProcesGłówny= <main process name> (<Id>), Stan:<state>".
// Without its production order the message "wZleceniaP = nil" is shown and
// the order's parts are empty.
QString Opis(const THZlecenie& whz);
// What Opis reads, taken at one moment (its message shown then), so that
// the text can be formatted later as the order stood.
TFaktyOpisuHZlecenia FaktyOpisu(const THZlecenie& whz);
QString OpisZFaktow(const TFaktyOpisuHZlecenia& f);
// The same text appended to tekst.
void DopiszOpis(QString& tekst, const TFaktyOpisuHZlecenia& f);
// The technological process Id of every process of the order, each
// followed by ",".
QString ListaHProcesowToString(const THZlecenie& whz);
// "PT: <process>, <order>, <slack measures of the first field's
// operation>, ..." with the dates, start and end, whether placed, the state
// and the predecessor and successor processes. A missing order link is
// reported by its message and leaves its parts empty.
QString Opis(const THProces& whp);
// The same for a process.
TFaktyOpisuHProcesu FaktyOpisu(const THProces& whp);
QString OpisZFaktow(const TFaktyOpisuHProcesu& f);
// "Opracje HProcesu: " and the operation Id of every field, each followed
// by ";".
QString OpisListyHPol(const THProces& whp);

// Empty.
QString Opis(const THStanowisko& whs);
