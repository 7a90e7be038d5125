// The steps that the forward and the backward insertion of one field take
// alike: the run log and the progress line, the fields placed without a
// search (pre-planned and zero operations), the choice of every candidate
// with its occupancy list, the constraint handed to an assignment, the
// field's times from an assignment's result, and the undoing of a pass
// that failed.
#pragma once
#include <QString>
#include <cstdint>

#include "app/obslugaT.h"
#include "platform/napis.h"

class THarm_RS;
class THPole;
class THPole_B;
class THStanowisko;
class TOperacjaTech;
class TZlecenieProd;
struct DWIE_LICZBY;
struct ResultOf_whpo_tTrwania;
struct TOgraniczenie;

// The run-log texts of an insertion are built only while the log is kept.
// A search asks at every step of every field it tries: read in place.
inline bool LogWstawiania()
{
    return O_S && O_S->Log_Rejestracja;
}
void LogujWstawianie(const QString& tekst);
// The literal to the log, which is kept.
void DopiszDoLoguWstawiania(const char16_t* tekst);
// A literal text: a string is made of it only while the log is kept.
inline void LogujWstawianie(const char16_t* tekst)
{
    if (LogWstawiania())
        DopiszDoLoguWstawiania(tekst);
}

int32_t NasyconeDoInt32(int64_t x);
// The smallest whole number not below x, within 32 bits.
int32_t SufitInt32(double x);

// The order the field belongs to, or nil.
TZlecenieProd* ZleceniePola(const THPole& whpo);
// An insertion of the field starts with a trial that narrows the chosen
// candidates: for every field but one of a blocked order. That trial runs
// without a constraint, so the constraint is searched for only after it.
bool KorektaListWybranych(const THPole& whpo);
// The progress window's detail line: the operation and its order.
void PokazPostepWstawiania(const TOperacjaTech& op, const TZlecenieProd* zlecenie);

// A constraint in the form the assignments take it (nil for none): one
// record kept from call to call and valid until the next call.
const THPole_B* OgraniczenieDoPrzydzialu(const TOgraniczenie* o);
// The workstation whose schedule the constraint searches read: the field's
// own, else that of its variant, else the schedule's first; nil for none.
const THStanowisko* StanowiskoDoSzukania(const THarm_RS& wh, const THPole& whpo);

// The variant takes no time: no work and no set-up that counts.
bool OperacjaZerowa(const THPole& whpo);
// A pre-planned operation booked where the ERP system put it; the result
// and the field take the planned start and stop.
void UstawZaplanowana(THarm_RS& wh, THPole& whpo, const TOperacjaTech& op, DWIE_LICZBY& wynik, const QString& log);
// A zero operation at moment t, booked nowhere.
void UstawZerowa(THPole& whpo, int32_t t, DWIE_LICZBY& wynik, const QString& log);

// Every variant of the operation becomes a candidate (the chosen
// competences are emptied), and the occupancy list of its scheduled
// workstation is built.
void WybierzWszystkieWarianty(THarm_RS& wh, const TOperacjaTech& op);
// With worker planning, every competence the operation needs whose group
// is in the schedule becomes a candidate with all its workers, their lists
// and the group's built; a group missing from the schedule is reported
// (GRUPA_BRAK) and the field goes without its workers.
void WybierzKompetencje(THarm_RS& wh, THPole* whpo, const TOperacjaTech& op);

// The field placed by the assignment's result r, with its mark.
void UstawZWyniku(THPole& pole, const ResultOf_whpo_tTrwania& r, int32_t PozWstaw, const TNapis& PozOdniesienia);

// The pieces of the field's operation join into one field (the last when
// byloForward, else the first), which whpo then names.
void PolaczKawalki(THPole*& whpo, const TOperacjaTech& op, bool byloForward);
// After a failed pass: the pieces join, the field is unplaced when its
// phase allows it, and every unplaced field leaves the resources.
void CofnijUstawienie(THarm_RS& wh, THPole*& whpo, const TOperacjaTech& op, bool byloForward);
