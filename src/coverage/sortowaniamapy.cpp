#include "coverage/sortowaniamapy.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <tuple>

#include "coverage/miarymapy.h"
#include "coverage/tmapaterminow.h"
#include "schedule/tharm_rs.h"

namespace {

// Moves the entry at `it` back after every entry ahead of it that it is
// not strictly before. Rare in a list sorted again, so kept out of line:
// the sorts stay small where they are inlined.
template <class Lista, class Przed>
[[gnu::noinline]] void CofnijNaMiejsce(Lista& lista, typename Lista::iterator it, Przed przed)
{
    const auto miejsce = std::upper_bound(lista.begin(), std::prev(it), *it,
                                          [&](const auto& a, const auto& b) { return przed(*a, *b); });
    std::rotate(miejsce, it, std::next(it));
}

// Stable insertion sort by a strict order: each entry goes after every
// entry it is not strictly before, so equal keys keep their order, and the
// entries move within the list's own storage. The entries ahead are in
// order, so an entry not before the last of them stays where it is: a list
// sorted again mostly is in order already.
template <class Lista, class Przed>
void SortujStabilnie(Lista& lista, Przed przed)
{
    for (auto it = lista.begin(); it != lista.end(); ++it)
        if (it != lista.begin() && przed(**it, **std::prev(it)))
            CofnijNaMiejsce(lista, it, przed);
}

int32_t& IndeksZapamietany(const TPTGrupy& g, THarm_RS& wh)
{
    return g.wHGrupyK ? g.wHGrupyK->indeksKolejnosciGrupy : wh.indeksKolejnosciGrupy;
}

} // namespace

void SortowanieBabelkowePTZasobow(TPTGrupy& wptg)
{
    SortujStabilnie(wptg.ListaPTZasobow, [](const TPTZasobu& a, const TPTZasobu& b) {
        return std::tie(a.Kr1, a.Kr2, a.Kr3, a.PozycjaNaliscieZrodlowej)
               < std::tie(b.Kr1, b.Kr2, b.Kr3, b.PozycjaNaliscieZrodlowej);
    });
}

void SortowanieBabelkowePTZasobowWGLiczbyDuplikatow(TPTGrupy& wptg)
{
    SortujStabilnie(wptg.ListaPTZasobow, [](const TPTZasobu& a, const TPTZasobu& b) {
        return a.ListaDuplikatow.size() < b.ListaDuplikatow.size();
    });
}

void SortujZasoby_maxTjZuzyty(TPTGrupy& wptg)
{
    SortujStabilnie(wptg.ListaPTZasobow,
                    [](const TPTZasobu& a, const TPTZasobu& b) { return a.tj_ZuzytyTemp > b.tj_ZuzytyTemp; });
}

void SortowanieBabelkowePTGrup_WgNadwyzki(TMapaTerminow& mapa)
{
    SortujStabilnie(mapa.ListaPTGrup, [](const TPTGrupy& a, const TPTGrupy& b) { return a.Nadwyzka < b.Nadwyzka; });
}

void SortowanieBabelkowePTGrup_WgIndeksuKolejnosci(TMapaTerminow& mapa)
{
    SortujStabilnie(mapa.ListaPTGrup, [](const TPTGrupy& a, const TPTGrupy& b) {
        return a.indeksKolejnosciGrupy < b.indeksKolejnosciGrupy;
    });
}

void SortowanieWgObciazenia(TMapaTerminow& mapa, bool btpz, bool btj)
{
    SortujStabilnie(mapa.ListaPTGrup, [&](const TPTGrupy& a, const TPTGrupy& b) {
        return PrzydzieloneObciazenie(a, btpz, btj) > PrzydzieloneObciazenie(b, btpz, btj);
    });
}

void SortujPTGrupyWgNadwyzki(TMapaTerminow& mapa, THarm_RS& wh, bool test)
{
    auto& grupy = mapa.ListaPTGrup;
    if (test) {
        if (grupy.size() > 1)
            SortowanieBabelkowePTGrup_WgNadwyzki(mapa);
        for (std::size_t i = 0; i < grupy.size(); ++i)
            IndeksZapamietany(*grupy[i], wh) = static_cast<int32_t>(i);
        return;
    }
    for (const auto& g : grupy)
        g->indeksKolejnosciGrupy = IndeksZapamietany(*g, wh);
    if (grupy.size() > 1)
        SortowanieBabelkowePTGrup_WgIndeksuKolejnosci(mapa);
}

bool KolejnoscGrupPowtarzalna(const TMapaTerminow& mapa, THarm_RS& wh)
{
    const auto& grupy = mapa.ListaPTGrup;
    for (std::size_t i = 0; i < grupy.size(); ++i)
        if (IndeksZapamietany(*grupy[i], wh) != static_cast<int32_t>(i))
            return false;
    return true;
}

void KolejnoscGrupJakWZatwierdzeniu(TMapaTerminow& mapa, THarm_RS& wh)
{
    for (const auto& g : mapa.ListaPTGrup) {
        g->indeksKolejnosciGrupy = IndeksZapamietany(*g, wh);
        g->Nadwyzka = TStanPTGrupy{}.Nadwyzka;
    }
}
