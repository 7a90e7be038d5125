// Times the grids of the production-system window on 1,000 workstations
// and 1,000 workers with 10 own periods each, at 1x, 2x and 4x: filling
// every grid, selecting every row in turn (which shows that resource's
// periods, and a worker's competences), and applying the workstations and
// workers grids. Each step touches every row once, so the time per row
// should stay about the same from row to row.
#include <cstdint>
#include <cstdio>
#include <functional>

#include "danepomiarow.h"
#include "pomiar.h"
#include "app/stanformzasoby.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "views/sg_kalendarze.h"
#include "views/sg_systemprodukcyjny.h"

namespace {

constexpr int32_t kZasobow = 1000;
constexpr int32_t kOkresow = 10;

void DodajOkresy(ZASOB& zasob)
{
    for (int32_t i = 0; i < kOkresow; ++i) {
        TOkres* okres = zasob.DodajOkres(nullptr, zasob.ListaOkresowN);
        okres->SetPoczatekInt(i * 600);
        okres->SetKoniecInt(i * 600 + 120);
    }
}

void ZbudujSystem(int32_t skala)
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    sp.Czyszczenie();
    TKalendarz* k = BazaKalendarzy()->ListaKalendarzy.front().get();
    for (int32_t g = 0; g < 10; ++g)
        sp.DodajGrupeKompetencji(nullptr);
    for (int32_t i = 0; i < kZasobow * skala; ++i) {
        DodajOkresy(*sp.DodajStanowisko(nullptr, k));
        TPracownik* wp = sp.DodajPracownika(nullptr, k, true);
        DodajOkresy(*wp);
        TGrupaKompetencji* g = sp.ListaGrupKompetencji[static_cast<std::size_t>(i % 10)].get();
        g->ListaKompetencji.push_back(wp->DodajKompetencje(wp, g, 1 + i % 5));
    }
}

void Wybierz(TStanFormZasoby& okno)
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    for (std::size_t i = 0; i < sp.ListaStanowisk.size(); ++i) {
        okno.SG_Stanowiska.SetRow(static_cast<int32_t>(i) + 1);
        OkresyN_DoSG(*sp.ListaStanowisk[i], okno.SG_ResourceBreaks);
    }
    for (std::size_t i = 0; i < sp.ListaPracownikow.size(); ++i) {
        okno.SG_Pracownicy.SetRow(static_cast<int32_t>(i) + 1);
        PokazKompetencjePracownika(sp, static_cast<int32_t>(i));
        PokazPrzerwyNadgodzinyPracownika(sp, static_cast<int32_t>(i));
    }
}

void Zastosuj()
{
    DaneZeSG(*SystemProdukcyjny(), 1);
    DaneZeSG(*SystemProdukcyjny(), 2);
}

TWynik Zmierz(int32_t skala, const std::function<void(TStanFormZasoby&)>& krok)
{
    ZbudujSystem(skala);
    TStanFormZasoby& okno = OtworzOkno<TStanFormZasoby>();
    DaneDoSG(*SystemProdukcyjny());
    WyczyscPamiecPodreczna();
    TWynik wynik;
    wynik.ms = Czas([&] { krok(okno); });
    wynik.okresy = 2 * static_cast<std::size_t>(kZasobow * skala);
    ZamknijOkno<TStanFormZasoby>();
    return wynik;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    O_S->SetCzasZero(EncodeDate(2024, 1, 1));
    O_S->SetJednostkaCzasu({TModelCzasu::kMinuta, 1});
    BazaKalendarzy()->DodajKalendarz(nullptr);
    std::printf("%d workstations and %d workers with %d own periods each\n", kZasobow, kZasobow, kOkresow);
    std::printf("\nfill every grid\n");
    DrukujSkalowanie("rows", [](int32_t s) { return Zmierz(s, [](TStanFormZasoby&) { DaneDoSG(*SystemProdukcyjny()); }); });
    std::printf("\nselect every row\n");
    DrukujSkalowanie("rows", [](int32_t s) { return Zmierz(s, Wybierz); });
    std::printf("\napply workstations and workers\n");
    DrukujSkalowanie("rows", [](int32_t s) { return Zmierz(s, [](TStanFormZasoby&) { Zastosuj(); }); });
    return 0;
}
