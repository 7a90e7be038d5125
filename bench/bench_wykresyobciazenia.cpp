// Times the load charts of the resource-charts window ("Odśwież") for one
// displayed schedule over 50 workstations and 10 competence groups of 5
// workers, with 10,000 operation fields at 1x, then 2x and 4x: the rebuild
// of the schedule's occupancy lists and the charts of every group and
// workstation with the two summaries. Each busy interval gives two points
// to its resource's chart and two to its summary, so the time per busy
// interval should stay about the same from row to row. Best of five rounds.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "app/obslugaT.h"
#include "app/stanformganttprac.h"
#include "app/wykresyobciazenia.h"
#include "coverage/uzupelnieniazasobu.h"
#include "model/tbazakalendarzy.h"
#include "model/tgrupakompetencji.h"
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
#include "schedule/thgrupakompetencji.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "schedule/wyszukiwanie.h"
#include "warsztatzajetosci.h"

namespace {

constexpr int32_t kStanowisk = 50;
constexpr int32_t kGrup = 10;
constexpr int32_t kPracownikowGrupy = 5;
constexpr int32_t kOperacjiProcesu = 10;
constexpr int32_t kProcesow = 40;
constexpr int32_t kPol = 10000;
constexpr int32_t kRund = 5;

void System(TSystemProdukcyjny& sp)
{
    TKalendarz* kal = BazaKalendarzy()->DodajKalendarz(nullptr);
    for (int32_t s = 0; s < kStanowisk; ++s)
        sp.DodajStanowisko(nullptr, kal);
    warsztat_zajetosci::DodajGrupy(sp, kal, kGrup, kPracownikowGrupy);
}

// Every field placed after the previous one on its workstation, with a gap
// now and then, and booked on its workstation and on a worker of its group.
void Rozmiesc(THarm_RS& wh)
{
    std::map<const THStanowisko*, int32_t> wolneOd;
    int32_t kolejny = 0;
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& pole : hp->ListaHPol) {
                THStanowisko* ws = HStanowiskoWariantu(wh, pole->wWariantu);
                int32_t& od = wolneOd[ws];
                pole->SettRozp(od + (Random(4) == 0 ? Random(40) : 0));
                pole->tZak = pole->tRozp() + pole->wWariantu->t;
                od = pole->tZak;
                ws->ListaHPol.push_back(pole.get());
                DodajUzupelnienie(*ws, *pole, nullptr, nullptr);
                const TKompetencja* wk = OperacjaTechHPola(*pole)->ListaKompetencji.front().get();
                THGrupaKompetencji* grupa = HGrupaKompetencji(wh, wk->wGrupyKompetencji);
                THPracownik* pracownik =
                    grupa->ListaHPracownikow[static_cast<std::size_t>(kolejny++ % kPracownikowGrupy)];
                pracownik->ListaHPol.push_back(pole.get());
                DodajUzupelnienie(*pracownik, *pole, wk, grupa);
            }
}

std::size_t ZajetePrzedzialy(const THarm_RS& wh)
{
    std::size_t n = 0;
    const auto policz = [&n](const TListaZajetosci& lista) {
        for (const auto& p : lista)
            n += p->LiczbaZajPrzezOp > 0 ? 1 : 0;
    };
    for (const auto& s : wh.ListaHStanowisk)
        policz(s->ListaZajetosci);
    for (const auto& g : wh.ListaHGrupKompetencji)
        policz(g->ListaZajetosci);
    return n;
}

TWynik Zmierz(int32_t skala)
{
    warsztat_zajetosci::ZbudujProgram(*ProgramProdukcji(), *SystemProdukcyjny(), kProcesow, kOperacjiProcesu,
                                      kPol * skala, [] { return 5 + Random(30); });
    TWynik w{1e300, 0};
    for (int32_t runda = 0; runda < kRund; ++runda) {
        std::unique_ptr<THarm_RS> wh = HistoriaRS()->UtworzHarmonogramRS(nullptr);
        Rozmiesc(*wh);
        HistoriaRS()->WyswietlanyHarmonogram = wh.get();
        TStanFormGanttPrac& okno = OtworzOkno<TStanFormGanttPrac>();
        okno.ChartPrac.BottomAxis().SetMinMax(0, 1000);
        WyczyscPamiecPodreczna();
        w.ms = std::min(w.ms, Czas([&] { BudujWykresyObciazenia(okno); }));
        w.okresy = ZajetePrzedzialy(*wh);
        ZamknijOkno<TStanFormGanttPrac>();
        HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    }
    return w;
}

} // namespace

int main()
{
    UtworzO_S();
    O_S->KonstruktoryRPX();
    RandSeed = 1;
    System(*SystemProdukcyjny());
    std::printf("load charts of %d workstations and %d groups of %d workers\n", kStanowisk, kGrup,
                kPracownikowGrupy);
    DrukujSkalowanie("busy intervals", Zmierz);
    ZwolnijO_S();
    return 0;
}
