#include "schedule/laczeniehpol.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "model/twariantoperacji.h"
#include "schedule/nieustawianiehpol.h"
#include "schedule/tharm_rs.h"
#include "schedule/thproces.h"
#include "schedule/usuwanienieustawionych.h"

namespace {

bool PoleOperacji(const THPole& pole, const TOperacjaTech* wo)
{
    return pole.wWariantu && pole.wWariantu->wOpTech == wo;
}

// K takes over P's span; P's part of the work returns to K.
void Dolacz(THPole& K, THPole& P)
{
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

} // namespace

THPole* PolaczHPolaDlaOperacji(THProces& whp, const TOperacjaTech* wo, bool byloForward)
{
    auto& pola = whp.ListaHPol;
    const auto jestOperacji = [wo](const auto& pole) { return PoleOperacji(*pole, wo); };
    int32_t k = -1;
    if (byloForward) {
        const auto it = std::find_if(pola.rbegin(), pola.rend(), jestOperacji);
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
    std::vector<const THPole*> dolaczone;
    for (int32_t i = od; i >= doPola; --i) {
        THPole& P = *pola[static_cast<size_t>(i)];
        if (!PoleOperacji(P, wo))
            continue;
        if (UstawioneFalseJesliMozliwe(K, 0) && UstawioneFalseJesliMozliwe(P, 0)) {
            Dolacz(K, P);
            dolaczone.push_back(&P);
        }
    }
    if (dolaczone.empty())
        return &K;
    // The joined parts must be off every resource before they are freed.
    if (THarm_RS* wh = K.wh ? K.wh : whp.wh)
        UsunNieUstawioneHPola(*wh);
    std::sort(dolaczone.begin(), dolaczone.end(), std::less<>());
    std::erase_if(pola, [&dolaczone](const auto& pole) {
        return std::binary_search(dolaczone.begin(), dolaczone.end(), pole.get(), std::less<>());
    });
    return &K;
}
