// Times the coverage map of one field through a placement's life: building
// it (groups, candidates with their free slots, duplicates, the groups'
// merged coverage and the map's common coverage), ordering it (the maxima,
// the candidates' sort keys and sorts, the groups' excess and order), saving
// it (copies and final copies) and restoring it (every group from its copy,
// the whole map from the final copies), and freeing it. The field has 8
// candidate workstations and 2 competence groups of 6 workers (3 workers
// stand in both), each candidate with 50 free slots at 1x, then 100 and 200.
//
// Every step crosses each slot a bounded number of times, so the time per
// slot should stay about the same from row to row; saving copies every list
// of the map, and at 4x, where the map outgrows a core's cache, its time per
// slot rises as a plain memory copy of that size does. The benchmark counts the
// heap allocations of each step: once the first maps have been freed their
// storage serves the next ones, and the steady state should allocate
// nothing.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/miarymapy.h"
#include "coverage/pokryciezbiorcze.h"
#include "coverage/sortowaniamapy.h"
#include "coverage/tmapaterminow.h"
#include "model/tgrupakompetencji.h"
#include "model/tpracownik.h"
#include "model/tsystemprodukcyjny.h"
#include "placement/wskaznikidosortowania.h"
#include "licznikalokacji.h"
#include "pomiar.h"
#include "schedule/tharm_rs.h"

namespace {

constexpr int32_t kStanowisk = 8;
constexpr int32_t kPracownikow = 9;
constexpr int32_t kTerminow = 50;
constexpr int32_t kMap = 200;
// Rounds of kMap maps; each step shows its best round, so that other work on
// the machine does not blur the rows.
constexpr int32_t kRund = 5;

enum TKrok { kBudowa, kPorzadek, kZapis, kPrzywrocenie, kZwolnienie, kKrokow };
const char* const kNazwyKrokow[kKrokow] = {"build", "order", "save", "restore", "free"};

struct TWarsztat {
    THarm_RS wh;
    std::vector<THStanowisko*> stanowiska;
    // The workers of each competence group.
    std::vector<THPracownik*> grupy[2];
    THGrupaKompetencji* hgrupy[2] = {};
};

// 8 workstations, 9 workers, GrPr1 of Pr1-Pr6 and GrPr2 of Pr4-Pr9.
void ZbudujWarsztat(TWarsztat& w)
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    for (int32_t i = 0; i < kStanowisk; ++i) {
        w.wh.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(sp.DodajStanowisko(nullptr, nullptr)));
        w.stanowiska.push_back(w.wh.ListaHStanowisk.back().get());
    }
    for (int32_t i = 0; i < kPracownikow; ++i)
        w.wh.ListaHPracownikow.push_back(std::make_unique<THPracownik>(sp.DodajPracownika(nullptr, nullptr, true)));
    for (int32_t g = 0; g < 2; ++g) {
        TGrupaKompetencji* grupa = sp.DodajGrupeKompetencji(nullptr);
        w.wh.ListaHGrupKompetencji.push_back(std::make_unique<THGrupaKompetencji>(grupa));
        w.hgrupy[g] = w.wh.ListaHGrupKompetencji.back().get();
        for (int32_t i = 3 * g; i < 3 * g + 6; ++i) {
            THPracownik* hp = w.wh.ListaHPracownikow[static_cast<std::size_t>(i)].get();
            hp->wPracownika->DodajKompetencje(hp->wPracownika, grupa, 1);
            w.grupy[g].push_back(hp);
        }
    }
}

// The free slots of candidate k: `ile` windows of 12 units every 20,
// shifted by k so that the candidates overlap in a changing pattern.
TListaTerminow WolneTerminy(int32_t k, int32_t ile)
{
    TListaTerminow lista;
    for (int32_t i = 0; i < ile; ++i) {
        TTermin wt;
        wt.Trozp = 20 * i + (k * 3) % 7;
        wt.Tzak = wt.Trozp + 12;
        wt.Pojemnosc = 1;
        wt.Poj_Wolna = 1;
        lista.push_back(wt);
    }
    return lista;
}

struct TPomiar {
    double ms[kKrokow] = {};
    std::size_t alokacje[kKrokow] = {};
    // Slots in the working lists of the map, its groups and candidates once
    // it is built: what a save copies twice.
    std::size_t terminy = 0;
};

// One map through its life; the time and allocations of each step add up.
void JednaMapa(TWarsztat& w, const std::vector<TListaTerminow>& wolne, TPomiar& pomiar)
{
    // Timed here rather than through a std::function, which would allocate
    // for a closure of this size.
    const auto krok = [&](TKrok k, auto&& praca) {
        const std::size_t alokacjePrzed = g_alokacje;
        const auto start = std::chrono::steady_clock::now();
        praca();
        pomiar.ms[k] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        pomiar.alokacje[k] += g_alokacje - alokacjePrzed;
    };
    TMapaTerminow* mapa = nullptr;
    krok(kBudowa, [&] {
        mapa = UtworzMapeTerminow(w.wh);
        std::size_t k = 0;
        const auto kandydat = [&](TPTZasobu* wptz) {
            wptz->ListaPokryciaTerminow = wolne[k++];
            wptz->t_doZrobienia = 100;
            wptz->t_doZrobieniaR = 100;
            wptz->koszt = static_cast<int32_t>(k);
        };
        TPTGrupy* stanowiska = mapa->DodajPTGrupy(nullptr, nullptr, nullptr);
        for (THStanowisko* hs : w.stanowiska)
            kandydat(stanowiska->DodajPTZasobu(hs, nullptr));
        for (int32_t g = 0; g < 2; ++g) {
            TPTGrupy* grupa = mapa->DodajPTGrupy(w.hgrupy[g], nullptr, nullptr);
            for (THPracownik* hp : w.grupy[g])
                kandydat(grupa->DodajPTZasobu(nullptr, hp));
        }
        mapa->UzupelnijListyDuplikatownaPTZasobach();
        WyznaczZbiorczeListyPokryciaTerminow_wPTGrupach(*mapa);
        WyznaczZbiorczaMapePokryciaTerminow(*mapa);
    });
    krok(kPorzadek, [&] {
        Wyznacz_MaxT_i_MaxTpz_wPTGrupach(*mapa);
        for (const auto& wptg : mapa->ListaPTGrup) {
            if (wptg->wHGrupyK)
                ObliczWskaznikiDoSortowania_PracownicyFWD(w.wh, *wptg);
            else
                ObliczWskaznikiDoSortowania_StanowiskaFWD(w.wh, *wptg);
            SortowanieBabelkowePTZasobow(*wptg);
            WyznaczNadwyzkePonadWymaganaPojemnosc(*wptg);
        }
        SortujPTGrupyWgNadwyzki(*mapa, w.wh, true);
    });
    pomiar.terminy = mapa->ListaPokryciaTerminow.size();
    for (const auto& wptg : mapa->ListaPTGrup) {
        pomiar.terminy += wptg->ListaPokryciaTerminow.size();
        for (const auto& wptz : wptg->ListaPTZasobow)
            pomiar.terminy += wptz->ListaPokryciaTerminow.size();
    }
    krok(kZapis, [&] {
        mapa->TworzenieKopiiListPokryciaTerminow(false);
        mapa->TworzenieKopiiKoncowejListPokryciaTerminow();
    });
    krok(kPrzywrocenie, [&] {
        for (const auto& wptg : mapa->ListaPTGrup)
            wptg->Przywroc_ListePokryciaTerminow_ZKopii_WCalejStrukturze();
        mapa->Przywroc_ListyPokryciaTerminow_ZKopiiKoncowej_WCalejStrukturze();
    });
    krok(kZwolnienie, [&] { ZwolnijMapeTerminow(w.wh); });
}

// Runs the rows and prints them; the shop is freed before the central object.
void Zmierz()
{
    TWarsztat warsztat;
    ZbudujWarsztat(warsztat);
    const int32_t kandydatow = kStanowisk + 12;
    std::printf("coverage map of one field: %d candidate workstations, 2 competence groups of 6 workers;"
                " %d maps a round\n",
                kStanowisk, kMap);

    TPomiar pomiary[3];
    std::size_t pierwsza[3] = {};
    for (int32_t s = 0; s < 3; ++s) {
        const int32_t skala = 1 << s;
        std::vector<TListaTerminow> wolne;
        for (int32_t k = 0; k < kandydatow; ++k)
            wolne.push_back(WolneTerminy(k, kTerminow * skala));
        // The first map of a size fills the pools; it is counted apart.
        TPomiar rozgrzewka;
        JednaMapa(warsztat, wolne, rozgrzewka);
        for (std::size_t a : rozgrzewka.alokacje)
            pierwsza[s] += a;
        for (int32_t r = 0; r < kRund; ++r) {
            TPomiar runda;
            for (int32_t m = 0; m < kMap; ++m)
                JednaMapa(warsztat, wolne, runda);
            for (int32_t k = 0; k < kKrokow; ++k) {
                pomiary[s].ms[k] = r == 0 ? runda.ms[k] : std::min(pomiary[s].ms[k], runda.ms[k]);
                pomiary[s].alokacje[k] += runda.alokacje[k];
            }
            pomiary[s].terminy = runda.terminy;
        }
    }

    for (int32_t k = 0; k < kKrokow; ++k) {
        std::printf("\n%s (ms per %d maps, best of %d rounds; us/item is per slot of the map's candidates)\n",
                    kNazwyKrokow[k], kMap, kRund);
        DrukujSkalowanie("slots", [&](int32_t skala) {
            const int32_t s = skala == 1 ? 0 : skala == 2 ? 1 : 2;
            return TWynik{pomiary[s].ms[k],
                          static_cast<std::size_t>(kMap) * static_cast<std::size_t>(kandydatow * kTerminow * skala)};
        });
    }
    std::printf("\nheap allocations per map, and the slots of a built map\n%-6s %8s %8s %8s %8s %8s %10s %8s\n",
                "scale", "build", "order", "save", "restore", "free", "first map", "slots");
    for (int32_t s = 0; s < 3; ++s) {
        std::printf("%-6s", (std::to_string(1 << s) + "x").c_str());
        for (int32_t k = 0; k < kKrokow; ++k)
            std::printf(" %8.2f", static_cast<double>(pomiary[s].alokacje[k]) / (kMap * kRund));
        std::printf(" %10zu %8zu\n", pierwsza[s], pomiary[s].terminy);
    }
}

} // namespace

int main()
{
    UtworzO_S();
    O_S->KonstruktoryRPX();
    Zmierz();
    ZwolnijO_S();
    return 0;
}
