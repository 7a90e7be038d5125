// Shared by the benchmarks of the insertion of one field, forward and
// backward: the shop they place on and the run of rows. 1,000 orders of 10
// operations (10,000 fields) at 1x, then 2x and 4x, over 50 workstations on
// calendars of working periods (efficiencies 80 to 125) with breaks; every
// operation has 2 or 3 variants, every fourth needs a worker of one of 4
// competence groups of 5 workers, every third is preemptive. The generator
// is seeded the same way for both directions, so they place the same
// fields.
//
// Counts allocations (licznikalokacji.h): include it in one file of a
// program only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/budowalistzajetosci.h"
#include "licznikalokacji.h"
#include "model/tbazakalendarzy.h"
#include "model/tgrupakompetencji.h"
#include "model/tkalendarz.h"
#include "model/tokres.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/random.h"
#include "pomiar.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"

namespace warsztat_wstawiania {

inline constexpr int32_t kStanowisk = 50;
inline constexpr int32_t kKalendarzy = 5;
inline constexpr int32_t kGrup = 4;
inline constexpr int32_t kPracownikowWGrupie = 5;
inline constexpr int32_t kOperacji = 10;
inline constexpr int32_t kZlecen = 1000;
// Working periods of 400 units every 500, long enough for the 4x row.
inline constexpr int32_t kOkresow = 2000;
inline constexpr int32_t kWydajnosci[] = {100, 80, 125, 100};

inline TKalendarz* Kalendarz(int32_t przesuniecie)
{
    TKalendarz* k = BazaKalendarzy()->DodajKalendarz(nullptr);
    for (int32_t i = 0; i < kOkresow; ++i) {
        auto okres = std::make_unique<TOkres>();
        okres->Pozytywny = true;
        okres->Wydajnosc = kWydajnosci[i % 4];
        okres->SetPoczatekInt(przesuniecie + 500 * i);
        okres->SetKoniecInt(przesuniecie + 500 * i + 400);
        k->ListaOkresowPozytywnych_Wydajnosci.push_back(std::move(okres));
    }
    return k;
}

inline void ZbudujSystem(TSystemProdukcyjny& sp)
{
    std::vector<TKalendarz*> kalendarze;
    for (int32_t i = 0; i < kKalendarzy; ++i)
        kalendarze.push_back(Kalendarz(20 * i));
    for (int32_t i = 0; i < kStanowisk; ++i) {
        TStanowisko* ws = sp.DodajStanowisko(nullptr, kalendarze[static_cast<std::size_t>(i % kKalendarzy)]);
        for (int32_t b = 1; b <= 20; ++b)
            ws->Przerwy_Dodaj(sp, ws, 7000 * b + 37 * i, 150, QStringLiteral("b"), QStringLiteral("clRed"));
    }
    for (int32_t g = 0; g < kGrup; ++g) {
        TGrupaKompetencji* wgk = sp.DodajGrupeKompetencji(nullptr);
        for (int32_t p = 0; p < kPracownikowWGrupie; ++p) {
            TPracownik* wp = sp.DodajPracownika(nullptr, kalendarze[static_cast<std::size_t>(p % kKalendarzy)], true);
            wp->Pojemnosc = 1;
            wgk->ListaKompetencji.push_back(wp->DodajKompetencje(wp, wgk, 1));
        }
    }
}

// One process of 10 operations per order, one piece to ten each.
inline void ZbudujProgram(TProgramProdukcji& pp, const TSystemProdukcyjny& sp, int32_t zlecen)
{
    pp.Czyszczenie();
    for (int32_t z = 0; z < zlecen; ++z) {
        TProcesTech* proces = pp.DodajProcesT(nullptr, true, false, true, -1);
        for (int32_t o = 0; o < kOperacji; ++o) {
            TOperacjaTech* op = proces->DodajOperacje(true);
            op->Preemption = (z + o) % 3 == 0;
            const int32_t wariantow = 2 + Random(2);
            while (static_cast<int32_t>(op->ListaWariantow.size()) < wariantow) {
                TStanowisko* ws = sp.ListaStanowisk[static_cast<std::size_t>(Random(kStanowisk))].get();
                if (op->WariantByWStanowiska(ws))
                    continue;
                TWariantOperacji* w = op->DodajUsunWariant(ws, true);
                w->t = 1 + Random(10);
                w->tpz = Random(4);
            }
            if ((z + o) % 4 == 0) {
                TGrupaKompetencji* wgk = sp.ListaGrupKompetencji[static_cast<std::size_t>(Random(kGrup))].get();
                op->DodajKompetencje(nullptr, wgk, 1, 1, -1, -1, 0);
            }
        }
        TZlecenieProd* zp = pp.DodajZlecenieP(proces, nullptr, true);
        zp->LiczbaSztuk_wZleceniu = 1 + Random(10);
    }
}

struct TPomiar {
    double ms = 0;
    std::size_t pol = 0;
    std::size_t alokacji = 0;
    std::size_t nieudanych = 0;
};

// The placement of every field of one schedule, counting fields and
// failures into the measurement.
using TWstawPola = std::function<void(THarm_RS&, TPomiar&)>;

inline TPomiar Zmierz(int32_t skala, const std::function<void(TProgramProdukcji&)>& przygotuj,
                      const TWstawPola& wstaw)
{
    RandSeed = 7;
    ZbudujProgram(*ProgramProdukcji(), *SystemProdukcyjny(), kZlecen * skala);
    if (przygotuj)
        przygotuj(*ProgramProdukcji());
    THistoriaRS& historia = *HistoriaRS();
    historia.Czyszczenie();
    std::unique_ptr<THarm_RS> wh = historia.UtworzHarmonogramRS(nullptr);
    BudujListyZajetosciZasobow_i_Grup(*wh);
    TPomiar w;
    const std::size_t alokacjePrzed = g_alokacje;
    w.ms = Czas([&] { wstaw(*wh, w); });
    w.alokacji = g_alokacje - alokacjePrzed;
    return w;
}

// The scales named on the command line (to profile one row alone), else
// 1x, 2x and 4x.
inline std::vector<int32_t> Skale(int argc, char** argv)
{
    std::vector<int32_t> skale;
    for (int i = 1; i < argc; ++i)
        if (const int32_t s = std::atoi(argv[i]); s > 0)
            skale.push_back(s);
    return skale.empty() ? std::vector<int32_t>{1, 2, 4} : skale;
}

// The rows under the title `kierunek` ("forward", "backward"); przygotuj
// may set up the programme before its schedule is built. The growth is
// against the first row.
inline int Uruchom(const char* kierunek, const std::vector<int32_t>& skale,
                   const std::function<void(TProgramProdukcji&)>& przygotuj, const TWstawPola& wstaw)
{
    UtworzO_S();
    O_S->KonstruktoryRPX();
    O_S->UstawieniaINI.UseCalendars = true;
    O_S->UstawieniaINI.UseSetupTimes = true;
    O_S->UstawieniaINI.UseHRPlanning = true;
    RandSeed = 1;
    ZbudujSystem(*SystemProdukcyjny());
    std::printf("%s insertion of orders of %d operations over %d workstations\n\n", kierunek, kOperacji,
                kStanowisk);
    std::printf("%-6s %10s %12s %12s %14s %10s\n", "scale", "fields", "ms", "us/field", "allocs/field", "failed");
    double bazowy = 0;
    for (int32_t skala : skale) {
        const TPomiar w = Zmierz(skala, przygotuj, wstaw);
        const double naPole = 1000.0 * w.ms / static_cast<double>(w.pol);
        if (bazowy == 0)
            bazowy = naPole;
        std::printf("%-6s %10zu %12.1f %12.2f %14.1f %10zu   (%.2fx the first row's time per field)\n",
                    (std::to_string(skala) + "x").c_str(), w.pol, w.ms, naPole,
                    static_cast<double>(w.alokacji) / static_cast<double>(w.pol), w.nieudanych, naPole / bazowy);
    }
    ZwolnijO_S();
    return 0;
}

} // namespace warsztat_wstawiania
