/*
 * Sets or clears the held flag along a chain of processes, and answers questions about
 * neighbouring processes and fields. A hold starts inside one process and then spreads over the
 * successor links with an explicit stack. The neighbour tests read the same links one step deep
 * and leave the walk over fields to the DlaHPol helpers.
 */
#include "schedule/wstrzymania.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "schedule/sasiedzihpola.h"
#include "schedule/thzlecenie.h"

namespace {

bool Ustawione(const std::vector<THProces*>& procesy)
{
    return std::all_of(procesy.begin(), procesy.end(), [](const THProces* p) { return p->Ustawiony(); });
}

void Wstrzymaj(THProces& whp, size_t od, bool wstrzymac)
{
    for (size_t i = od; i < whp.ListaHPol.size(); ++i)
        whp.ListaHPol[i]->Wstrzymane = wstrzymac;
}

} // namespace

void WstrzymajWznowHPolaOd(THProces& whp, const THPole* whpo, bool wstrzymac)
{
    // A whpo that is not in the list gives the index one past the end: no field of whp changes
    // then, but its successors are still walked.
    const auto it = std::find_if(whp.ListaHPol.begin(), whp.ListaHPol.end(),
                                 [whpo](const auto& p) { return p.get() == whpo; });
    Wstrzymaj(whp, static_cast<size_t>(it - whp.ListaHPol.begin()), wstrzymac);
    // Depth first in the order of the successor lists, each process once.
    std::unordered_set<const THProces*> odwiedzone;
    // The ranges are reversed because the stack is popped from the back. Successors A, B are
    // stored as B, A, so A comes out first, and A's own successors come before B.
    std::vector<THProces*> doOdwiedzenia(whp.ListaNastepnikowHProcesu.rbegin(), whp.ListaNastepnikowHProcesu.rend());
    while (!doOdwiedzenia.empty()) {
        THProces* proces = doOdwiedzenia.back();
        doOdwiedzenia.pop_back();
        // A process can be on the stack several times; only its first pop counts, which also ends
        // the walk when the links form a loop.
        if (!odwiedzone.insert(proces).second)
            continue;
        Wstrzymaj(*proces, 0, wstrzymac);
        doOdwiedzenia.insert(doOdwiedzenia.end(), proces->ListaNastepnikowHProcesu.rbegin(),
                             proces->ListaNastepnikowHProcesu.rend());
    }
}

bool WszystkieNastepnikiUstawione(const THProces& whp)
{
    return Ustawione(whp.ListaNastepnikowHProcesu);
}

bool WszystkiePoprzednikiUstawione(const THProces& whp)
{
    return Ustawione(whp.ListaPoprzednikowHProcesu);
}

bool HPoleXJestPoprzednikiemNastepnikiemHPolaY(const THZlecenie&, const THPole* whpoX, THPole& whpoY,
                                              bool poprzednikiem)
{
    bool jest = false;
    // The visitor cannot stop the walk, so a hit is kept through the later calls.
    const auto szukaj = [&](const THPole& p) { jest = jest || &p == whpoX; };
    if (poprzednikiem)
        DlaHPolPoprzednich(whpoY, szukaj);
    else
        DlaHPolNastepnych(whpoY, szukaj);
    return jest;
}

bool HPoleXJestBezposrednimPoprzednikiemNastepnikiemHPolaY(const THZlecenie& whz, const THPole* whpoX,
                                                          THPole& whpoY, bool poprzednikiem)
{
    return HPoleXJestPoprzednikiemNastepnikiemHPolaY(whz, whpoX, whpoY, poprzednikiem);
}
