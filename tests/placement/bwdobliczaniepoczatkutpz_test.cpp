#include "placement/bwdobliczaniepoczatkutpz.h"

#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "schedule/wyszukiwanie.h"
#include "support/mapafwdfixture.h"

namespace zorv::test {
namespace {

class PoczatekTpz : public MapaTpzTest {
protected:
    // The work this placement laid in group g, starting at poczatekOp: as
    // the work computation leaves the group.
    static void Praca(TPTGrupy& g, int32_t poczatekOp, int32_t tj)
    {
        g.PoczatekOp = poczatekOp;
        g.tj_BiezacyZuzyty = tj;
        g.tj_BiezacyZuzytyR = tj;
        g.tj_ZuzytyR = tj;
    }

    // Lays the set-up below the start of work poczatekTj, above od, the work
    // ending at koniec; no free capacity may end below 0.
    std::optional<int32_t> Oblicz(int32_t od, int32_t koniec, int32_t poczatekTj)
    {
        Gotowa();
        const auto poczatek =
            BWD_ObliczaniePoczatkuTpz(wh_, od, liczba_, *pole_, OperacjaTechHPola(*pole_), koniec, poczatekTj);
        EXPECT_EQ(UjemneWolne(), QString());
        return poczatek;
    }

    THPracownik* Pracownik(THGrupaKompetencji* gr) const { return gr->ListaHPracownikow.front(); }

    // The set-up count; a value no call writes until it does.
    int32_t liczba_ = -1;
};

TEST_F(PoczatekTpz, SetUpEndsAtTheStartOfWorkAndSplitsTheFreeSlot)
{
    Pole(30);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10, 30);
    EXPECT_EQ(Oblicz(0, 250, 200), 170);
    EXPECT_EQ(Typy(Kandydat(0, 0)), "100-170:0 170-200:2");
    EXPECT_EQ(OpisTerminow(Kandydat(0, 0).ListaPokryciaTerminow), "100-170:1/1/0 170-200:1/0/1");
    EXPECT_EQ(Grupa0().PoczatekTpz, 170);
    EXPECT_EQ(Grupa0().tpz_Zuzyty, 30);
    EXPECT_EQ(liczba_, 30);
}

// Both units carry the whole set-up at once, and the group counts it once.
// Where the second one is not free ([190, 200)) the sum slot is dropped.
TEST_F(PoczatekTpz, WithTwoUnitsEachCarriesTheSetUpAndItCountsOnce)
{
    Pole(30, 2, 2);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}, {ws_[1], "100-190"}}, 10, 30);
    EXPECT_EQ(Oblicz(0, 250, 200), 160);
    EXPECT_EQ(Typy(Kandydat(0, 0)), "100-160:0 160-190:2");
    EXPECT_EQ(Typy(Kandydat(0, 1)), "100-160:0 160-190:2");
    EXPECT_EQ(Grupa0().tpz_Zuzyty, 30);
    EXPECT_EQ(liczba_, 30);
}

// The second workstation is free only low down: where the first alone could
// take the set-up, the sum slot is dropped from both, every group computed
// again, until both are free together.
TEST_F(PoczatekTpz, ASumSlotBelowTheMinimumIsDroppedAndTheGroupsComputedAgain)
{
    Pole(30, 2, 2);
    GrupaMapy(nullptr, {{ws_[0], "0-50 100-200"}, {ws_[1], "0-50"}}, 10, 30);
    EXPECT_EQ(Oblicz(0, 250, 200), 20);
    EXPECT_EQ(Typy(Kandydat(0, 0)), "0-20:0 20-50:2");
    EXPECT_EQ(Typy(Kandydat(0, 1)), "0-20:0 20-50:2");
    EXPECT_EQ(liczba_, 30);
}

// The workers, with more set-up, start it earlier: the workstation group is
// settled first at its later start.
TEST_F(PoczatekTpz, GroupsMeetAtTheStartOfWorkAndTheEarlierStartIsReturned)
{
    THGrupaKompetencji* gr = Grupa(1);
    Pole(30, 1, 1, {{gr, 1, 1}});
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10, 30);
    GrupaMapy(gr, {{Pracownik(gr), "100-200"}}, 10, 50);
    EXPECT_EQ(Oblicz(0, 250, 200), 150);
    EXPECT_EQ(Typy(Kandydat(0, 0)), "100-170:0 170-200:2");
    EXPECT_EQ(Typy(Kandydat(1, 0)), "100-150:0 150-170:2 170-200:2");
    // The last group with more set-up and no less left counts.
    EXPECT_EQ(liczba_, 50);
}

TEST_F(PoczatekTpz, TheLeadingGroupsStartIsReturnedAndTheLargestSetUpCounts)
{
    THGrupaKompetencji* gr = Grupa(1);
    TOperacjaTech& wo = Pole(30, 1, 1, {{gr, 1, 1}});
    wo.WirtaLonId_GrupaWiodaca = 7;
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10, 30).Id_Zewnetrzny = 7;
    GrupaMapy(gr, {{Pracownik(gr), "100-200"}}, 10, 50);
    EXPECT_EQ(Oblicz(0, 250, 200), 170);
    // Nothing is clipped to the leading group's start.
    EXPECT_EQ(Typy(Kandydat(1, 0)), "100-150:0 150-200:2");
    EXPECT_EQ(liczba_, 50);
}

// Apart, each group lays its set-up below its own start of work: the
// workstation's work starts at 200, the workers' at 180.
TEST_F(PoczatekTpz, ApartEachGroupsSetUpEndsAtItsOwnStartOfWork)
{
    THGrupaKompetencji* gr = Grupa(1);
    Pole(30, 1, 1, {{gr, 1, 1, 10}}).OpcjaTpzBWD = 2;
    Praca(GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10, 30), 200, 10);
    Praca(GrupaMapy(gr, {{Pracownik(gr), "100-180"}}, 10, 20), 180, 10);
    EXPECT_EQ(Oblicz(0, 250, 180), 160);
    EXPECT_EQ(Typy(Kandydat(0, 0)), "100-170:0 170-200:2");
    EXPECT_EQ(Typy(Kandydat(1, 0)), "100-160:0 160-180:2");
    EXPECT_EQ(liczba_, 30);
}

struct PrzypadekOsobno {
    const char* nazwa;
    // The workers' work in this placement, and the work they used.
    int32_t tj;
    int32_t tjZuzyty;
    const char* typy;
};

class TpzOsobno : public PoczatekTpz, public ::testing::WithParamInterface<PrzypadekOsobno> {};

// Apart, workers that got no work in this placement lay their set-up below
// the end of work; workers with work left lay none now.
TEST_P(TpzOsobno, TheWorkersSetUpFollowsTheirWork)
{
    const PrzypadekOsobno& p = GetParam();
    THGrupaKompetencji* gr = Grupa(1);
    Pole(30, 1, 1, {{gr, 1, 1, 10}}).OpcjaTpzBWD = 2;
    Praca(GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10, 30), 200, 10);
    TPTGrupy& g = GrupaMapy(gr, {{Pracownik(gr), "100-250"}}, 10, 20);
    Praca(g, 200, p.tj);
    g.tj_ZuzytyR = p.tjZuzyty;
    ASSERT_TRUE(Oblicz(0, 250, 200).has_value());
    EXPECT_EQ(Typy(Kandydat(1, 0)), p.typy);
}

INSTANTIATE_TEST_SUITE_P(, TpzOsobno,
                         ::testing::Values(PrzypadekOsobno{"BezPracy", 0, 10, "100-230:0 230-250:2"},
                                           PrzypadekOsobno{"ZPozostalaPraca", 5, 5, "100-250:0"}),
                         [](const auto& info) { return info.param.nazwa; });

TEST_F(PoczatekTpz, NothingToLayStartsAtTheStartOfWorkAndLeavesTheMap)
{
    Pole(0);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10, 0);
    EXPECT_EQ(Oblicz(0, 250, 200), 200);
    EXPECT_EQ(liczba_, 0);
    EXPECT_EQ(Typy(Kandydat(0, 0)), "100-200:0");
}

TEST_F(PoczatekTpz, NoPassSettlingEveryGroupFailsInsteadOfDroppingTheSetUp)
{
    Pole(30, 2, 2);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10, 30);
    EXPECT_EQ(Oblicz(0, 250, 200), std::nullopt);
    EXPECT_EQ(liczba_, -1);
}

} // namespace
} // namespace zorv::test
