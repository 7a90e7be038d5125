#include "coverage/pokryciezbiorcze.h"

#include <limits>

#include "coverage/tmapaterminow.h"

namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

using L = TElementListyPokrycia;

} // namespace

void WyznaczZbiorczaListePokryciaTerminow(TPTGrupy& wptg, int32_t od, int32_t ddo)
{
    L::CzyszczenieListyUsuwanieTerminow(wptg.ListaPokryciaTerminow);
    for (const auto& z : wptg.ListaPTZasobow)
        L::DolaczListeTerminow_do_Listy_V2(z->ListaPokryciaTerminow, wptg.ListaPokryciaTerminow, od, ddo);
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
