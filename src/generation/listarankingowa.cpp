#include "generation/listarankingowa.h"

#include <algorithm>
#include <cstddef>

#include "app/obslugaT.h"

namespace {

using TIndeks = std::ptrdiff_t;

// Moves the last entry of L to position docelowa, the others keeping their
// order.
void PrzesunOstatni(TListaHarmonogramow& L, TIndeks docelowa)
{
    std::rotate(L.begin() + docelowa, L.end() - 1, L.end());
}

// The list's order: s stands before e.
bool WyzejNiz(const THarm_RS& s, const THarm_RS& e)
{
    return s.OcenaPorownawcza > e.OcenaPorownawcza;
}

void UsunOstatni(TListaHarmonogramow& L)
{
    if (THistoriaRS* historia = HistoriaRS())
        historia->ZapomnijHarmonogram(L.back().get());
    L.pop_back();
}

// Walks the entries before the new last one; true when it is a twin to be
// dropped.
bool Ranking(TListaHarmonogramow& L, bool UsunIdentyczne)
{
    const THarm_RS& s = *L.back();
    const TIndeks nowy = static_cast<TIndeks>(L.size()) - 1;
    for (TIndeks i = 0; i < nowy; ++i) {
        const THarm_RS& e = *L[static_cast<std::size_t>(i)];
        if (THistoriaRS::IdentyczneHarmonogramy(e, s)) {
            if (UsunIdentyczne)
                return true;
            PrzesunOstatni(L, i + 1);
            return false;
        }
        if (WyzejNiz(s, e)) {
            PrzesunOstatni(L, i);
            return false;
        }
    }
    return false;
}

} // namespace

bool WstawDoListyRankingowej(TListaHarmonogramow& L, std::unique_ptr<THarm_RS> s, bool UsunIdentyczne,
                             uint16_t RozmiarListyH)
{
    const THarm_RS* nowy = s.get();
    L.push_back(std::move(s));
    const bool blizniak = Ranking(L, UsunIdentyczne);
    if (blizniak || L.size() > RozmiarListyH)
        UsunOstatni(L);
    return std::any_of(L.begin(), L.end(), [nowy](const auto& wh) { return wh.get() == nowy; });
}

bool OdpadaZListyRankingowej(const TListaHarmonogramow& L, const THarm_RS& s, bool UsunIdentyczne,
                             uint16_t RozmiarListyH)
{
    // A twin found ahead drops s as well, so the fingerprint cannot save it.
    return UsunIdentyczne && L.size() >= RozmiarListyH &&
           std::none_of(L.begin(), L.end(), [&s](const auto& e) { return WyzejNiz(s, *e); });
}

THarm_RS* NajlepszyWLiscieRankingowej(const TListaHarmonogramow& L)
{
    return L.empty() ? nullptr : L.front().get();
}

THarm_RS* NajgorszyWLiscieRankingowej(const TListaHarmonogramow& L)
{
    if (L.empty())
        return nullptr;
    return L.size() == 1 ? L.front().get() : L[L.size() - 2].get();
}
