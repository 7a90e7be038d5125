/*
 * Checks finished schedules directly from their fields and booked slots, and drives the algorithms
 * that make them. KazdaRegulaPlanujePoprawnie prepares the model, leaves the priority rules as the
 * active algorithms and hands each result to the checks through ZKazdymAlgorytmem. That function
 * works on the global algorithm base and schedule history, so it empties the history's temporary
 * list between algorithms. The callers need O_S and the programme to exist beforehand.
 */
#include "support/sprawdzeniaharmonogramu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "generation/regulypriorytetowe.h"
#include "generation/tbazaalgorytmow.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "schedule/tharm_rs.h"
#include "model/toperacjazlec.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "schedule/tuzupelnieniehpola.h"

namespace zorv::test {

namespace {

// Sweeps over the booked slots as +1 at a start and -1 at an end, and holds the running sum
// against the capacity. With capacity 1, slots 0-5 and 5-8 give the sums 1, 0, 1, 0 and pass;
// slots 0-5 and 4-8 reach 2 at moment 4 and fail.
void NieWiecejNizPojemnosc(const THZasob& zasob, int32_t pojemnosc)
{
    std::vector<std::pair<int32_t, int32_t>> zmiany;
    for (const auto& wuz : zasob.ListaUzupelnienHPol) {
        // Complements without a field, or whose field is a break, take no unit here.
        if (!wuz->whPole || wuz->whPole->JestPrzerwa())
            continue;
        for (const TTermin* t : wuz->ListaZajmowanychTerminow)
            if ((t->Typ == 1 || t->Typ == 2) && t->Trozp < t->Tzak) {
                zmiany.emplace_back(t->Trozp, 1);
                zmiany.emplace_back(t->Tzak, -1);
            }
    }
    // At one moment the ends go before the starts.
    std::sort(zmiany.begin(), zmiany.end());
    int32_t zajete = 0;
    for (const auto& [chwila, zmiana] : zmiany) {
        zajete += zmiana;
        // The fatal assertion leaves this helper at the first excess; the caller goes on with the
        // next resource.
        ASSERT_LE(zajete, pojemnosc) << zasob.Id.toStdString() << " at " << chwila;
    }
}

} // namespace

void KazdePoleUstawione(const THarm_RS& wh)
{
    int32_t nieustawione = 0;
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            nieustawione += static_cast<int32_t>(
                std::count_if(hp->ListaHPol.begin(), hp->ListaHPol.end(), [](const auto& p) { return !p->Ustawione; }));
    EXPECT_EQ(nieustawione, 0) << "fields left unplaced";
}

// Keeps two ends while walking a process: the latest end of the finished operations and that of
// the current one. If one operation's fields end at 4 and 6, the next operation's fields must
// start at 6 or later. Fields of the same operation are not held against each other, so they may
// run in parallel.
void NicPrzedPoprzednikami(const THarm_RS& wh)
{
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow) {
            int32_t koniecPoprzednich = 0;
            int32_t koniecBiezacej = 0;
            const TOperacjaZlec* biezaca = nullptr;
            for (const auto& pole : hp->ListaHPol) {
                if (pole->wOperacjiZ != biezaca) {
                    // On a change of operation the current end joins the earlier ones; the maximum
                    // keeps a late end even when a later operation finishes sooner.
                    koniecPoprzednich = std::max(koniecPoprzednich, koniecBiezacej);
                    biezaca = pole->wOperacjiZ;
                }
                EXPECT_GE(pole->tRozp(), koniecPoprzednich)
                    << "a field of order " << (hz->wZleceniaP ? hz->wZleceniaP->Id : QString()).toStdString()
                    << " starts before its predecessors end";
                koniecBiezacej = std::max(koniecBiezacej, pole->tZak);
            }
        }
}

void NieWiecejNizPojemnosci(const THarm_RS& wh)
{
    // A resource with no model object behind it has no capacity to compare with and is passed
    // over.
    for (const auto& whs : wh.ListaHStanowisk)
        if (whs->wStanowiska)
            NieWiecejNizPojemnosc(*whs, whs->wStanowiska->Pojemnosc);
    for (const auto& whp : wh.ListaHPracownikow)
        if (whp->wPracownika)
            NieWiecejNizPojemnosc(*whp, whp->wPracownika->Pojemnosc);
}

void TylkoRegulyPriorytetowe()
{
    Ustawienia_INI& u = O_S->UstawieniaINI;
    // The switches are pointers to members of the settings, so a rule added to that list is
    // switched on here as well.
    for (bool Ustawienia_INI::*p : PrzelacznikiRegul())
        u.*p = true;
    u.Algorithm_Random = false;
    u.Algorithm_Mrowkowy = false;
    O_S->UstawieniaINI_YV.Algorithm_YV = false;
}

std::size_t ZKazdymAlgorytmem(const std::function<void(const QString&, const TListaHarmonogramow&)>& sprawdz)
{
    TBazaAlgorytmow& baza = *BazaAlgorytmow();
    // The list is built from the current settings, so switches must be set before this call.
    baza.TworzenieListyAlgorytmow();
    for (const auto& algorytm : baza.ListaAlgorytmow) {
        TListaHarmonogramow tl;
        // A new schedule for each algorithm keeps one run's placements out of the next.
        std::unique_ptr<THarm_RS> wh = HistoriaRS()->UtworzHarmonogramRS(nullptr);
        algorytm->Harmonogramowanie(wh, tl);
        sprawdz(algorytm->Name, tl);
        HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
    }
    return baza.ListaAlgorytmow.size();
}

void KazdaRegulaPlanujePoprawnieBezPracownikow(const std::function<void(const THarm_RS&)>& dodatkowo)
{
    KazdaRegulaPlanujePoprawnie(false, dodatkowo);
}

void KazdaRegulaPlanujePoprawnie(bool zPracownikami, const std::function<void(const THarm_RS&)>& dodatkowo)
{
    O_S->UstawieniaINI.UseHRPlanning = zPracownikami;
    // These stages work on the model as it stands, so the import must be finished before them.
    ProgramProdukcji()->SprawdzanieZasobow();
    ProgramProdukcji()->WyznMinimalnychWskaznikow();
    BazaKalendarzy()->TworzenieListyPrzerw();
    SystemProdukcyjny()->TworzenieListyPrzerw();
    TylkoRegulyPriorytetowe();
    const std::size_t algorytmow = ZKazdymAlgorytmem([&dodatkowo](const QString& regula, const TListaHarmonogramow& tl) {
        SCOPED_TRACE(regula.toStdString());
        // This leaves just the lambda, so the remaining algorithms still run.
        ASSERT_FALSE(tl.empty());
        for (const auto& wh : tl) {
            EXPECT_TRUE(wh->Poprawny) << wh->Komentarz.toStdString();
            KazdePoleUstawione(*wh);
            if (dodatkowo)
                dodatkowo(*wh);
        }
    });
    // Each switched-on rule must have given one algorithm; a missing or additional one shows up
    // here.
    EXPECT_EQ(algorytmow, PrzelacznikiRegul().size());
}

std::unique_ptr<THarm_RS> ZaplanujRegulaA3()
{
    auto wh = HistoriaRS()->UtworzHarmonogramRS(nullptr);
    A_3 regula;
    TListaHarmonogramow wyniki;
    EXPECT_TRUE(regula.Harmonogramowanie(wh, wyniki));
    HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
    // Gives the first result and ownership of it, or null when the rule produced none.
    return wyniki.empty() ? nullptr : std::move(wyniki.front());
}

} // namespace zorv::test
