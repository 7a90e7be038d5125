// Times the free-window listings of one resource (forward in an open
// window, backward to a moment) and the nearest-constraint searches of a
// field (forward and backward, workstation group and competence group) on
// the occupancy lists of one shop: 50 workstations on a calendar of
// efficiency periods with 40 breaks each, and 2 competence groups of 10
// workers, with 10,000, 20,000 and 40,000 fields placed and booked on the
// workstations and, through their groups, on the workers. The lists grow
// with the fields; a listing or a search starts at its moment by binary
// search and walks only what it crosses, so the time per query should stay
// about the same from row to row, and no query should take memory from the
// heap.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/budowalistzajetosci.h"
#include "coverage/najblizszeograniczenie.h"
#include "coverage/terminydostepnosci.h"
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
#include "licznikalokacji.h"
#include "pomiar.h"
#include "schedule/thistoriars.h"
#include "schedule/wyszukiwanie.h"


namespace {

constexpr int32_t kStanowisk = 50;
constexpr int32_t kGrup = 2;
constexpr int32_t kPracownikow = 10;
constexpr int32_t kPrzerw = 40;
constexpr int32_t kProcesow = 50;
constexpr int32_t kOperacji = 10;
constexpr int32_t kZapytan = 20000;
// Listings: the best of this many rounds.
constexpr int32_t kRund = 5;
constexpr int32_t kMaxInt = 2147483647;
// Working periods of 900 units every 1,000 at efficiencies about 100.
constexpr int32_t kOkresow = 4000;
constexpr int32_t kWydajnosci[] = {100, 80, 125, 100};

void WypelnijKalendarz(TKalendarz& k)
{
    k.ListaOkresowPozytywnych_Wydajnosci.clear();
    for (int32_t i = 0; i < kOkresow; ++i) {
        auto okres = std::make_unique<TOkres>();
        okres->Pozytywny = true;
        okres->Wydajnosc = kWydajnosci[i % 4];
        okres->SetPoczatekInt(1000 * i);
        okres->SetKoniecInt(1000 * i + 900);
        k.ListaOkresowPozytywnych_Wydajnosci.push_back(std::move(okres));
    }
}

void ZbudujSystem(TSystemProdukcyjny& sp)
{
    TKalendarz* kal = BazaKalendarzy()->DodajKalendarz(nullptr);
    WypelnijKalendarz(*kal);
    for (int32_t i = 0; i < kStanowisk; ++i) {
        TStanowisko* ws = sp.DodajStanowisko(nullptr, kal);
        for (int32_t b = 0; b < kPrzerw; ++b)
            ws->Przerwy_Dodaj(sp, ws, 5000 * b + 900, 100, QStringLiteral("b"), QStringLiteral("clRed"));
    }
    for (int32_t g = 0; g < kGrup; ++g) {
        TGrupaKompetencji* grupa = sp.DodajGrupeKompetencji(nullptr);
        for (int32_t i = 0; i < kPracownikow; ++i) {
            TPracownik* wp = sp.DodajPracownika(nullptr, kal, true);
            grupa->ListaKompetencji.push_back(wp->DodajKompetencje(wp, grupa, 1));
        }
    }
}

// 50 processes of 10 operations, each with three variants on random
// workstations and a requirement of one worker of one of the groups.
void ZbudujProgram(TProgramProdukcji& pp, const TSystemProdukcyjny& sp, int32_t zlecen)
{
    pp.Czyszczenie();
    for (int32_t p = 0; p < kProcesow; ++p) {
        TProcesTech* proces = pp.DodajProcesT(nullptr, true, false, true, -1);
        for (int32_t o = 0; o < kOperacji; ++o) {
            TOperacjaTech* op = proces->DodajOperacje(true);
            op->Preemption = true;
            while (op->ListaWariantow.size() < 3) {
                TStanowisko* ws = sp.ListaStanowisk[static_cast<std::size_t>(Random(kStanowisk))].get();
                if (op->WariantByWStanowiska(ws))
                    continue;
                TWariantOperacji* w = op->DodajUsunWariant(ws, true);
                w->t = 1 + Random(20);
                w->tpz = Random(10);
            }
            op->DodajKompetencje(nullptr, sp.ListaGrupKompetencji[static_cast<std::size_t>(o % kGrup)].get(), 1, 1,
                                 -1, -1, 0);
        }
    }
    for (int32_t i = 0; i < zlecen; ++i) {
        TZlecenieProd* z =
            pp.DodajZlecenieP(pp.ListaProcesowT[static_cast<std::size_t>(Random(kProcesow))].get(), nullptr, true);
        z->LiczbaSztuk_wZleceniu = 1 + Random(5);
    }
}

// Books a complement of pole over [b, e) as work on z.
void Zarezerwuj(THZasob& z, THPole& pole, THGrupaKompetencji* przez, int32_t b, int32_t e)
{
    z.ListaHPol.push_back(&pole);
    z.DodajUzupelnienie(&pole, przez)->ZmienTermin(0, [b, e](TTermin& t) {
        t.Trozp = b;
        t.Tzak = e;
        t.Typ = 1;
        t.tjZuzyty = e - b;
        t.tjZuzytyR = e - b;
    });
}

struct TPolozone {
    std::vector<THPole*> pola;
    std::vector<THPole*> wolne;
    int32_t horyzont = 0;
};

// Every field but those of the last 50 orders is placed on its variant's
// workstation, one after another with small gaps, and on the next worker
// of its group; the rest stay free for the searches.
TPolozone Rozstaw(THarm_RS& wh)
{
    TPolozone wynik;
    std::map<const THStanowisko*, int32_t> kursor;
    std::map<const THGrupaKompetencji*, std::size_t> nastepny;
    const std::size_t placowane = wh.ListaHZlecen.size() - 50;
    for (std::size_t iz = 0; iz < wh.ListaHZlecen.size(); ++iz)
        for (const auto& hp : wh.ListaHZlecen[iz]->ListaHProcesow)
            for (const auto& pole : hp->ListaHPol) {
                if (iz >= placowane) {
                    wynik.wolne.push_back(pole.get());
                    continue;
                }
                THStanowisko* whs = HStanowiskoByIDStanowiska(wh, pole->wWariantu->wStanowiska->Id);
                const int32_t b = kursor[whs] + Random(20);
                const int32_t e = b + std::max(1, pole->tTrwania(false));
                kursor[whs] = e;
                pole->SettRozp(b);
                pole->tZak = e;
                pole->Ustawione = true;
                pole->wHStanowiska = whs;
                Zarezerwuj(*whs, *pole, nullptr, b, e);
                const TKompetencja* wk = pole->wWariantu->wOpTech->ListaKompetencji.front().get();
                THGrupaKompetencji* whgk = HGrupaKompetencji(wh, wk->wGrupyKompetencji);
                THPracownik* whp = whgk->ListaHPracownikow[nastepny[whgk]++ % whgk->ListaHPracownikow.size()];
                Zarezerwuj(*whp, *pole, whgk, b, e);
                wynik.pola.push_back(pole.get());
                wynik.horyzont = std::max(wynik.horyzont, e);
            }
    return wynik;
}

struct TZapytanie {
    const THZasob* zasob;
    const THPole* pole;
    int32_t chwila;
};

// Random resources (a workstation or a worker), placed fields and moments.
std::vector<TZapytanie> Zapytania(const THarm_RS& wh, const TPolozone& p)
{
    std::vector<TZapytanie> z;
    for (int32_t i = 0; i < kZapytan; ++i) {
        const THZasob* zasob = Random(2) == 0
                                   ? static_cast<const THZasob*>(
                                         wh.ListaHStanowisk[static_cast<std::size_t>(Random(kStanowisk))].get())
                                   : wh.ListaHPracownikow[static_cast<std::size_t>(
                                                              Random(static_cast<int32_t>(wh.ListaHPracownikow.size())))]
                                         .get();
        z.push_back({zasob, p.pola[static_cast<std::size_t>(Random(static_cast<int32_t>(p.pola.size())))],
                     Random(p.horyzont)});
    }
    return z;
}

// Time and allocations per query, and what a query gives: slots per
// listing, or the share of searches that find an obstacle.
struct TPomiarZapytan {
    double us = 0;
    double alokacji = 0;
    double terminow = 0;
};

template <class F>
TPomiarZapytan Zmierz(const std::vector<TZapytanie>& zapytania, F&& zapytanie)
{
    std::size_t terminow = 0;
    for (const TZapytanie& z : zapytania)
        terminow += zapytanie(z);
    const std::size_t przed = g_alokacje;
    double ms = 0;
    for (int32_t runda = 0; runda < kRund; ++runda) {
        const double t = Czas([&] {
            for (const TZapytanie& z : zapytania)
                zapytanie(z);
        });
        ms = runda == 0 ? t : std::min(ms, t);
    }
    TPomiarZapytan w;
    w.us = 1000.0 * ms / static_cast<double>(zapytania.size());
    w.alokacji = static_cast<double>(g_alokacje - przed) / static_cast<double>(kRund * zapytania.size());
    w.terminow = static_cast<double>(terminow) / static_cast<double>(zapytania.size());
    return w;
}

// The searches of fields not yet placed, from the queries' moments: per
// field its variants and requirement are chosen and the workstation
// group's list rebuilt (not timed), then a share of the queries runs.
TPomiarZapytan ZmierzOgraniczenia(THarm_RS& wh, const TPolozone& p, const std::vector<TZapytanie>& zapytania,
                                  bool wPrzod)
{
    constexpr std::size_t kPol = 100;
    const THStanowisko& whs = *wh.ListaHStanowisk.front();
    double ms = 0;
    std::size_t alokacji = 0;
    std::size_t znalezionych = 0;
    for (std::size_t k = 0; k < kPol; ++k) {
        const THPole& pole = *p.wolne[k * p.wolne.size() / kPol];
        const TOperacjaTech& op = *pole.wWariantu->wOpTech;
        wh.ListaWybranychWariantow.clear();
        for (const auto& w : op.ListaWariantow)
            wh.ListaWybranychWariantow.push_back(w.get());
        wh.ListaWybranychKompetencji = {op.ListaKompetencji.front().get()};
        BudujListeZajetosci_GrupyStanowisk(wh, &pole);
        const std::size_t od = k * zapytania.size() / kPol;
        const std::size_t ddo = (k + 1) * zapytania.size() / kPol;
        const auto szukaj = [&] {
            for (std::size_t i = od; i < ddo; ++i) {
                const int32_t chwila = zapytania[i].chwila;
                znalezionych += (wPrzod ? WyznaczNajblizszeOgraniczenieDlaHPolaForward(pole, whs, chwila)
                                        : WyznaczNajblizszeOgraniczenieDlaHPolaBackward(pole, whs, chwila))
                                    .has_value();
            }
        };
        szukaj();
        const std::size_t przed = g_alokacje;
        // One reference fits std::function without taking memory.
        ms += Czas([&szukaj] { szukaj(); });
        alokacji += g_alokacje - przed;
    }
    TPomiarZapytan w;
    w.us = 1000.0 * ms / static_cast<double>(zapytania.size());
    w.alokacji = static_cast<double>(alokacji) / static_cast<double>(zapytania.size());
    w.terminow = static_cast<double>(znalezionych) / static_cast<double>(2 * zapytania.size());
    return w;
}

void Wiersz(const char* nazwa, int32_t skala, std::size_t pol, std::size_t wpisow, const TPomiarZapytan& w,
            double bazowy)
{
    std::printf("%-22s %2dx %8zu %9zu %10.3f %9.2f %8.1f   (%.2fx the 1x time)\n", nazwa, skala, pol, wpisow, w.us,
                w.alokacji, w.terminow, w.us / bazowy);
}

void Skala(int32_t skala, double (&bazowe)[4])
{
    ZbudujProgram(*ProgramProdukcji(), *SystemProdukcyjny(), 1000 * skala + 50);
    THistoriaRS& historia = *HistoriaRS();
    historia.HistoriaZmianHarmonogramu.push_back(historia.UtworzHarmonogramRS(nullptr));
    THarm_RS& wh = *historia.HistoriaZmianHarmonogramu.back();
    const TPolozone polozone = Rozstaw(wh);
    BudujListyZajetosciZasobow_i_Grup(wh);
    std::size_t wpisow = 0;
    for (const auto& whs : wh.ListaHStanowisk)
        wpisow += whs->ListaZajetosci.size();

    const std::vector<TZapytanie> zapytania = Zapytania(wh, polozone);
    TListaTerminow lista;
    const TPomiarZapytan naprzod = Zmierz(zapytania, [&](const TZapytanie& z) {
        lista.clear();
        WyznaczSameTerminyDostepnosci_wPrzedziale_dlaOperacji_Forward(*z.zasob, lista, *z.pole, z.chwila, kMaxInt,
                                                                      z.pole->tTrwania(false), 10, 1, 0);
        return lista.size();
    });
    const TPomiarZapytan wstecz = Zmierz(zapytania, [&](const TZapytanie& z) {
        lista.clear();
        WyznaczSameTerminyDostepnosci_wPrzedziale_dlaOperacji_Backward(*z.zasob, lista, *z.pole, 0, z.chwila,
                                                                       z.pole->tTrwania(false), 10, 1);
        return lista.size();
    });
    const TPomiarZapytan ogrNaprzod = ZmierzOgraniczenia(wh, polozone, zapytania, true);
    const TPomiarZapytan ogrWstecz = ZmierzOgraniczenia(wh, polozone, zapytania, false);
    if (skala == 1) {
        bazowe[0] = naprzod.us;
        bazowe[1] = wstecz.us;
        bazowe[2] = ogrNaprzod.us;
        bazowe[3] = ogrWstecz.us;
    }
    const std::size_t n = polozone.pola.size();
    Wiersz("windows forward", skala, n, wpisow / kStanowisk, naprzod, bazowe[0]);
    Wiersz("windows backward", skala, n, wpisow / kStanowisk, wstecz, bazowe[1]);
    Wiersz("constraint forward", skala, n, wpisow / kStanowisk, ogrNaprzod, bazowe[2]);
    Wiersz("constraint backward", skala, n, wpisow / kStanowisk, ogrWstecz, bazowe[3]);
    historia.Czyszczenie();
}

} // namespace

int main()
{
    UtworzO_S();
    O_S->KonstruktoryRPX();
    O_S->UstawieniaINI.UseCalendars = true;
    O_S->UstawieniaINI.UseHRPlanning = true;
    O_S->UstawieniaINI.UseSetupTimes = true;
    O_S->UstawieniaINI.NiezgodnoscPokryciaTerminowWGrupachZasobow = 3;
    RandSeed = 1;
    ZbudujSystem(*SystemProdukcyjny());
    std::printf("%d queries from random moments; lists rebuilt from the placed fields\n", kZapytan);
    std::printf("%-22s %3s %8s %9s %10s %9s %8s\n", "query", "", "fields", "entries", "us/query", "allocs",
                "result");
    double bazowe[4] = {1, 1, 1, 1};
    for (int32_t skala : {1, 2, 4})
        Skala(skala, bazowe);
    ZwolnijO_S();
    return 0;
}
