#include "coverage/pokryciezbiorcze.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "coverage/scalanielist.h"
#include "coverage/tmapaterminow.h"

namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

using L = TElementListyPokrycia;

// Each member's slots clipped to [od, ddo) into przyciete (which keeps its
// storage), in order of start; false when some member's are not disjoint
// slots longer than 0.
bool PrzytnijRozlaczne(const TPTGrupy& wptg, int32_t od, int32_t ddo, std::vector<TListaTerminow>& przyciete)
{
    if (przyciete.size() < wptg.ListaPTZasobow.size())
        przyciete.resize(wptg.ListaPTZasobow.size());
    for (std::size_t i = 0; i < wptg.ListaPTZasobow.size(); ++i) {
        TListaTerminow& lista = przyciete[i];
        L::KopiowanieListy_Od_Do(wptg.ListaPTZasobow[i]->ListaPokryciaTerminow, od, ddo, lista);
        if (RozlaczneDodatnie(lista))
            continue;
        // Disjoint slots join the same way in any order (a backward
        // computation reserves from the end).
        if (PoczatkiRosnace(lista))
            return false;
        std::sort(lista.begin(), lista.end(), [](const TTermin& a, const TTermin& b) { return a.Trozp < b.Trozp; });
        if (!RozlaczneDodatnie(lista))
            return false;
    }
    return true;
}

bool RowneTerminy(const TTermin& a, const TTermin& b)
{
    return a.Trozp == b.Trozp && a.Tzak == b.Tzak && a.tjZuzyty == b.tjZuzyty && a.IdNaGancie == b.IdNaGancie
           && a.Pojemnosc == b.Pojemnosc && a.Poj_Wolna == b.Poj_Wolna && a.Poj_Zajeta == b.Poj_Zajeta
           && std::bit_cast<uint64_t>(a.tjZuzytyR) == std::bit_cast<uint64_t>(b.tjZuzytyR) && a.Typ == b.Typ
           && a.HPoleB_ZListyZaj == b.HPoleB_ZListyZaj && a.Flaga == b.Flaga;
}

// A list worked out from a few others, kept with copies of them: a
// placement joins a group's member lists, and intersects the groups' lists
// into the map's, again and again (after candidates without slots leave,
// over the whole time axis, in every pass) from the same lists. Told apart
// by content alone, so a list changed in any way gives a new result; the
// owner (a group or a map, and what is worked out of it) is only where to
// look first.
struct TWynikZList {
    const void* wlasciciel = nullptr;
    int rodzaj = 0;
    std::vector<TListaTerminow> listy;
    TListaTerminow wynik;

    bool Z(const std::vector<const TListaTerminow*>& inne) const
    {
        return listy.size() == inne.size()
               && std::equal(listy.begin(), listy.end(), inne.begin(), [](const TListaTerminow& a, const TListaTerminow* b) {
                      return std::equal(a.begin(), a.end(), b->begin(), b->end(), RowneTerminy);
                  });
    }

    // The result for these lists: the one kept when they are equal to the
    // kept copies, else policz's, kept with copies of them.
    template <class Policz>
    const TListaTerminow& Dla(const std::vector<const TListaTerminow*>& inne, Policz&& policz)
    {
        if (!Z(inne)) {
            listy.resize(inne.size());
            for (std::size_t i = 0; i < inne.size(); ++i)
                listy[i].assign(inne[i]->begin(), inne[i]->end());
            wynik.clear();
            policz(wynik);
        }
        return wynik;
    }
};

// The results of the last few owners (a map has a few groups), reused in
// turn.
TWynikZList& WynikWlasciciela(const void* wlasciciel, int rodzaj)
{
    thread_local std::array<TWynikZList, 8> wyniki;
    thread_local std::size_t nastepny = 0;
    for (TWynikZList& w : wyniki)
        if (w.wlasciciel == wlasciciel && w.rodzaj == rodzaj)
            return w;
    TWynikZList& w = wyniki[nastepny];
    nastepny = (nastepny + 1) % wyniki.size();
    w.wlasciciel = wlasciciel;
    w.rodzaj = rodzaj;
    w.listy.clear();
    return w;
}

enum TRodzajWyniku { kZlaczenieGrupy, kIloczynMapy, kIloczynMapyNOK };

void DolaczWszystkieZPamiecia(const TPTGrupy& wptg, const std::vector<const TListaTerminow*>& listy,
                              TListaTerminow& wynik)
{
    const TListaTerminow& z = WynikWlasciciela(&wptg, kZlaczenieGrupy).Dla(listy, [&](TListaTerminow& w) {
        DolaczWszystkiePrzebiegiem(listy, w);
    });
    wynik.assign(z.begin(), z.end());
}

// The map's working list: the first of the lists intersected with each
// later one in turn; its total length.
int32_t IloczynListMapy(TMapaTerminow& mapa, TRodzajWyniku rodzaj, const std::vector<const TListaTerminow*>& listy)
{
    TListaTerminow& wspolna = mapa.ListaPokryciaTerminow;
    L::CzyszczenieListyUsuwanieTerminow(wspolna);
    if (listy.size() == 1)
        L::KopiowanieListy(*listy.front(), wspolna);
    else if (listy.size() > 1) {
        const TListaTerminow& z = WynikWlasciciela(&mapa, rodzaj).Dla(listy, [&](TListaTerminow& w) {
            L::KopiowanieListy(*listy.front(), w);
            for (std::size_t i = 1; i < listy.size(); ++i)
                L::IloczynList(w, listy[i]);
        });
        wspolna.assign(z.begin(), z.end());
    }
    return L::WartoscListy(wspolna);
}

} // namespace

void WyznaczZbiorczaListePokryciaTerminowPoKolei(TPTGrupy& wptg, int32_t od, int32_t ddo)
{
    L::CzyszczenieListyUsuwanieTerminow(wptg.ListaPokryciaTerminow);
    for (const auto& z : wptg.ListaPTZasobow)
        L::DolaczListeTerminow_do_Listy_V2(z->ListaPokryciaTerminow, wptg.ListaPokryciaTerminow, od, ddo);
}

void WyznaczZbiorczaListePokryciaTerminow(TPTGrupy& wptg, int32_t od, int32_t ddo)
{
    // Joining member by member costs the members times all their slots;
    // one pass over all bounds costs their slots once. Most groups have one
    // member with slots in the range, whose clipped list is the join.
    thread_local std::vector<TListaTerminow> przyciete;
    thread_local std::vector<const TListaTerminow*> listy;
    if (!PrzytnijRozlaczne(wptg, od, ddo, przyciete)) {
        WyznaczZbiorczaListePokryciaTerminowPoKolei(wptg, od, ddo);
        return;
    }
    listy.clear();
    std::size_t jedyna = 0;
    for (std::size_t i = 0; i < wptg.ListaPTZasobow.size(); ++i)
        if (!przyciete[i].empty()) {
            listy.push_back(&przyciete[i]);
            jedyna = i;
        }
    TListaTerminow& wynik = wptg.ListaPokryciaTerminow;
    L::CzyszczenieListyUsuwanieTerminow(wynik);
    if (listy.size() == 1)
        wynik.swap(przyciete[jedyna]);
    else if (listy.size() == 2)
        DolaczPrzebiegiem(*listy[1], *listy[0], wynik);
    else if (listy.size() > 2)
        DolaczWszystkieZPamiecia(wptg, listy, wynik);
}

void LuzujListePokryciaTerminowWPrzedziale(TPTGrupy& wptg, int32_t a, int32_t b)
{
    // One slot joined on every call: its list keeps its storage.
    thread_local TListaTerminow luz;
    TTermin t = L::UtworzTermin(nullptr);
    t.Trozp = a;
    t.Tzak = b;
    t.Pojemnosc = kMaxInt;
    t.Poj_Wolna = kMaxInt;
    luz.assign(1, t);
    L::DolaczListeTerminow_do_Listy_V2(luz, wptg.ListaPokryciaTerminow, 0, kMaxInt);
}

void WyznaczZbiorczeListyPokryciaTerminow_wPTGrupach(TMapaTerminow& mapa)
{
    for (const auto& g : mapa.ListaPTGrup)
        WyznaczZbiorczaListePokryciaTerminow(*g, 0, kMaxInt);
}

int32_t WyznaczZbiorczaMapePokryciaTerminow(TMapaTerminow& mapa)
{
    thread_local std::vector<const TListaTerminow*> listy;
    listy.clear();
    const auto& grupy = mapa.ListaPTGrup;
    for (std::size_t i = 0; i < grupy.size(); ++i)
        if (i == 0 || !grupy[i]->Zalezna)
            listy.push_back(&grupy[i]->ListaPokryciaTerminow);
    return IloczynListMapy(mapa, kIloczynMapy, listy);
}

int32_t WyznaczZbiorczaMapePokryciaTerminowWGrupachNOK(TMapaTerminow& mapa)
{
    thread_local std::vector<const TListaTerminow*> listy;
    listy.clear();
    for (const auto& g : mapa.ListaPTGrup)
        if (!g->OK)
            listy.push_back(&g->ListaPokryciaTerminow);
    return IloczynListMapy(mapa, kIloczynMapyNOK, listy);
}
