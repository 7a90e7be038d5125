// Times the drawing of a schedule on the schedule window's chart
// (RysujGantta with the workers' rows) and of the marks of one selected
// order over it (RysujZaznaczeniaNaGancie with frames, connectors and the
// ellipse): 1,000 orders of 10 operations (10,000 fields) at 1x, then 2x and
// 4x, on 50 workstations, every fifth of capacity 3 with up to three fields
// at once (drawn in lanes), every fourth field also taking one of 10
// workers, every third with a set-up part; plus one order of 100 fields,
// whose first field is the mark. The drawing visits each slot once and
// finds a field's complements on a resource through that resource's index,
// so its time per field should stay about the same from row to row; the
// marks draw the 100 fields of their order, so their time should stay about
// the same whatever the size of the schedule.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/chartcanvas.h"
#include "danepomiarow.h"
#include "platform/random.h"
#include "pomiar.h"
#include "schedule/tharm_rs.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/wyszukiwanie.h"
#include "views/ganttharmonogramu.h"
#include "views/zaznaczeniagantta.h"

namespace {

constexpr int32_t kStanowiskWykresu = 50;
constexpr int32_t kPracownikow = 10;
constexpr int32_t kZlecen = 1000;
constexpr int32_t kOperacjiZlecenia = 10;
constexpr int32_t kOperacjiZaznaczonego = 100;
constexpr int kPowtorzen = 5;

struct TPomiar {
    std::size_t pol = 0;
    std::size_t barow = 0;
    double rysowanie = 0;
    double zaznaczenia = 0;
    std::size_t ksztaltow = 0;
};

// Milliseconds of processor time that praca takes, the best of a few
// rounds: the machine is shared, and time spent waiting for a processor
// says nothing about the drawing.
double Najlepszy(const std::function<void()>& praca)
{
    double ms = std::numeric_limits<double>::max();
    for (int i = 0; i < kPowtorzen; ++i) {
        const std::clock_t start = std::clock();
        praca();
        ms = std::min(ms, 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
    return ms;
}

void ZbudujSystemWykresu()
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    for (int32_t i = 0; i < kStanowiskWykresu; ++i)
        sp.DodajStanowisko(nullptr, nullptr)->Pojemnosc = i % 5 == 0 ? 3 : 1;
    TGrupaKompetencji* grupy[] = {sp.DodajGrupeKompetencji(nullptr), sp.DodajGrupeKompetencji(nullptr)};
    for (int32_t p = 0; p < kPracownikow; ++p) {
        TPracownik* wp = sp.DodajPracownika(nullptr, nullptr, true);
        TGrupaKompetencji* wgk = grupy[p % 2];
        wgk->ListaKompetencji.push_back(wp->DodajKompetencje(wp, wgk, 1));
    }
}

TProcesTech* Proces(TProgramProdukcji& pp, int32_t operacji)
{
    const auto& stanowiska = SystemProdukcyjny()->ListaStanowisk;
    TProcesTech* proces = pp.DodajProcesT(nullptr, true, false, true, -1);
    for (int32_t o = 0; o < operacji; ++o) {
        TWariantOperacji* w = proces->DodajOperacje(true)->DodajUsunWariant(
            stanowiska[static_cast<std::size_t>(Random(kStanowiskWykresu))].get(), true);
        w->t = 1 + Random(20);
        w->tpz = o % 3 == 0 ? 1 + Random(5) : 0;
    }
    return proces;
}

// The orders, then the selected one of 100 operations last.
void ZbudujProgramWykresu(int32_t zlecen)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    pp.Czyszczenie();
    for (int32_t z = 0; z < zlecen; ++z)
        pp.DodajZlecenieP(Proces(pp, kOperacjiZlecenia), nullptr, true)->LiczbaSztuk_wZleceniu = 1 + Random(10);
    pp.DodajZlecenieP(Proces(pp, kOperacjiZaznaczonego), nullptr, true)->LiczbaSztuk_wZleceniu = 5;
}

// Each field after its predecessor in its process, in the lane of its
// workstation that frees first (capacity 3 overlaps up to three), a set-up
// slot before the work when it has one; every fourth also on a worker.
void Rozmiesc(THarm_RS& wh)
{
    std::map<const THStanowisko*, std::vector<int32_t>> wolneOd;
    int32_t nr = 0;
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow) {
            int32_t koniecPoprzedniego = 0;
            for (const auto& pole : hp->ListaHPol) {
                THStanowisko& whs = *HStanowiskoByIDStanowiska(wh, StanowiskoHPola(*pole)->Id);
                auto& tory = wolneOd[&whs];
                tory.resize(static_cast<std::size_t>(whs.wStanowiska->Pojemnosc), 0);
                auto tor = std::min_element(tory.begin(), tory.end());
                const int32_t tpz = pole->wWariantu->tpz;
                const int32_t start = std::max(*tor, koniecPoprzedniego);
                const int32_t koniec = start + tpz + hz->LiczbaSztuk * pole->wWariantu->t;
                pole->SettRozp(start);
                pole->tZak = koniec;
                pole->Ustawione = true;
                pole->wHStanowiska = &whs;
                whs.ListaHPol.push_back(pole.get());
                auto zajmij = [&](THZasob& zasob, THGrupaKompetencji* whgk) {
                    TUzupelnienieHPola& wuz = *zasob.DodajUzupelnienieBezTerminow(pole.get(), whgk);
                    if (tpz > 0)
                        wuz.DodajTermin(start, start + tpz);
                    wuz.DodajTermin(start + tpz, koniec);
                    wuz.ZmienTerminy([tpz](TTerminyUzupelnienia::Wektor& t) {
                        for (std::size_t i = 0; i < t.size(); ++i)
                            t[i].Typ = tpz > 0 && i == 0 ? 2 : 1;
                    });
                };
                zajmij(whs, nullptr);
                if (nr++ % 4 == 0) {
                    THPracownik& whp = *wh.ListaHPracownikow[static_cast<std::size_t>(nr % kPracownikow)];
                    whp.ListaHPol.push_back(pole.get());
                    zajmij(whp, wh.ListaHGrupKompetencji[static_cast<std::size_t>(nr % 2)].get());
                }
                *tor = koniecPoprzedniego = koniec;
            }
        }
}

TPomiar Zmierz(int32_t skala)
{
    RandSeed = 1;
    ZbudujProgramWykresu(kZlecen * skala);
    THistoriaRS& historia = *HistoriaRS();
    historia.Czyszczenie();
    historia.HistoriaZmianHarmonogramu.push_back(historia.UtworzHarmonogramRS(nullptr));
    THarm_RS& wh = *historia.HistoriaZmianHarmonogramu.back();
    Rozmiesc(wh);
    historia.WyswietlanyHarmonogram = &wh;
    const THZlecenie& zaznaczone = *wh.ListaHZlecen.back();
    auto mark = std::make_unique<TWhpoWuzTermin>();
    mark->whpo = zaznaczone.ListaHProcesow.front()->ListaHPol.front().get();
    mark->wuz = mark->whpo->ListaUzupelnien.front();
    mark->wt = mark->wuz->ListaZajmowanychTerminow.back();
    wh.ListaZaznaczonychNaGancie_Whut.push_back(std::move(mark));

    TPomiar p;
    p.pol = static_cast<std::size_t>(kZlecen * skala * kOperacjiZlecenia + kOperacjiZaznaczonego);
    p.rysowanie = Najlepszy([&] { RysujGantta(&wh, true); });
    TChart& chart = OtworzOkno<TStanForm_k3>().Chart1;
    chart.SetClientSize(QSize(1200, 700));
    wh.ListaZaznaczonychNaGancie_Whut.back()->SeriaDanychNaGancie = &chart.Series(1);
    for (const int k : {1, 3, 4})
        p.barow += static_cast<std::size_t>(chart.Series(k).Count());
    TRecordingCanvas canvas;
    p.zaznaczenia = Najlepszy([&] {
        canvas.Clear();
        RysujZaznaczeniaNaGancie(wh, canvas);
    });
    p.ksztaltow = canvas.Shapes().size();
    historia.WyswietlanyHarmonogram = nullptr;
    historia.Czyszczenie();
    ReleaseGanttChartState();
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    TRdzenPomiaru rdzen;
    ZbudujSystemWykresu();
    Ustawienia_INI_wykresy& w = O_S->UstawieniaINI_wykresy;
    w.WszystkieZasobyNa1Gancie = true;
    w.KoloryOperacjiPracWgGrupKompetencji = true;
    w.ShowBreaks = true;
    w.ZaznaczajObramowaniePol = true;
    w.ZaznaczajPolaczeniaPol = true;
    w.ZaznaczajPoleElipsa = true;
    O_S->ShowSetupTimes = true;

    // A scale named on the command line runs alone, to profile it.
    std::map<int32_t, TPomiar> pomiary;
    if (argc > 1) {
        const int32_t skala = std::max(1, std::atoi(argv[1]));
        pomiary[skala] = Zmierz(skala);
    } else {
        Zmierz(1); // the allocator's first use off the 1x row
        pomiary = ZmierzWSkalach(Zmierz);
    }
    std::printf("%-6s %8s %8s %14s %12s %14s %8s\n", "scale", "fields", "bars", "draw us/field", "draw ms",
                "marks ms", "shapes");
    for (const auto& [skala, p] : pomiary)
        std::printf("%-6s %8zu %8zu %14.3f %12.1f %14.3f %8zu\n", (std::to_string(skala) + "x").c_str(), p.pol,
                    p.barow, 1000 * p.rysowanie / static_cast<double>(p.pol), p.rysowanie, p.zaznaczenia,
                    p.ksztaltow);
    return 0;
}
