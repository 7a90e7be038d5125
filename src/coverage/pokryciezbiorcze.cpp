#include "coverage/pokryciezbiorcze.h"

#include <algorithm>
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
        DolaczWszystkiePrzebiegiem(listy, wynik);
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
    TListaTerminow& wspolna = mapa.ListaPokryciaTerminow;
    L::CzyszczenieListyUsuwanieTerminow(wspolna);
    const auto& grupy = mapa.ListaPTGrup;
    if (!grupy.empty()) {
        L::KopiowanieListy(grupy.front()->ListaPokryciaTerminow, wspolna);
        for (auto g = grupy.begin() + 1; g != grupy.end(); ++g)
            if (!(*g)->Zalezna)
                L::IloczynList(wspolna, &(*g)->ListaPokryciaTerminow);
    }
    return L::WartoscListy(wspolna);
}

int32_t WyznaczZbiorczaMapePokryciaTerminowWGrupachNOK(TMapaTerminow& mapa)
{
    TListaTerminow& wspolna = mapa.ListaPokryciaTerminow;
    L::CzyszczenieListyUsuwanieTerminow(wspolna);
    bool pierwsza = true;
    for (const auto& g : mapa.ListaPTGrup) {
        if (g->OK)
            continue;
        if (pierwsza)
            L::KopiowanieListy(g->ListaPokryciaTerminow, wspolna);
        else
            L::IloczynList(wspolna, &g->ListaPokryciaTerminow);
        pierwsza = false;
    }
    return L::WartoscListy(wspolna);
}
