/*
 * Checks where a forward-laid set-up ends and what it leaves in the date map, from one resource up
 * to groups that must agree on an end. A test describes the operation with Pole, adds candidate
 * groups with free slots through GrupaMapy, then runs Oblicz, which lays the set-up into that same
 * map. Expectations read the returned end and the candidates' slots, where type 2 is set-up and
 * type 0 is free time. An empty result means the set-up could not be laid.
 */
#include "placement/fwdobliczaniekoncatpz.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <chrono>
#include <limits>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "schedule/wyszukiwanie.h"
#include "support/mapafwdfixture.h"

namespace zorv::test {
namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// n slots of length 1, one every 2 units from 0.
QString Grzebien1(int32_t n)
{
    // For n = 3 this gives "0-1 2-3 4-5", so k units of set-up need k slots and end at 2k - 1.
    QStringList slowa;
    for (int32_t i = 0; i < n; ++i)
        slowa << QStringLiteral("%1-%2").arg(2 * i).arg(2 * i + 1);
    return slowa.join(u' ');
}

class KoniecTpz : public MapaTpzTest {
protected:
    std::optional<int32_t> Oblicz(int32_t od, int32_t ddo = kMaxInt)
    {
        Gotowa();
        const auto koniec = FWD_ObliczanieKoncaTpz(wh_, *pole_, od, ddo, OperacjaTechHPola(*pole_));
        // A non-fatal check, so the caller still gets the end to compare after a negative free
        // capacity is reported.
        EXPECT_EQ(UjemneWolne(), QString());
        return koniec;
    }

};

TEST_F(KoniecTpz, SetUpSplitsTheFreeSlotAndEndsThere)
{
    Pole(30);
    TPTGrupy& g = GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10, 30);
    EXPECT_EQ(Oblicz(100), 130);
    EXPECT_EQ(Typy(Kandydat(0, 0)), "100-130:2 130-200:0");
    EXPECT_EQ(OpisTerminow(Kandydat(0, 0).ListaPokryciaTerminow), "100-130:1/0/1 130-200:1/1/0");
    EXPECT_EQ(g.KoniecTpz, 130);
    EXPECT_EQ(g.tpz_Zuzyty, 30);
}

TEST_F(KoniecTpz, EveryResourceEngagedCarriesTheWholeSetUpAndTheGroupCountsTheLargest)
{
    Pole(30, 2, 2);
    TPTGrupy& g = GrupaMapy(nullptr, {{ws_[0], "100-200"}, {ws_[1], "100-200"}}, 10, 30);
    // Unequal amounts tell the largest from a sum: the group must count 30, not 50, and this
    // candidate is still occupied up to 130 rather than 120.
    Kandydat(0, 1).tpz_doZrobienia = 20;
    EXPECT_EQ(Oblicz(100), 130);
    EXPECT_EQ(Typy(Kandydat(0, 0)), "100-130:2 130-200:0");
    EXPECT_EQ(Typy(Kandydat(0, 1)), "100-130:2 130-200:0");
    EXPECT_EQ(g.tpz_Zuzyty, 30);
}

TEST_F(KoniecTpz, ASumSlotBelowTheMinimumLeavesTheCandidates)
{
    Pole(30, 2, 2);
    GrupaMapy(nullptr, {{ws_[0], "0-50 100-200"}, {ws_[1], "100-200"}}, 10, 30);
    // The slot 0-50 could hold all 30 units, but only one of the two required units is free there,
    // so the set-up starts at 100.
    EXPECT_EQ(Oblicz(0), 130);
    EXPECT_EQ(Typy(Kandydat(0, 0)), "100-130:2 130-200:0");
    EXPECT_EQ(Typy(Kandydat(0, 1)), "100-130:2 130-200:0");
}

TEST_F(KoniecTpz, GroupsMeetAtTheLaterEndOfSetUp)
{
    THGrupaKompetencji* gr = Grupa(1);
    Pole(30, 1, 1, {{gr, 1, 1}});
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10, 30);
    GrupaMapy(gr, {{gr->ListaHPracownikow.front(), "100-200"}}, 10, 50);
    EXPECT_EQ(Oblicz(100), 150);
    EXPECT_EQ(Typy(Kandydat(0, 0)), "100-130:2 130-200:0");
    // The first group is not stretched to the common end: its 130-150 stays free.
    EXPECT_EQ(Typy(Kandydat(1, 0)), "100-150:2 150-200:0");
}

TEST_F(KoniecTpz, NothingToLayStartsTheWorkAtOnceAndLeavesTheMap)
{
    Pole(0);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10, 0);
    EXPECT_EQ(Oblicz(120), 120);
    EXPECT_EQ(Typy(Kandydat(0, 0)), "100-200:0");
}

TEST_F(KoniecTpz, NoFreeTimeFailsInsteadOfEndingAtZero)
{
    Pole(30);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10, 30);
    EXPECT_EQ(Oblicz(300), std::nullopt);
}

TEST_F(KoniecTpz, SeparateResourcesNeedDistinctResourcesForTheMinimum)
{
    wh_.PrzydzialOsobnychZasobow = true;
    ws_ = Stanowiska({2, 2});
    Pole(30, 2, 2);
    GrupaMapy(nullptr, {{ws_[0], "100-200:2"}}, 10, 30);
    // The single workstation has two free units, yet it counts as one resource against a minimum
    // of two.
    EXPECT_EQ(Oblicz(100), std::nullopt);
}

TEST_F(KoniecTpz, TheLeadingGroupsEndIsReturned)
{
    THGrupaKompetencji* gr = Grupa(1);
    TOperacjaTech& wo = Pole(30, 1, 1, {{gr, 1, 1}});
    wo.WirtaLonId_GrupaWiodaca = 7;
    // The matching 7 makes this the leading group, so its 130 is returned although the workers end
    // at 150.
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10, 30).Id_Zewnetrzny = 7;
    GrupaMapy(gr, {{gr->ListaHPracownikow.front(), "100-200"}}, 10, 50);
    EXPECT_EQ(Oblicz(100), 130);
    // The others keep the set-up they took; nothing is cut at its end.
    EXPECT_EQ(Typy(Kandydat(1, 0)), "100-150:2 150-200:0");
}

// The budget of steps holds a long window: one group still settles, but a
// second group is no longer computed once 400 steps are spent, so the pass
// does not count.
TEST_F(KoniecTpz, ALongWindowStaysWithinTheBudgets)
{
    THGrupaKompetencji* gr = Grupa(1);
    Pole(1000, 1, 1, {{gr, 1, 1}});
    const QString grzebien = Grzebien1(3000);
    GrupaMapy(nullptr, {{ws_[0], grzebien}}, 10, 1000);
    const auto start = std::chrono::steady_clock::now();
    // The 1000th one-unit slot is 1998-1999.
    EXPECT_EQ(Oblicz(0), 1999);
    GrupaMapy(gr, {{gr->ListaHPracownikow.front(), grzebien}}, 10, 1000);
    for (const auto& g : wh_.MapaTerminow->ListaPTGrup)
        g->tpz_Zuzyty = 0;
    // The first run wrote its set-up into these slots, so the full comb is restored, as the used
    // amounts are zeroed above.
    Kandydat(0, 0).ListaPokryciaTerminow = Terminy(grzebien);
    EXPECT_EQ(Oblicz(0), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

} // namespace
} // namespace zorv::test
