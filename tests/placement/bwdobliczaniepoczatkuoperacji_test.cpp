#include "placement/bwdobliczaniepoczatkuoperacji.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "app/obslugaT.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "schedule/thstanowisko.h"
#include "model/toperacjatech.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/wyszukiwanie.h"
#include "support/mapafwdfixture.h"

namespace zorv::test {
namespace {

class PoczatekOperacji : public MapaPracyTest {
protected:
    // Lays the work below ddo, above od; no free capacity may end below 0,
    // and the result's OK is what the call returns.
    bool Oblicz(int32_t od, int32_t ddo)
    {
        Gotowa();
        wynik_.OK = true;
        const bool ok = BWD_ObliczaniePoczatkuOperacji(wh_, wynik_, od, ddo, *pole_, OperacjaTechHPola(*pole_));
        EXPECT_EQ(UjemneWolne(), QString());
        EXPECT_EQ(wynik_.OK, ok);
        return ok;
    }

    THPracownik* Pracownik(THGrupaKompetencji* gr, std::size_t i = 0) const { return gr->ListaHPracownikow.at(i); }

    ResultOf_whpo_tTrwania wynik_;
};

TEST_F(PoczatekOperacji, OneGroupLaysItsWorkBelowTheEndAndSplitsTheSlot)
{
    Pole(10);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10);
    EXPECT_TRUE(Oblicz(0, 200));
    EXPECT_EQ(Praca(Kandydat(0, 0)), "190-200:10");
    EXPECT_EQ(OpisTerminow(Kandydat(0, 0).ListaPokryciaTerminow), "100-190:1/1/0 190-200:1/0/1");
    EXPECT_EQ(Grupa0().PoczatekOp, 190);
    EXPECT_EQ(wynik_.poczatekTj, 190);
    EXPECT_EQ(wynik_.koniec, 200);
    EXPECT_EQ(wynik_.tjZuzyty, 10);
    EXPECT_DOUBLE_EQ(wynik_.tjZuzytyR, 10.0);
}

TEST_F(PoczatekOperacji, GroupsEndingTogetherShareOneStart)
{
    THGrupaKompetencji* gr = Grupa(1);
    Pole(10, 1, 1, {{gr, 1, 1}});
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10);
    GrupaMapy(gr, {{Pracownik(gr), "100-150 160-200"}}, 10);
    EXPECT_TRUE(Oblicz(0, 200));
    EXPECT_EQ(Praca(Kandydat(0, 0)), "190-200:10");
    EXPECT_EQ(Praca(Kandydat(1, 0)), "190-200:10");
    EXPECT_EQ(Grupa0(0).PoczatekOp, 190);
    EXPECT_EQ(Grupa0(1).PoczatekOp, 190);
    EXPECT_EQ(wynik_.poczatekTj, 190);
    EXPECT_EQ(wynik_.koniec, 200);
}

// The workers, with more work, start earlier: the workstation, starting
// later, is settled first, and the workers are computed again without it.
TEST_F(PoczatekOperacji, OfTwoGroupsTheLaterStarterSettlesFirstAndTheEarlierStartIsReported)
{
    THGrupaKompetencji* gr = Grupa(1);
    Pole(10, 1, 1, {{gr, 1, 1, 30}});
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10);
    GrupaMapy(gr, {{Pracownik(gr), "100-200"}}, 30);
    EXPECT_TRUE(Oblicz(0, 200));
    EXPECT_EQ(Praca(Kandydat(0, 0)), "190-200:10");
    EXPECT_EQ(Praca(Kandydat(1, 0)), "170-200:30");
    EXPECT_EQ(Grupa0(0).PoczatekOp, 190);
    EXPECT_EQ(Grupa0(1).PoczatekOp, 170);
    EXPECT_EQ(wynik_.poczatekTj, 170);
    EXPECT_EQ(wynik_.koniec, 200);
}

struct PrzypadekDna {
    const char* nazwa;
    int32_t od;
    bool OK;
    int32_t poczatekTj;
    int32_t tjZuzyty;
};

class DnoOkna : public PoczatekOperacji, public ::testing::WithParamInterface<PrzypadekDna> {};

// Work of 80 in pieces over 50 free units: down to time 0 it does not fit;
// above a lower bound the work laid is reported and the caller decides.
TEST_P(DnoOkna, WorkThatDoesNotFitAboveTimeZeroFails)
{
    const PrzypadekDna& p = GetParam();
    Pole(80).Preemption = true;
    GrupaMapy(nullptr, {{ws_[0], QStringLiteral("%1-%2").arg(p.od).arg(p.od + 50)}}, 80);
    EXPECT_EQ(Oblicz(p.od, p.od + 50), p.OK);
    if (p.OK) {
        EXPECT_EQ(wynik_.poczatekTj, p.poczatekTj);
        EXPECT_EQ(wynik_.tjZuzyty, p.tjZuzyty);
    }
}

INSTANTIATE_TEST_SUITE_P(, DnoOkna,
                         ::testing::Values(PrzypadekDna{"OdZera", 0, false, 0, 0},
                                           PrzypadekDna{"OdOgraniczenia", 60, true, 60, 50}),
                         [](const auto& info) { return info.param.nazwa; });

// Work of 20 in one piece: the free slots of 5 and 10 at the end are too
// short, are dropped one repetition after the other, and the work lies at
// the end of the first long enough.
TEST_F(PoczatekOperacji, WorkInOnePieceWalksDownToAStretchLongEnough)
{
    Pole(20);
    GrupaMapy(nullptr, {{ws_[0], "0-30 50-60 100-105"}}, 20);
    EXPECT_TRUE(Oblicz(0, 200));
    EXPECT_EQ(Praca(Kandydat(0, 0)), "10-30:20");
    EXPECT_EQ(Grupa0().PoczatekOp, 10);
    EXPECT_EQ(wynik_.poczatekTj, 10);
    EXPECT_EQ(wynik_.tjZuzyty, 20);
}

TEST_F(PoczatekOperacji, InPiecesTheWorkTakesTheLatestSlots)
{
    Pole(20).Preemption = true;
    GrupaMapy(nullptr, {{ws_[0], "0-30 50-60 100-105"}}, 20);
    EXPECT_TRUE(Oblicz(0, 200));
    EXPECT_EQ(Praca(Kandydat(0, 0)), "25-30:5 50-60:10 100-105:5");
    EXPECT_EQ(wynik_.poczatekTj, 25);
}

// Pass 0 engages one unit; the pass that reopens the group engages both,
// no lower than pass 0 started, and replaces the result. The field's
// variant is left on the last workstation tried.
TEST_F(PoczatekOperacji, ALaterPassMayEngageUpToTheMaximum)
{
    Pole(10, 1, 2);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}, {ws_[1], "100-200"}}, 10);
    EXPECT_TRUE(Oblicz(0, 200));
    EXPECT_EQ(Praca(NaStanowisku(0)), "190-200:10");
    EXPECT_EQ(Praca(NaStanowisku(1)), "190-200:10");
    EXPECT_EQ(wynik_.poczatekTj, 190);
    EXPECT_EQ(pole_->wWariantu->wStanowiska, NaStanowisku(1).wHStanowiska->wStanowiska);
}

// Work of 7 shared by two units: each is asked for Ceil(7 / 2) = 4 units,
// real 3.5.
TEST_F(PoczatekOperacji, AutoEfficiencySharesTheWork)
{
    O_S->UstawieniaINI.UseCalendars = true;
    TKalendarz* kal = Kalendarz({{0, 1000}});
    ws_ = Stanowiska({1, 1, 1}, kal);
    Pole(7, 2, 2).WydajnoscAuto = true;
    GrupaMapy(nullptr, {{ws_[0], "100-200"}, {ws_[1], "100-200"}, {ws_[2], "100-200"}}, 7);
    EXPECT_TRUE(Oblicz(0, 200));
    EXPECT_EQ(Praca(NaStanowisku(0)), "196-200:3.5");
    EXPECT_EQ(Praca(NaStanowisku(1)), "196-200:3.5");
    EXPECT_EQ(Praca(NaStanowisku(2)), "");
    EXPECT_DOUBLE_EQ(wynik_.tjZuzytyR, 7.0);
}

// The workers follow their workstation: they work where it works.
TEST_F(PoczatekOperacji, ADependentGroupWorksWhereItsWorkstationWorks)
{
    THGrupaKompetencji* gr = Grupa(1, ws_[0]);
    Pole(10, 1, 1, {{gr, 1, 1}});
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10);
    GrupaMapy(gr, {{Pracownik(gr), "100-200"}}, 10);
    EXPECT_TRUE(Oblicz(0, 200));
    EXPECT_EQ(Praca(Kandydat(0, 0)), "190-200:10");
    EXPECT_EQ(Praca(Kandydat(1, 0)), "190-200:10");
    EXPECT_EQ(wynik_.poczatekTj, 190);
}

TEST_F(PoczatekOperacji, ASumSlotBelowTheMinimumLeavesTheCandidates)
{
    Pole(10, 2, 2);
    GrupaMapy(nullptr, {{ws_[0], "0-100 150-200"}, {ws_[1], "0-100"}}, 10);
    EXPECT_TRUE(Oblicz(0, 200));
    EXPECT_EQ(Praca(NaStanowisku(0)), "90-100:10");
    EXPECT_EQ(Praca(NaStanowisku(1)), "90-100:10");
    EXPECT_EQ(wynik_.poczatekTj, 90);
}

// The workers' group is computed first and takes 30 from the end; the
// leading workstation group starts at 190, and every group is clipped to
// that start: the workers' slots below it are free again.
TEST_F(PoczatekOperacji, ALeadingGroupClipsTheOthersToItsStart)
{
    THGrupaKompetencji* gr = Grupa(1);
    TOperacjaTech& wo = Pole(10, 1, 1, {{gr, 1, 1, 30}});
    wo.WirtaLonId_GrupaWiodaca = 7;
    GrupaMapy(gr, {{Pracownik(gr), "100-200"}}, 30);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10).Id_Zewnetrzny = 7;
    EXPECT_TRUE(Oblicz(0, 200));
    EXPECT_EQ(Grupa0(0).PoczatekOp, 190);
    EXPECT_EQ(Grupa0(1).PoczatekOp, 190);
    EXPECT_EQ(OpisTerminow(Kandydat(0, 0).ListaPokryciaTerminow), "100-170:1/1/0 170-190:1/1/0 190-200:1/0/1");
    EXPECT_EQ(wynik_.poczatekTj, 190);
    // With a leading group the work reported is the largest any group
    // received.
    EXPECT_EQ(wynik_.tjZuzyty, 30);
}

// Nothing of a group below the leading group's start: the workers, second,
// lay only what fits above the workstation's start.
TEST_F(PoczatekOperacji, AGroupAfterTheLeadingOneLaysNothingBelowItsStart)
{
    THGrupaKompetencji* gr = Grupa(1);
    TOperacjaTech& wo = Pole(10, 1, 1, {{gr, 1, 1, 30}});
    wo.WirtaLonId_GrupaWiodaca = 7;
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10).Id_Zewnetrzny = 7;
    GrupaMapy(gr, {{Pracownik(gr), "100-200"}}, 30);
    EXPECT_TRUE(Oblicz(0, 200));
    EXPECT_EQ(Praca(Kandydat(1, 0)), "190-200:10");
    EXPECT_EQ(wynik_.poczatekTj, 190);
    EXPECT_EQ(wynik_.tjZuzyty, 10);
}

// Auto efficiency with a minimum of 0: pass 0 asks one unit for the whole
// work (the count divides as 1); the pass that reopens the group shares it
// between two, no lower than pass 0 started.
TEST_F(PoczatekOperacji, AutoEfficiencyWithoutAMinimumDividesByOne)
{
    Pole(10, 0, 2).WydajnoscAuto = true;
    GrupaMapy(nullptr, {{ws_[0], "100-200"}, {ws_[1], "100-200"}}, 10);
    EXPECT_TRUE(Oblicz(0, 200));
    EXPECT_EQ(Praca(NaStanowisku(0)), "195-200:5");
    EXPECT_EQ(Praca(NaStanowisku(1)), "195-200:5");
    EXPECT_EQ(wynik_.poczatekTj, 195);
    EXPECT_DOUBLE_EQ(wynik_.tjZuzytyR, 10.0);
}

// The workers' first candidate has no slot in the sum slot and lays
// nothing there: the start the workstation group found before does not
// pull the workers' start down.
TEST_F(PoczatekOperacji, ACandidateThatLaysNothingMovesNoStart)
{
    THGrupaKompetencji* gr = Grupa(2);
    Pole(50, 1, 1, {{gr, 1, 1, 10}});
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 50);
    GrupaMapy(gr, {{Pracownik(gr, 0), "100-120"}, {Pracownik(gr, 1), "100-200"}}, 10);
    EXPECT_TRUE(Oblicz(0, 200));
    EXPECT_EQ(Praca(Kandydat(1, 1)), "190-200:10");
    EXPECT_EQ(Grupa0(0).PoczatekOp, 150);
    EXPECT_EQ(Grupa0(1).PoczatekOp, 190);
    EXPECT_EQ(wynik_.poczatekTj, 150);
}

TEST_F(PoczatekOperacji, NoPassSettlingEveryGroupFails)
{
    Pole(10, 2, 2);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10);
    EXPECT_FALSE(Oblicz(0, 200));
}

TEST_F(PoczatekOperacji, NoWorkToLayStartsAndEndsAtTheEnd)
{
    Pole(10);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 0);
    EXPECT_TRUE(Oblicz(0, 200));
    EXPECT_EQ(wynik_.poczatekTj, 200);
    EXPECT_EQ(wynik_.koniec, 200);
    EXPECT_EQ(Typy(Kandydat(0, 0)), "100-200:0");
}

TEST_F(PoczatekOperacji, AFailedStepBeforeLeavesTheMapAlone)
{
    Pole(10);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10);
    Gotowa();
    wynik_.OK = false;
    EXPECT_FALSE(BWD_ObliczaniePoczatkuOperacji(wh_, wynik_, 0, 200, *pole_, OperacjaTechHPola(*pole_)));
    EXPECT_EQ(OpisTerminow(Kandydat(0, 0).ListaPokryciaTerminow), "100-200:1/1/0");
}

// Every sum slot is too short for the work in one piece: each repetition
// removes one, and a pass stops after 100 of them.
TEST_F(PoczatekOperacji, RepetitionsStopAtTheirCap)
{
    Pole(10);
    QStringList grzebien;
    for (int32_t i = 0; i < 1000; ++i)
        grzebien << QStringLiteral("%1-%2").arg(20 * i).arg(20 * i + 5);
    GrupaMapy(nullptr, {{ws_[0], grzebien.join(u' ')}}, 10);
    EXPECT_FALSE(Oblicz(0, 20000));
}

} // namespace
} // namespace zorv::test
