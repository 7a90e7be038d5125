/*
 * Merges the parts of a split operation in two ways. One gathers the fields of a given operation
 * into a kept field, unplacing both and widening the kept span; the other compares neighbouring
 * fields and leaves placed or finished ones alone. Both end in the same step, which makes the
 * schedule forget a part before the process's list destroys it. Pointers to a joined part are
 * invalid after that.
 */
#include "schedule/laczeniehpol.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "model/twariantoperacji.h"
#include "platform/dialogservice.h"
#include "schedule/nieustawianiehpol.h"
#include "schedule/tharm_rs.h"
#include "schedule/thproces.h"
#include "schedule/ttablicazdarzen.h"
#include "schedule/usuwanienieustawionych.h"
#include "schedule/zapominaniehpol.h"

namespace {

// A field without a variant belongs to no operation here.
bool PoleOperacji(const THPole& pole, const TOperacjaTech* wo)
{
    return pole.wWariantu && pole.wWariantu->wOpTech == wo;
}

// K takes over P's span; P's part of the work returns to K.
void Dolacz(THPole& K, THPole& P)
{
    // The span becomes the union of both: K at 100-200 and P at 50-120 give 50-200.
    K.Zakonczone = false;
    K.SettRozp(std::min(K.tRozp(), P.tRozp()));
    K.tZak = std::max(K.tZak, P.tZak);
    K.pierwszaCzescOperacji = K.pierwszaCzescOperacji || P.pierwszaCzescOperacji;
    P.Zakonczone = false;
    K.tjRed = 0;
    K.tpzRed = 0;
    K.tjZuzyty = 0;
    K.tpzZuzyty = 0;
    K.PozWstaw = 0;
    K.PozOdniesienia.clear();
}

// The parts leave the schedule's lists (of wh, when given) and the process,
// and are freed.
void ZwolnijCzesci(THarm_RS* wh, THProces& whp, std::vector<const THPole*> czesci,
                   std::vector<const THPole*>* zwolnione)
{
    // Must run before the erase below, while the parts still exist.
    if (wh)
        for (const THPole* P : czesci)
            ZapomnijHPole(*wh, P);
    // Copied before the sort, so the caller gets the parts in the order they were joined.
    if (zwolnione)
        zwolnione->insert(zwolnione->end(), czesci.begin(), czesci.end());
    // Sorted for the binary search below; std::less orders pointers to unrelated objects
    // consistently, which a plain < does not promise.
    std::sort(czesci.begin(), czesci.end(), std::less<>());
    std::erase_if(whp.ListaHPol, [&czesci](const auto& pole) {
        return std::binary_search(czesci.begin(), czesci.end(), pole.get(), std::less<>());
    });
}

// Neither placed nor finished: a part the process walk may join.
bool WolnaCzesc(const THPole& pole)
{
    return !pole.Zakonczone && !pole.Ustawione;
}

// The two fields may use different variants, as long as both belong to the same technological
// operation and the same wWariantuOperacjiZ.
bool CzesciJednejInstancji(const THPole& wczesniejsze, const THPole& pozniejsze)
{
    return wczesniejsze.wWariantu && pozniejsze.wWariantu
           && wczesniejsze.wWariantu->wOpTech == pozniejsze.wWariantu->wOpTech
           && wczesniejsze.wWariantuOperacjiZ == pozniejsze.wWariantuOperacjiZ;
}

} // namespace

THPole* PolaczHPolaDlaOperacji(THProces& whp, const TOperacjaTech* wo, bool byloForward,
                               std::vector<const THPole*>* zwolnione)
{
    auto& pola = whp.ListaHPol;
    const auto jestOperacji = [wo](const auto& pole) { return PoleOperacji(*pole, wo); };
    int32_t k = -1;
    if (byloForward) {
        const auto it = std::find_if(pola.rbegin(), pola.rend(), jestOperacji);
        // Turns the reverse position into an index: with 5 fields and the last match at index 3,
        // rend - it is 4, so k is 3.
        k = it == pola.rend() ? -1 : static_cast<int32_t>(pola.rend() - it) - 1;
    } else {
        const auto it = std::find_if(pola.begin(), pola.end(), jestOperacji);
        k = it == pola.end() ? -1 : static_cast<int32_t>(it - pola.begin());
    }
    if (k < 0)
        return nullptr;
    THPole& K = *pola[static_cast<size_t>(k)];
    // Forward the parts before K, from K's predecessor down; backward the
    // parts after K, from the last down.
    const int32_t od = byloForward ? k - 1 : static_cast<int32_t>(pola.size()) - 1;
    const int32_t doPola = byloForward ? 0 : k + 1;
    // Parts are just collected in the loop; erasing them there would shift the indices it still
    // uses.
    std::vector<const THPole*> dolaczone;
    const int32_t teraz = CzasTablicyZdarzen();
    for (int32_t i = od; i >= doPola; --i) {
        THPole& P = *pola[static_cast<size_t>(i)];
        if (!PoleOperacji(P, wo))
            continue;
        // K is tried first, and P is not touched when K has to stay placed.
        if (UstawioneFalseJesliMozliwe(K, teraz) && UstawioneFalseJesliMozliwe(P, teraz)) {
            Dolacz(K, P);
            dolaczone.push_back(&P);
        }
    }
    if (dolaczone.empty())
        return &K;
    THarm_RS* wh = K.wh ? K.wh : whp.wh;
    if (wh)
        UsunNieUstawioneHPola(*wh);
    ZwolnijCzesci(wh, whp, std::move(dolaczone), zwolnione);
    // K is still valid: the list holds pointers, so erasing moves the pointers and not the fields.
    return &K;
}

void PolaczHPolaWszystkichOperacjiTech(THProces& whp, std::vector<const THPole*>* zwolnione)
{
    auto& pola = whp.ListaHPol;
    // Going from the end lets a chain collapse into its first field: with parts 0, 1, 2 the pair
    // (1,2) frees 2, then (0,1) frees 1. Removing index i leaves the lower ones in place.
    for (size_t i = pola.size(); i-- > 1;) {
        THPole& wczesniejsze = *pola[i - 1];
        const THPole& pozniejsze = *pola[i];
        if (!CzesciJednejInstancji(wczesniejsze, pozniejsze) || !WolnaCzesc(wczesniejsze) || !WolnaCzesc(pozniejsze))
            continue;
        wczesniejsze.tjRed = 0;
        wczesniejsze.tpzRed = 0;
        // pozniejsze refers to a destroyed field after this call.
        ZwolnijCzesci(whp.wh, whp, {&pozniejsze}, zwolnione);
    }
}

void PolaczHPolaOperacjiTech(THZlecenie& whz, std::vector<const THPole*>* zwolnione)
{
    // The try surrounds the whole loop, so processes joined before a failure stay joined.
    try {
        for (const auto& whp : whz.ListaHProcesow)
            PolaczHPolaWszystkichOperacjiTech(*whp, zwolnione);
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("problem z łączeniem pól operacji: THZlecenie.PolaczHPolaOperacjiTech"));
    }
}
