/*
 * Checks the sort keys that the placement code writes on the candidates of a group, the order
 * these keys give, and the removal of dropped candidates from the chosen lists. The fixture builds
 * four workstations whose slots, costs, loads and list positions differ just enough to tell the
 * criteria apart. A test picks the setting in O_S, takes a freshly filled group, computes the keys
 * and then either reads them or sorts the group and reads the order back. The setting has to be in
 * place before the keys are computed, and the keys before the sort.
 */
#include "placement/wskaznikidosortowania.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/sortowaniamapy.h"
#include "coverage/tmapaterminow.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "platform/random.h"
#include "schedule/wyszukiwanie.h"
#include "support/mapafixture.h"
#include "support/warsztatfixture.h"

namespace zorv::test {
namespace {

// Four workstations M1..M4, in the system's order, as the candidates of
// one field's workstation group, in that order, with 10 units of work:
//
//   candidate  slots        forward end  backward key  load  cost  W   source position
//   M1         0-10         10           0             0     2     12  2
//   M2         0-10         10           0             30    2     12  1
//   M3         0-10         10           0             10    0     10  3
//   M4         0-5 20-30    25           -20           0     0     10  0
class WskaznikiDoSortowania : public WarsztatTest {
protected:
    void SetUp() override
    {
        WarsztatTest::SetUp();
        // With normalisation off and these weights, W stays a plain sum that can be checked by
        // hand: 1 * 10 units of work + 1 * cost, so 10 + 2 = 12 for M1 and 10 + 0 = 10 for M3.
        auto& ini = O_S->UstawieniaINI;
        ini.WyborWariantu_t = 1;
        ini.WyborWariantu_tpz = 0;
        ini.WyborWariantu_koszt = 1;
        ini.WyborWariantow_Normalizacja = false;
        ws_ = Stanowiska({1, 1, 1, 1});
        pole_ = Zlecenie(1, {{{{ws_[0], 10}, {ws_[1], 10}, {ws_[2], 10}, {ws_[3], 10}}}}).front();
        Obciazenie(*ws_[1], 30);
        Obciazenie(*ws_[2], 10);
    }

    // A field of another order placed on whs for `czas` units of work.
    void Obciazenie(THStanowisko& whs, int32_t czas)
    {
        // The busy time starts at 100, past the last slot set by hand (20-30), so it counts as
        // load without touching the slots under test.
        Umiesc(*Zlecenie(1, {{{{&whs, czas}}}}).front(), whs, {{100, 100 + czas}});
    }

    // Fills a new map on each call, so keys left by an earlier setting cannot leak into the next
    // one. Slots, work and cost are written straight into the candidates instead of being derived
    // from the schedule.
    TPTGrupy& Grupa()
    {
        TPTGrupy* g = UtworzMapeTerminow(wh_)->DodajPTGrupy(nullptr, nullptr, pole_);
        // M4 is the odd one out: forward, 10 units take 0-5 and then 20-25, ending at 25;
        // backward, they fit whole into 20-30 and start at 20.
        const char* terminy[] = {"0-10", "0-10", "0-10", "0-5 20-30"};
        const int32_t koszty[] = {2, 2, 0, 0};
        const int32_t pozycje[] = {2, 1, 3, 0};
        for (std::size_t i = 0; i < ws_.size(); ++i) {
            TPTZasobu* z = g->DodajPTZasobu(ws_[i], nullptr);
            z->ListaPokryciaTerminow = Terminy(terminy[i]);
            z->t_doZrobienia = 10;
            z->koszt = koszty[i];
            z->PozycjaNaliscieZrodlowej = pozycje[i];
        }
        return *g;
    }

    // Names each candidate by its workstation's index in ws_, not by its place in the group, so
    // the names stay comparable after the sort has moved the candidates.
    QStringList Kolejnosc(const TPTGrupy& g) const
    {
        QStringList nazwy;
        for (const auto& z : g.ListaPTZasobow)
            for (std::size_t i = 0; i < ws_.size(); ++i)
                if (z->wHStanowiska == ws_[i])
                    nazwy << QStringLiteral("M%1").arg(i + 1);
        return nazwy;
    }

    std::vector<THStanowisko*> ws_;
    THPole* pole_ = nullptr;
};

TEST_F(WskaznikiDoSortowania, EachSettingOrdersTheWorkstations)
{
    struct Przypadek {
        int32_t sposob;
        bool fwd;
        QStringList kolejnosc;
    };
    // The smaller key goes first, so a criterion that prefers the larger value is negated.
    // Backward, M4 starts at 20 and gets -20, which puts it ahead of the others at 0. With setting
    // 0, M1 and M2 tie on the end and on W = 12, and M2's load of 30 puts it ahead of M1's 0.
    const Przypadek przypadki[] = {
        // Earliest end, then the smaller W, then the busier resource.
        {0, true, {"M3", "M2", "M1", "M4"}},
        {0, false, {"M4", "M3", "M2", "M1"}},
        // The smaller W first.
        {1, true, {"M3", "M4", "M2", "M1"}},
        // Earliest end, then the less loaded resource.
        {3, true, {"M1", "M3", "M2", "M4"}},
        // Earliest end, then the system's order.
        {4, true, {"M1", "M2", "M3", "M4"}},
        {4, false, {"M4", "M1", "M2", "M3"}},
        // Earliest end, then the position in the chosen list.
        {5, true, {"M2", "M1", "M3", "M4"}},
    };
    for (const Przypadek& p : przypadki) {
        O_S->UstawieniaINI.SposobWyboruWariantuOperacji = p.sposob;
        TPTGrupy& g = Grupa();
        if (p.fwd)
            ObliczWskaznikiDoSortowania_StanowiskaFWD(wh_, g);
        else
            ObliczWskaznikiDoSortowania_StanowiskaBWD(wh_, g);
        SortowanieBabelkowePTZasobow(g);
        EXPECT_EQ(Kolejnosc(g), p.kolejnosc) << p.sposob << (p.fwd ? " fwd" : " bwd");
    }
}

TEST_F(WskaznikiDoSortowania, UnderTheGlobalListOnlyBackwardWorkstationsTakeWAsLastKey)
{
    O_S->UstawieniaINI.SposobWyboruWariantuOperacji = 4;
    TPTGrupy& g = Grupa();
    ObliczWskaznikiDoSortowania_StanowiskaFWD(wh_, g);
    // No sort runs in this test, so index 1 stays M2 and the same reference shows the keys of the
    // forward and then of the backward computation.
    const TPTZasobu& m2 = *g.ListaPTZasobow[1];
    EXPECT_EQ(m2.Kr2, 1) << "its place in the system's list";
    EXPECT_EQ(m2.Kr3, -30) << "the load";
    EXPECT_EQ(m2.WDSort3, 0) << "W is not computed";

    ObliczWskaznikiDoSortowania_StanowiskaBWD(wh_, g);
    // Backward, W takes over the third key, 10 + 2 = 12, and the negated load is found in WDSort2
    // instead.
    EXPECT_EQ(m2.Kr3, 12);
    EXPECT_EQ(m2.WDSort2, -30);
}

TEST_F(WskaznikiDoSortowania, RandomKeysRepeatUnderOneSeed)
{
    O_S->UstawieniaINI.SposobWyboruWariantuOperacji = 2;
    // Returns three keys for each of the four candidates, twelve numbers in all, in the group's
    // order. No sort comes in between, so two results can be compared number by number.
    const auto klucze = [&] {
        TPTGrupy& g = Grupa();
        ObliczWskaznikiDoSortowania_StanowiskaFWD(wh_, g);
        std::vector<double> k;
        for (const auto& z : g.ListaPTZasobow) {
            EXPECT_EQ(z->WDSort1, 0) << "no other key is computed";
            k.insert(k.end(), {z->Kr1, z->Kr2, z->Kr3});
        }
        return k;
    };
    RandSeed = 20240101;
    const std::vector<double> pierwsze = klucze();
    // Drawn without setting the seed again, so it carries on the random sequence and has to differ
    // from the first result.
    const std::vector<double> kolejne = klucze();
    RandSeed = 20240101;
    EXPECT_EQ(klucze(), pierwsze);
    EXPECT_NE(kolejne, pierwsze);
    for (const double k : pierwsze) {
        EXPECT_GE(k, 1);
        EXPECT_LE(k, 100);
    }
}

TEST_F(WskaznikiDoSortowania, NothingChangesForOneCandidateOrAnUnknownSetting)
{
    O_S->UstawieniaINI.SposobWyboruWariantuOperacji = 6;
    TPTGrupy& g = Grupa();
    // A marker that no computation would leave behind: M1's forward end is 10 and its backward key
    // 0. Finding 5 afterwards shows that the key was not written.
    g.ListaPTZasobow[0]->Kr1 = 5;
    ObliczWskaznikiDoSortowania_StanowiskaFWD(wh_, g);
    EXPECT_EQ(g.ListaPTZasobow[0]->Kr1, 5);
    EXPECT_EQ(g.ListaPTZasobow[0]->WDSort1, 0);

    O_S->UstawieniaINI.SposobWyboruWariantuOperacji = 0;
    TPTZasobu* jedyny = g.ListaPTZasobow[0].get();
    // Removes from the back, so the indexes still to be visited do not shift and the first
    // candidate, held in jedyny, is the one that remains.
    for (std::size_t i = g.ListaPTZasobow.size(); i > 1; --i) {
        TPTZasobu* z = g.ListaPTZasobow[i - 1].get();
        g.UsunPTzasob(z);
    }
    ObliczWskaznikiDoSortowania_StanowiskaBWD(wh_, g);
    EXPECT_EQ(jedyny->Kr1, 5);
    EXPECT_EQ(jedyny->WDSort1, 0);
}

TEST_F(WskaznikiDoSortowania, WorkersRankByTheSystemsListOfWorkers)
{
    O_S->UstawieniaINI.SposobWyboruWariantuOperacji = 4;
    // The fixture's own Grupa() hides the base class's function of the same name, hence the
    // qualified call.
    THGrupaKompetencji* grupa = WarsztatTest::Grupa(2);
    TPTGrupy* g = UtworzMapeTerminow(wh_)->DodajPTGrupy(grupa, nullptr, pole_);
    // The workers are added in reverse, so the group's order contradicts the list of workers. As
    // both have the same slot 0-50, their place in that list has to decide, and the sort must swap
    // them.
    for (auto it = grupa->ListaHPracownikow.rbegin(); it != grupa->ListaHPracownikow.rend(); ++it) {
        TPTZasobu* z = g->DodajPTZasobu(nullptr, *it);
        z->ListaPokryciaTerminow = Terminy("0-50");
        z->t_doZrobienia = 10;
    }
    Umiesc(*pole_, *grupa->ListaHPracownikow[0], {{100, 140}}, grupa);
    ObliczWskaznikiDoSortowania_PracownicyBWD(wh_, *g);
    EXPECT_EQ(g->ListaPTZasobow[0]->Kr2, 1);
    EXPECT_EQ(g->ListaPTZasobow[1]->Kr3, -40) << "the first worker's load, negated";
    SortowanieBabelkowePTZasobow(*g);
    EXPECT_EQ(g->ListaPTZasobow[0]->whPracownika, grupa->ListaHPracownikow[0]);
}

TEST_F(WskaznikiDoSortowania, DroppedCandidatesLeaveTheChosenLists)
{
    TOperacjaTech* op = OperacjaTechHPola(*pole_);
    TWariantOperacji* w1 = op->ListaWariantow[0].get();
    TWariantOperacji* w2 = op->ListaWariantow[1].get();
    // w1 stands in the list twice to show that one call takes out a single entry: {w1, w2, w1}
    // becomes {w2, w1}.
    wh_.ListaWybranychWariantow = {w1, w2, w1};
    TPTGrupy& g = Grupa();
    UsunZListWybranychPoPrzydziale(wh_, op, g, *g.ListaPTZasobow[0], false, false);
    EXPECT_EQ(wh_.ListaWybranychWariantow.size(), 3u);
    UsunZListWybranychPoPrzydziale(wh_, op, g, *g.ListaPTZasobow[0], false, true);
    EXPECT_EQ(wh_.ListaWybranychWariantow, (std::vector<TWariantOperacji*>{w2, w1})) << "the first one only";
    UsunZListWybranychPoPrzydziale(wh_, op, g, *g.ListaPTZasobow[2], true, false);
    EXPECT_EQ(wh_.ListaWybranychWariantow.size(), 2u) << "a variant not chosen";

    THGrupaKompetencji* grupa = WarsztatTest::Grupa(2);
    TPTGrupy* gk = wh_.MapaTerminow->DodajPTGrupy(grupa, nullptr, pole_);
    TPTZasobu* p1 = gk->DodajPTZasobu(nullptr, grupa->ListaHPracownikow[0]);
    UsunZListWybranychPoPrzydziale(wh_, op, *gk, *p1, true, true);
    EXPECT_EQ(grupa->ListaWybranychHPracownikow, (std::vector<THPracownik*>{grupa->ListaHPracownikow[1]}));
    // The worker is already gone from the list, so repeating the call must leave the other one in
    // place.
    UsunZListWybranychPoPrzydziale(wh_, op, *gk, *p1, true, true);
    EXPECT_EQ(grupa->ListaWybranychHPracownikow.size(), 1u);
}

} // namespace
} // namespace zorv::test
