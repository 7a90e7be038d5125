// The problem list of a schedule: adding a problem with its merge rule,
// emptying, copying and counting the list.
//
// Scheduling problems are not exceptions: placement, the checks of a
// finished schedule and the validation report what they find here, and the
// problems window lists it. A problem names the order and, when a field is
// given, the operation, the workstation and the field's start.
#pragma once
#include <QString>
#include <cstdint>
#include <initializer_list>

#include "platform/formattext.h"

class THarm_RS;
class THPole;
class TOperacjaZlec;
struct TSprawdzanie;

// Weights of a problem.
inline constexpr int32_t kWagaBlad = 1;
inline constexpr int32_t kWagaOstrzezenie = 2;
inline constexpr int32_t kWagaInformacja = 3;

// Adds one problem, or merges it into an entry of the same operation and
// order. wOpZ defaults to whpo's operation, an empty IdZlecenia to the
// production order of whpo's process. An entry whose code already contains
// Kod (with an operation, or with the same title) makes the new problem a
// repeat, which is dropped. An indivisible operation (NIEPODZ) and its
// effect on the same operation (ERR3 or ERR5) become one entry whose cause
// tells both, whichever came first.
void DodajProblem(THarm_RS& wh, int32_t Waga, const QString& Kod, THPole* whpo, TOperacjaZlec* wOpZ,
                  const QString& IdZlecenia, const QString& Opis, const QString& Przyczyna,
                  const QString& Podpowiedz);

// A kind of problem: code, weight, title, cause (a Format pattern filled
// when the problem is raised) and hint.
struct TRodzajProblemu {
    const char* Kod;
    int32_t Waga;
    const char* Opis;
    const char* Przyczyna;
    const char* Podpowiedz;
};

// DodajProblem with the kind's texts, its cause filled with argumenty.
void DodajProblem(THarm_RS& wh, const TRodzajProblemu& rodzaj, THPole* whpo, TOperacjaZlec* wOpZ,
                  const QString& IdZlecenia, std::initializer_list<TVarRec> argumenty);

// The check of DodajProblem's look-up of a long list by operation and
// order against reading every entry.
TSprawdzanie& SprawdzanieProblemow();

// Frees every problem, the last first.
void CzyscProblemy(THarm_RS& wh);

// wh's problems := copies of wh0's (same weight, moment, texts and
// operation).
void KopiujProblemy(THarm_RS& wh, const THarm_RS& wh0);

// Each text of wh's problems that equals a text of wzor's problems takes
// wzor's storage: schedules of one search, kept side by side, mostly find
// the same problems with the same texts. Nothing a reader sees changes.
void WspoldzielTekstyProblemow(THarm_RS& wh, const THarm_RS& wzor);

// The number of problems of that weight; of all problems for 0.
int32_t LiczbaProblemow(const THarm_RS& wh, int32_t Waga);

// A moment for problem texts: time zero plus Liczba time units as
// "dd.mm.yyyy hh:nn", with these separators whatever the regional
// settings; empty for a negative Liczba, Liczba in decimal when it cannot
// be converted.
QString TimeUnitsToDateText(int32_t Liczba);
