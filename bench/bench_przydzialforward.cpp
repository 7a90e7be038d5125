// Times the forward assignment of fields (PrzydzielHPoleDoHStanowiskForward,
// a trial and then a commit, as the insertion calls it once a trial is
// accepted) on 10,000 fields at 1x, then 2x and 4x: orders of 10
// operations, each operation with 2 or 3 variants and one in five needing a
// competence group of 4 workers, over 50 workstations whose calendars have
// two shifts a day with a break in each. Every field starts after its
// predecessor in its process. The occupancy lists grow with the fields
// booked, but each call reads them from the window on, so the time per
// field should stay about the same from row to row; the heap allocations
// per field show what a placement keeps (complements, occupancy entries)
// and that the coverage map itself reuses its storage.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "alokacje.h"
#include "app/obslugaT.h"
#include "coverage/budowalistzajetosci.h"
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
#include "placement/przydzielhpoledohstanowiskforward.h"
#include "platform/random.h"
#include "pomiar.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/wyszukiwanie.h"

namespace {

constexpr int32_t kStanowisk = 50;
constexpr int32_t kGrup = 5;
constexpr int32_t kPracownikow = 4;
constexpr int32_t kProcesow = 50;
constexpr int32_t kOperacji = 10;
constexpr int32_t kDzien = 1440;
constexpr int32_t kDni = 2000;

// Two shifts a day of 8 hours, at 100 and 90 per cent.
void Zmiany(TKalendarz& k)
{
    k.ListaOkresowPozytywnych_Wydajnosci.clear();
    for (int32_t d = 0; d < kDni; ++d)
        for (int32_t z = 0; z < 2; ++z) {
            auto okres = std::make_unique<TOkres>();
            okres->Pozytywny = true;
            okres->Wydajnosc = z == 0 ? 100 : 90;
            okres->SetPoczatekInt(d * kDzien + 360 + 480 * z);
            okres->SetKoniecInt(d * kDzien + 360 + 480 * (z + 1));
            k.ListaOkresowPozytywnych_Wydajnosci.push_back(std::move(okres));
        }
}

void ZbudujSystem(TSystemProdukcyjny& sp)
{
    TKalendarz* kal = BazaKalendarzy()->DodajKalendarz(nullptr);
    Zmiany(*kal);
    for (int32_t i = 0; i < kStanowisk; ++i) {
        TStanowisko* ws = sp.DodajStanowisko(nullptr, kal);
        // A break in each shift, for the first year.
        for (int32_t d = 0; d < 365; ++d)
            for (int32_t z = 0; z < 2; ++z)
                ws->Przerwy_Dodaj(sp, ws, d * kDzien + 600 + 480 * z, 30, QStringLiteral("b"),
                                  QStringLiteral("clRed"));
    }
    for (int32_t g = 0; g < kGrup; ++g) {
        TGrupaKompetencji* wgk = sp.DodajGrupeKompetencji(nullptr);
        for (int32_t p = 0; p < kPracownikow; ++p) {
            TPracownik* wp = sp.DodajPracownika(nullptr, kal, true);
            wp->Pojemnosc = 1;
            wgk->ListaKompetencji.push_back(wp->DodajKompetencje(wp, wgk, 1));
        }
    }
}

void ZbudujProgram(TProgramProdukcji& pp, const TSystemProdukcyjny& sp, int32_t zlecen)
{
    pp.Czyszczenie();
    for (int32_t p = 0; p < kProcesow; ++p) {
        TProcesTech* proces = pp.DodajProcesT(nullptr, true, false, true, -1);
        for (int32_t o = 0; o < kOperacji; ++o) {
            TOperacjaTech* op = proces->DodajOperacje(true);
            const int32_t wariantow = 2 + Random(2);
            while (static_cast<int32_t>(op->ListaWariantow.size()) < wariantow) {
                TStanowisko* ws = sp.ListaStanowisk[static_cast<std::size_t>(Random(kStanowisk))].get();
                if (op->WariantByWStanowiska(ws))
                    continue;
                TWariantOperacji* v = op->DodajUsunWariant(ws, true);
                v->t = 1 + Random(20);
                v->tpz = Random(30);
            }
            if (Random(5) == 0)
                op->DodajKompetencje(nullptr, sp.ListaGrupKompetencji[static_cast<std::size_t>(Random(kGrup))].get(),
                                     1, 1, -1, -1, 0);
        }
    }
    for (int32_t i = 0; i < zlecen; ++i) {
        TZlecenieProd* z =
            pp.DodajZlecenieP(pp.ListaProcesowT[static_cast<std::size_t>(Random(kProcesow))].get(), nullptr, true);
        z->LiczbaSztuk_wZleceniu = 1 + Random(10);
    }
}

// The candidates of the field, as the insertion chooses them: every
// variant, requirement and worker.
void Wybierz(THarm_RS& wh, const THPole& whpo)
{
    const TOperacjaTech* wo = OperacjaTechHPola(whpo);
    wh.ListaWybranychWariantow.clear();
    wh.ListaWybranychKompetencji.clear();
    for (const auto& v : wo->ListaWariantow)
        wh.ListaWybranychWariantow.push_back(v.get());
    for (const auto& k : wo->ListaKompetencji)
        wh.ListaWybranychKompetencji.push_back(k.get());
    for (const auto& g : wh.ListaHGrupKompetencji)
        g->ListaWybranychHPracownikow = g->ListaHPracownikow;
}

struct TPomiar {
    double ms = 0;
    std::size_t pol = 0;
    std::size_t alokacje = 0;
    std::size_t nieudane = 0;
};

TPomiar Zmierz(int32_t skala)
{
    RandSeed = 1;
    ZbudujProgram(*ProgramProdukcji(), *SystemProdukcyjny(), 1000 * skala);
    std::unique_ptr<THarm_RS> wh = HistoriaRS()->UtworzHarmonogramRS(nullptr);
    BudujListyZajetosciZasobow_i_Grup(*wh);
    std::vector<std::vector<THPole*>> procesy;
    for (const auto& hz : wh->ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow) {
            procesy.emplace_back();
            for (const auto& pole : hp->ListaHPol)
                procesy.back().push_back(pole.get());
        }
    TPomiar w;
    ResultOf_whpo_tTrwania wynik;
    // One round places every process's first field, the next its second,
    // and so on, as a list scheduler would.
    w.ms = Czas([&] {
        for (int32_t o = 0; o < kOperacji; ++o)
            for (const auto& pola : procesy) {
                if (static_cast<std::size_t>(o) >= pola.size())
                    continue;
                THPole& whpo = *pola[static_cast<std::size_t>(o)];
                const int32_t od = o == 0 ? 0 : pola[static_cast<std::size_t>(o) - 1]->tZak;
                Wybierz(*wh, whpo);
                const std::size_t przed = g_alokacje;
                PrzydzielHPoleDoHStanowiskForward(*wh, whpo, true, false, od, nullptr, wynik);
                if (wynik.OK)
                    PrzydzielHPoleDoHStanowiskForward(*wh, whpo, false, false, od, nullptr, wynik);
                w.alokacje += g_alokacje - przed;
                w.nieudane += wynik.OK ? 0 : 1;
                ++w.pol;
            }
    });
    return w;
}

} // namespace

int main()
{
    UtworzO_S();
    O_S->KonstruktoryRPX();
    O_S->UstawieniaINI.UseCalendars = true;
    O_S->UstawieniaINI.UseSetupTimes = true;
    O_S->UstawieniaINI.UseHRPlanning = true;
    RandSeed = 1;
    ZbudujSystem(*SystemProdukcyjny());
    std::printf("forward assignment, trial and commit, of orders of 10 operations over %d workstations\n",
                kStanowisk);
    std::printf("%-6s %8s %10s %12s %14s %10s\n", "scale", "fields", "ms", "us/field", "allocs/field", "failed");
    double bazowy = 0;
    for (int32_t skala : {1, 2, 4}) {
        const TPomiar w = Zmierz(skala);
        if (skala == 1)
            bazowy = w.ms;
        const double pol = static_cast<double>(w.pol);
        std::printf("%-6d %8zu %10.1f %12.2f %14.1f %10zu   (%.2fx the 1x time)\n", skala, w.pol, w.ms,
                    1000.0 * w.ms / pol, static_cast<double>(w.alokacje) / pol, w.nieudane, w.ms / bazowy);
    }
    ZwolnijO_S();
    return 0;
}
