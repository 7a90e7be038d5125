/*
 * Checks the measures computed over a schedule map: sort keys for resources, spare capacity,
 * maxima of remaining work, and coverage merged from resources into groups and from groups into
 * the map. The first and third tests feed small tables of slot strings straight to a bare resource
 * or group. The others build on MapaTest, whose Mapa() turns nested lists into a map that the test
 * then alters through references before calling the measure. Results land in fields of the object
 * passed in, so the checks mostly read those back, and later steps in a test depend on what
 * earlier ones left there.
 */
#include "coverage/miarymapy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/obslugaT.h"
#include "coverage/pokryciezbiorcze.h"
#include "support/mapafixture.h"

namespace zorv::test {
namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

TEST(Wskaznik1, EndForwardAndMinusStartBackward)
{
    // klucz is the key expected in WDSort1: the finish going forward, the negated start going
    // backward. One ascending order therefore prefers the earliest finish or the latest start.
    struct Przypadek {
        const char* terminy;
        int32_t czas;
        bool fwd;
        int32_t klucz;
    };
    // Forward, 15 units take 10 from 0-10 and 5 from 20-30, ending at 25. Backward, they take
    // 20-30 whole, then 5-10, so the start 5 becomes -5. For 25 units the slots are 5 short, and
    // the shortfall extends past the outer edge: 30 + 5 = 35. No slots gives the largest key, and
    // a finish that would overflow is held there too.
    const Przypadek przypadki[] = {
        {"0-10 20-30", 15, true, 25},
        {"0-10 20-30", 15, false, -5},
        {"0-10 20-30", 25, true, 35},
        // The start would be -5: a candidate that cannot hold the work
        // starts at or before 0.
        {"0-10 20-30", 25, false, 5},
        // The start would be 90, positive: it counts as 0.
        {"100-110", 20, false, 0},
        {"", 15, true, kMaxInt},
        {"", 15, false, kMaxInt},
        {"100-110", kMaxInt, true, kMaxInt},
        {"0-10 20-30", 0, true, 0},
        // Slots count with their full length whatever their capacity.
        {"0-10:3 20-30:0", 15, true, 25},
    };
    for (const Przypadek& p : przypadki) {
        TPTZasobu z;
        z.ListaPokryciaTerminow = Terminy(p.terminy);
        ObliczWskaznik1(z, p.czas, p.fwd);
        EXPECT_EQ(z.WDSort1, p.klucz) << p.terminy << " " << p.czas << (p.fwd ? " fwd" : " bwd");
    }
}

class Wskaznik3 : public MapaTest {
protected:
    void SetUp() override
    {
        // The weights are written after the base set-up, so nothing done there can replace them.
        MapaTest::SetUp();
        auto& ini = O_S->UstawieniaINI;
        ini.WyborWariantu_t = 1;
        ini.WyborWariantu_tpz = 0;
        ini.WyborWariantu_koszt = 1;
        z_.wPTGrupy = &g_;
        z_.t_doZrobienia = 5;
        z_.koszt = 2;
        z_.tpz_doZrobienia = 7;
    }

    // Declared before z_, which points to it, so the group outlives the resource.
    TPTGrupy g_;
    TPTZasobu z_;
};

TEST_F(Wskaznik3, WeightedSumPlainOrOverTheGroupMaxima)
{
    // Absolute form: 5 * 1 + 2 * 1 + 7 * 0 = 7.
    ObliczWskaznik3(z_, false);
    EXPECT_DOUBLE_EQ(z_.WDSort3, 7.0) << "work + cost, set-up weighs 0";
    // In the relative form a maximum of 0 makes its term 0 instead of dividing by zero.
    ObliczWskaznik3(z_, true);
    EXPECT_DOUBLE_EQ(z_.WDSort3, 0.0) << "every group maximum 0";

    g_.maxT = 10;
    g_.maxKoszt = 4;
    g_.maxTpz = 14;
    O_S->UstawieniaINI.WyborWariantu_tpz = 2;
    ObliczWskaznik3(z_, true);
    // 5/10 * 1, 2/4 * 1 and 7/14 * 2.
    EXPECT_DOUBLE_EQ(z_.WDSort3, 0.5 + 0.5 + 1.0);
}

TEST_F(Wskaznik3, LargeProductsSaturateInsteadOfTurningNegative)
{
    O_S->UstawieniaINI.WyborWariantu_t = 3;
    // 3 * 1,000,000,000 exceeds the 32-bit maximum of 2,147,483,647, so the product stops at that
    // limit.
    z_.t_doZrobienia = 1'000'000'000;
    z_.koszt = 0;
    ObliczWskaznik3(z_, false);
    EXPECT_DOUBLE_EQ(z_.WDSort3, kMaxInt);
}

TEST(Nadwyzka, LengthWeightedMeanFreeCapacity)
{
    struct Przypadek {
        const char* terminy;
        long double nadwyzka;
    };
    // The first mean is (10 * 2 + 30 * 1) / 40 = 1.25, a slot without a stated capacity counting
    // as 1. With no total length there is nothing to divide by, and -1 marks that apart from a
    // real mean of 0.
    const Przypadek przypadki[] = {
        {"0-10:2 10-40", 1.25L},
        {"", -1},
        {"5-5:3", -1},
        {"0-10:4/0/4", 0},
    };
    for (const Przypadek& p : przypadki) {
        TPTGrupy g;
        g.ListaPokryciaTerminow = Terminy(p.terminy);
        EXPECT_DOUBLE_EQ(static_cast<double>(WyznaczNadwyzkePonadWymaganaPojemnosc(g)),
                         static_cast<double>(p.nadwyzka))
            << p.terminy;
        EXPECT_EQ(g.Nadwyzka, WyznaczNadwyzkePonadWymaganaPojemnosc(g)) << "stored as well";
    }
}

using MiaryMapy = MapaTest;

TEST_F(MiaryMapy, MaximaRunAndNeverFall)
{
    TMapaTerminow& mapa = Mapa({{"", {{"M1", ""}, {"M2", ""}}}, {"GrPr1", {{"Pr1", ""}}}});
    TPTGrupy& stanowiska = *mapa.ListaPTGrup[0];
    stanowiska.ListaPTZasobow[0]->t_doZrobienia = 30;
    stanowiska.ListaPTZasobow[1]->t_doZrobienia = 50;
    stanowiska.ListaPTZasobow[1]->t_doZrobieniaR = 49.5;
    stanowiska.ListaPTZasobow[0]->tpz_doZrobienia = 8;
    // Higher than Pr1's own work, to show that a group's maximum is raised from its present value,
    // not reset.
    mapa.ListaPTGrup[1]->maxT = 70;
    mapa.maxTpz = 99;

    Wyznacz_MaxT_i_MaxTpz_wPTGrupach(mapa);
    EXPECT_EQ(stanowiska.maxT, 50);
    EXPECT_DOUBLE_EQ(stanowiska.maxTR, 49.5);
    EXPECT_EQ(mapa.ListaPTGrup[1]->maxT, 70) << "a value set before stays";
    EXPECT_EQ(mapa.maxTj, 70);
    EXPECT_DOUBLE_EQ(mapa.maxTjR, 49.5);
    EXPECT_EQ(mapa.maxTpz, 8) << "the map's maxima start again from 0";

    stanowiska.ListaPTZasobow[1]->t_doZrobienia = 10;
    // The resources now hold 30 and 10, yet the stored 50 stays.
    EXPECT_EQ(ObliczMaxT(stanowiska), 50);
}

TEST_F(MiaryMapy, FollowerTakesTheLeadingGroupsProgress)
{
    TMapaTerminow& mapa = Mapa({{"", {{"M1", ""}}}, {"GrPr1", {{"Pr1", ""}, {"Pr2", ""}}}});
    TPTGrupy& wiodaca = *mapa.ListaPTGrup[0];
    TPTGrupy& grupa = *mapa.ListaPTGrup[1];
    wiodaca.tpz_Zuzyty = 4;
    wiodaca.tj_Zuzyty = 12;
    wiodaca.tj_ZuzytyR = 11.5;
    wiodaca.maxT = 40;
    wiodaca.maxTR = 39.5;
    wiodaca.maxTpz = 6;

    KorygujParametryWgGrupyWiodacej(grupa, wiodaca);
    EXPECT_EQ(grupa.tpz_Zuzyty, 4);
    EXPECT_EQ(grupa.tj_Zuzyty, 12);
    EXPECT_DOUBLE_EQ(grupa.tj_ZuzytyR, 11.5);
    EXPECT_EQ(grupa.maxTpz, 6);
    // Each follower resource gets the leader's maximum as its remaining work, whatever it held
    // before.
    for (const auto& z : grupa.ListaPTZasobow) {
        EXPECT_EQ(z->t_doZrobienia, 40);
        EXPECT_DOUBLE_EQ(z->t_doZrobieniaR, 39.5);
    }
}

TEST_F(MiaryMapy, DependentGroupsAndAssignedLoad)
{
    EXPECT_FALSE(WystepujaGrupyZalezne(Mapa({})));
    Zalezna("GrPr1", "M1");
    TMapaTerminow& mapa = Mapa({{"", {{"M1", ""}}}, {"GrPr1", {{"Pr1", ""}}}});
    EXPECT_TRUE(WystepujaGrupyZalezne(mapa));

    TPTGrupy& g = *mapa.ListaPTGrup[0];
    g.tpz_BiezacyZuzyty = 3;
    g.tj_BiezacyZuzyty = kMaxInt;
    EXPECT_EQ(PrzydzieloneObciazenie(g, true, false), 3);
    EXPECT_EQ(PrzydzieloneObciazenie(g, false, true), kMaxInt);
    // 3 + kMaxInt would overflow, so the sum is capped.
    EXPECT_EQ(PrzydzieloneObciazenie(g, true, true), kMaxInt) << "saturates";
    EXPECT_EQ(PrzydzieloneObciazenie(g, false, false), 0);
}

TEST_F(MiaryMapy, MergedCoverageOfGroupsAndMap)
{
    TMapaTerminow& mapa = Mapa({{"", {{"M1", "0-100:2"}}},
                                {"GrPr1", {{"Pr1", "0-10"}, {"Pr2", "5-15"}}},
                                {"GrPr2", {{"Pr3", "50-150"}}}});
    WyznaczZbiorczeListyPokryciaTerminow_wPTGrupach(mapa);
    // Overlapping slots are cut at every edge and their capacities added: both resources cover
    // only 5-10.
    EXPECT_EQ(OpisTerminow(mapa.ListaPTGrup[1]->ListaPokryciaTerminow), "0-5:1/1/0 5-10:2/2/0 10-15:1/1/0");

    EXPECT_EQ(WyznaczZbiorczaMapePokryciaTerminow(mapa), 0) << "[0,15) and [50,150) never meet";
    mapa.ListaPTGrup[1]->Zalezna = true;
    // Without GrPr1, the common time of [0,100) and [50,150) is 50 long.
    EXPECT_EQ(WyznaczZbiorczaMapePokryciaTerminow(mapa), 50) << "a later dependent group limits nothing";
    EXPECT_EQ(OpisTerminow(mapa.ListaPokryciaTerminow), "50-100:1/2/0") << "the scarcest capacity";

    for (const auto& g : mapa.ListaPTGrup)
        g->OK = true;
    EXPECT_EQ(WyznaczZbiorczaMapePokryciaTerminowWGrupachNOK(mapa), 0);
    EXPECT_TRUE(mapa.ListaPokryciaTerminow.empty());
    mapa.ListaPTGrup[0]->OK = false;
    mapa.ListaPTGrup[1]->OK = false;
    // GrPr2 is still OK and so left out; [0,100) and [0,15) share 15.
    EXPECT_EQ(WyznaczZbiorczaMapePokryciaTerminowWGrupachNOK(mapa), 15) << "dependent groups count here";
}

TEST_F(MiaryMapy, UnlimitedGroupNoLongerLimitsTheInterval)
{
    TMapaTerminow& mapa = Mapa({{"", {{"M1", "0-10 20-30"}}}});
    TPTGrupy& g = *mapa.ListaPTGrup[0];
    WyznaczZbiorczaListePokryciaTerminow(g, 0, kMaxInt);
    for (TTermin& t : g.ListaPokryciaTerminow)
        t.Typ = 1;
    // Slots are split at 5 and 25, and the gap 10-20 is filled, so the whole interval becomes
    // unlimited. The pieces outside keep their capacity and Typ.
    LuzujListePokryciaTerminowWPrzedziale(g, 5, 25);
    EXPECT_EQ(OpisTerminow(g.ListaPokryciaTerminow),
              "0-5:1/1/0 5-10:2147483647/2147483647/0 10-20:2147483647/2147483647/0 "
              "20-25:2147483647/2147483647/0 25-30:1/1/0");
    for (const TTermin& t : g.ListaPokryciaTerminow)
        EXPECT_EQ(t.Typ, (t.Trozp >= 5 && t.Tzak <= 25) ? 0 : 1) << t.Trozp;

    // Rebuilding starts from the resources' own slots, so the unlimited stretches vanish and 10-20
    // is a gap again.
    WyznaczZbiorczaListePokryciaTerminow(g, 5, 22);
    EXPECT_EQ(OpisTerminow(g.ListaPokryciaTerminow), "5-10:1/1/0 20-22:1/1/0") << "rebuilt within [od, ddo)";
}

} // namespace
} // namespace zorv::test
