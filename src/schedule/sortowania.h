// Dispatching sorts: the scheduled orders of a schedule and the predecessor
// processes of a scheduled process put in the order of a dispatching rule
// or shuffled, the fields and complements of a scheduled resource put in
// order of their starts, and the touching slots of a complement joined.
// Only the order of lists changes (and, when slots are joined, the slots);
// no start or duration does.
//
// A rule sort gives the order of the exchange sort below under the rule:
// only a pair strictly out of order is ever exchanged, so equal keys keep
// their order, and an entry the rule cannot rank (a process without
// operations, say) is never exchanged and so splits the list into parts
// that are each sorted on their own. Keys are taken once per entry and the
// parts sorted stably, which gives that order in n log n.
#pragma once
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/random.h"

class THarm_RS;
class THZlecenie;
class THProces;
class THZasob;

// Orders ListaHZlecen by the rule: "minPrior", "maxPrior" (the production
// order's priority), "MinDueDate", "MaxDueDate", "MinReleaseDate",
// "MaxReleaseDate", "LPT", "SPT" (the nominal processing time), "Gupta",
// "Palmer" (the main process's index, largest first). Keys are compared
// exactly, case-sensitive; any other text leaves the list as it is and
// gives False.
bool SortowanieBabelkoweHZlecen(THarm_RS& wh, const QString& Jak);

// Orders the process's predecessors by the rule: "PriorytetOp" (the first
// operation's priority, then its WirtaLonDataStopMax, both ascending; a
// process without operations stays put), "MaxTOstOp" (the unit time of the
// last operation's first variant, largest first; a process without one
// stays put), "LuzCPM" (the slack, smallest first) or "Losowo" (each pair
// the exchange sort compares is exchanged on one draw of the program's
// generator). Any other text leaves the list as it is and gives False.
bool SortowanieBabelkoweProcesowPoprzedzajacych(THProces& whp, const QString& Jak);

// Shuffles the process's predecessors (one draw per position, in position
// order; the entry at i moves to the drawn position) when there are at
// least two, then, in their new order, every predecessor's own, so a seeded
// run repeats. A process reached again through a loop in the structure is
// not entered a second time on the same path.
void SortujListePoprzednikow(THProces& whp);
// SortujListePoprzednikow on every process of the order, in list order.
void SortujListyHProcesow(THZlecenie& whz);

// The resource's fields by start, earliest first; equal starts keep their
// order.
void SortowanieHPolWgTRozp(THZasob& whz);
// The resource's complements by the start of their first slot, earliest
// first; a complement without slots stays put.
void SortowanieHUzupelnienWgTRozp(THZasob& whz);
// In every complement of the resource: the slots by start, then every run
// of slots of one kind, each starting where the one before ends, joined
// into its first slot, which takes the run's end and the sums of its
// consumed times (both the integer and the real one).
void ZlaczTerminyStykajaceSie(THZasob& whz);

// The shuffle of the program's generator: for each position i in turn a
// position j is drawn from 0 to n - 1 and, when the entries there differ,
// the entry at i is moved to j (taken out and put in again, not
// exchanged). One draw per position, also for a list of one.
template <class Lista>
void WymieszajPrzesuwajac(Lista& lista)
{
    const auto n = static_cast<int32_t>(lista.size());
    const auto p = lista.begin();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = Random(n);
        if (lista[static_cast<std::size_t>(i)] == lista[static_cast<std::size_t>(j)])
            continue;
        if (i < j)
            std::rotate(p + i, p + i + 1, p + j + 1);
        else
            std::rotate(p + j, p + i, p + i + 1);
    }
}

// The exchange sort the rule sorts are defined by: a bubble sort with
// shrinking bounds that moves the entry at i before the one at i - 1 when
// pozaKolejnoscia(entry i - 1, entry i), walking again from just before
// the first exchange up to just before the last one until a walk exchanges
// nothing. Quadratic; the rule sorts use it only where the comparison is a
// draw ("Losowo").
template <class Lista, class PozaKolejnoscia>
void SortowanieWymianami(Lista& lista, PozaKolejnoscia pozaKolejnoscia)
{
    if (lista.size() < 2)
        return;
    std::size_t hi = lista.size() - 1;
    std::size_t lo = 1;
    for (;;) {
        std::optional<std::size_t> pierwsza;
        std::optional<std::size_t> ostatnia;
        for (std::size_t i = lo; i <= hi; ++i) {
            if (!pozaKolejnoscia(lista[i - 1], lista[i]))
                continue;
            std::swap(lista[i - 1], lista[i]);
            if (!pierwsza)
                pierwsza = i;
            ostatnia = i;
        }
        if (!ostatnia)
            return;
        hi = *ostatnia - 1;
        lo = std::max<std::size_t>(*pierwsza - 1, 1);
    }
}
