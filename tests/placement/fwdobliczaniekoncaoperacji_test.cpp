#include "placement/fwdobliczaniekoncaoperacji.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <limits>

#include "app/obslugaT.h"
#include "coverage/licznikisilnika.h"
#include "model/toperacjatech.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/wyszukiwanie.h"
#include "support/mapafwdfixture.h"

namespace zorv::test {
namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

QString Terminy0(const TPTZasobu& z)
{
    QStringList opis;
    for (const TTermin& t : z.ListaPokryciaTerminow)
        opis << QStringLiteral("%1-%2").arg(t.Trozp).arg(t.Tzak);
    return opis.join(u' ');
}

class KoniecOperacji : public MapaPracyTest {
protected:
    // Lays the work from od; no free capacity may end below 0.
    bool Oblicz(int32_t od, int32_t ddo = kMaxInt)
    {
        Gotowa();
        wynik_.OK = true;
        const bool ok = FWD_ObliczanieKoncaOperacji(wh_, *pole_, wynik_, od, od, ddo, OperacjaTechHPola(*pole_));
        EXPECT_EQ(UjemneWolne(), QString());
        return ok;
    }

    ResultOf_whpo_tTrwania wynik_;
};

TEST_F(KoniecOperacji, OneGroupLaysItsWorkFromTheStartAndSplitsTheSlot)
{
    Pole(10);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10);
    EXPECT_TRUE(Oblicz(100));
    EXPECT_EQ(Praca(Kandydat(0, 0)), "100-110:10");
    EXPECT_EQ(OpisTerminow(Kandydat(0, 0).ListaPokryciaTerminow), "100-110:1/0/1 110-200:1/1/0");
    EXPECT_EQ(Grupa0().KoniecOp, 110);
    EXPECT_EQ(wynik_.tjZuzyty, 10);
    EXPECT_DOUBLE_EQ(wynik_.tjZuzytyR, PracaTypu1(Grupa0()));
}

// Work shared by two units of 7: each is asked for Ceil(7 / 2) = 4 units,
// real 3.5, and the third candidate is not tried once 2 units are engaged.
TEST_F(KoniecOperacji, AutoEfficiencySharesTheWorkAndStopsAtTheMinimum)
{
    O_S->UstawieniaINI.UseCalendars = true;
    TKalendarz* kal = Kalendarz({{0, 1000}});
    ws_ = Stanowiska({1, 1, 1}, kal);
    Pole(7, 2, 2).WydajnoscAuto = true;
    GrupaMapy(nullptr, {{ws_[0], "100-200"}, {ws_[1], "100-200"}, {ws_[2], "100-200"}}, 7);
    EXPECT_TRUE(Oblicz(100));
    EXPECT_EQ(Praca(NaStanowisku(0)), "100-104:3.5");
    EXPECT_EQ(Praca(NaStanowisku(1)), "100-104:3.5");
    EXPECT_EQ(Praca(NaStanowisku(2)), "");
    EXPECT_DOUBLE_EQ(wynik_.tjZuzytyR, 7.0);
    EXPECT_DOUBLE_EQ(PracaTypu1(Grupa0()), 7.0);
}

TEST_F(KoniecOperacji, AResourceWithTwoFreeUnitsEngagesBothByItself)
{
    ws_ = Stanowiska({2, 1});
    Pole(8, 2, 2).WydajnoscAuto = true;
    GrupaMapy(nullptr, {{ws_[0], "100-200:2"}, {ws_[1], "100-200"}}, 8);
    EXPECT_TRUE(Oblicz(100));
    EXPECT_EQ(OpisTerminow(Kandydat(0, 0).ListaPokryciaTerminow), "100-104:2/0/2 104-200:2/2/0");
    EXPECT_EQ(Praca(Kandydat(0, 1)), "");
}

TEST_F(KoniecOperacji, SeparateResourcesNeedDistinctResourcesForTheMinimum)
{
    wh_.PrzydzialOsobnychZasobow = true;
    ws_ = Stanowiska({2, 2});
    Pole(10, 2, 2);
    GrupaMapy(nullptr, {{ws_[0], "100-200:2"}}, 10);
    EXPECT_FALSE(Oblicz(100));

    ZwolnijMapeTerminow(wh_);
    GrupaMapy(nullptr, {{ws_[0], "100-200:2"}, {ws_[1], "100-200:2"}}, 10);
    EXPECT_TRUE(Oblicz(100));
    EXPECT_EQ(OpisTerminow(Kandydat(0, 0).ListaPokryciaTerminow), "100-110:2/1/1 110-200:2/2/0");
    EXPECT_EQ(OpisTerminow(Kandydat(0, 1).ListaPokryciaTerminow), "100-110:2/1/1 110-200:2/2/0");
}

TEST_F(KoniecOperacji, ASumSlotBelowTheMinimumLeavesTheCandidates)
{
    Pole(10, 2, 2);
    GrupaMapy(nullptr, {{ws_[0], "0-50 100-200"}, {ws_[1], "100-200"}}, 10);
    EXPECT_TRUE(Oblicz(0));
    EXPECT_EQ(Terminy0(NaStanowisku(0)), "100-110 110-200");
    EXPECT_EQ(Praca(NaStanowisku(0)), "100-110:10");
    EXPECT_EQ(Praca(NaStanowisku(1)), "100-110:10");
    EXPECT_EQ(wynik_.tjZuzyty, 10);
}

struct PrzypadekCofniec {
    const char* nazwa;
    const char* pierwszy;
    // The sum slots below the minimum that come before the one that holds
    // the work: each takes one repetition back.
    uint64_t cofniete;
};

// A pass repeats once for every sum slot dropped before the work fits in
// which a unit engages, fewer than the minimum, and the engine counts those
// repetitions as taken back.
TEST_F(KoniecOperacji, EverySumSlotBelowTheMinimumTakesOneRepetitionBack)
{
    const PrzypadekCofniec przypadki[] = {
        {"no slot below the minimum", "100-200", 0},
        {"one slot below", "0-50 100-200", 1},
        {"three slots below", "0-10 20-30 40-50 100-200", 3},
        {"slots below after the work ends", "100-200 300-310 400-410", 0},
    };
    Pole(10, 2, 2);
    for (const PrzypadekCofniec& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        ZwolnijMapeTerminow(wh_);
        GrupaMapy(nullptr, {{ws_[0], p.pierwszy}, {ws_[1], "100-200"}}, 10);
        const TLicznikiSilnika przed = LicznikiSilnika();
        EXPECT_TRUE(Oblicz(0));
        EXPECT_EQ(Praca(NaStanowisku(0)), "100-110:10");
        EXPECT_EQ(LicznikiSilnika().CofnietePowtorzenia - przed.CofnietePowtorzenia, p.cofniete);
        EXPECT_EQ(LicznikiSilnika().Powtorzenia - przed.Powtorzenia, p.cofniete + 1);
    }
}

QString Grzebien(int32_t zebow, int32_t od, int32_t dlugosc, const char* dalej)
{
    QStringList terminy;
    for (int32_t i = 0; i < zebow; ++i)
        terminy << QStringLiteral("%1-%2").arg(od + 20 * i).arg(od + 20 * i + dlugosc);
    terminy << QString::fromLatin1(dalej);
    return terminy.join(u' ');
}

struct PrzypadekKrotkich {
    const char* nazwa;
    QString pierwszy;
    QString drugi;
    int32_t Lmin;
    bool ok;
    const char* praca0;
    const char* praca1;
    const char* terminy0;
    int32_t koniec;
    // Repetitions taken back: a run of such gaps goes in one.
    uint64_t cofniete;
};

// Free gaps too short for a whole operation engage no unit and leave the
// candidates; where the work lands, what the candidates keep and where the
// group ends do not depend on how many repetitions that takes. A run of
// them leaves in one repetition, but a pass still gives up where it did
// when each took one: after 100, so 100 such gaps fail the step.
TEST_F(KoniecOperacji, GapsTooShortForTheWorkLeaveAndTheWorkLandsAfterThem)
{
    const PrzypadekKrotkich przypadki[] = {
        {"short gaps of one candidate", "0-5 20-25 40-45 100-200", "", 1, true, "100-110:10", "", "100-110 110-200",
         110, 1},
        {"short gaps of both", "0-5 40-45 100-200", "20-28 60-69 150-200", 1, true, "100-110:10", "",
         "100-110 110-150 150-200", 110, 1},
        {"a gap where one of two engages stops the run", "0-5 20-35 100-200", "0-5 100-200", 2, true, "100-110:10",
         "100-110:10", "100-110 110-200", 110, 2},
        {"98 short gaps", Grzebien(98, 0, 5, "3000-3100"), "", 1, true, "3000-3010:10", "", "3000-3010 3010-3100",
         3010, 1},
        {"99 short gaps", Grzebien(99, 0, 5, "3000-3100"), "", 1, true, "3000-3010:10", "", "3000-3010 3010-3100",
         3010, 1},
        {"100 short gaps", Grzebien(100, 0, 5, "3000-3100"), "", 1, false, "", "", "", 0, 2},
        {"150 short gaps, beyond the cap", Grzebien(150, 0, 5, "3000-3100"), "", 1, false, "", "", "", 0, 2},
    };
    for (const PrzypadekKrotkich& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Pole(10, p.Lmin, p.Lmin);
        ZwolnijMapeTerminow(wh_);
        if (p.drugi.isEmpty())
            GrupaMapy(nullptr, {{ws_[0], p.pierwszy}}, 10);
        else
            GrupaMapy(nullptr, {{ws_[0], p.pierwszy}, {ws_[1], p.drugi}}, 10);
        const uint64_t cofnietePrzed = LicznikiSilnika().CofnietePowtorzenia;
        EXPECT_EQ(Oblicz(0), p.ok);
        EXPECT_EQ(LicznikiSilnika().CofnietePowtorzenia - cofnietePrzed, p.cofniete);
        EXPECT_EQ(Praca(NaStanowisku(0)), p.praca0);
        if (!p.drugi.isEmpty()) {
            EXPECT_EQ(Praca(NaStanowisku(1)), p.praca1);
        }
        EXPECT_EQ(Terminy0(NaStanowisku(0)), p.terminy0);
        EXPECT_EQ(Grupa0().KoniecOp, p.koniec);
        EXPECT_EQ(wynik_.tjZuzyty, p.ok ? 10 : 0);
    }
}

TEST_F(KoniecOperacji, AWholeOperationTakesOnlySlotsLongEnough)
{
    Pole(10);
    GrupaMapy(nullptr, {{ws_[0], "100-105 110-200"}}, 10);
    EXPECT_TRUE(Oblicz(100));
    EXPECT_EQ(Praca(Kandydat(0, 0)), "110-120:10");

    ZwolnijMapeTerminow(wh_);
    OperacjaTechHPola(*pole_)->Preemption = true;
    GrupaMapy(nullptr, {{ws_[0], "100-105 110-200"}}, 10);
    EXPECT_TRUE(Oblicz(100));
    EXPECT_EQ(Praca(Kandydat(0, 0)), "100-105:5 110-115:5");
    EXPECT_EQ(Grupa0().KoniecOp, 115);
}

// Pass 0 engages one unit; the pass that reopens the group engages up to
// two and, settling every group again, replaces the result.
TEST_F(KoniecOperacji, ALaterPassMayEngageUpToTheMaximum)
{
    Pole(10, 1, 2);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}, {ws_[1], "100-200"}}, 10);
    EXPECT_TRUE(Oblicz(100));
    EXPECT_EQ(Praca(Kandydat(0, 0)), "100-110:10");
    EXPECT_EQ(Praca(Kandydat(0, 1)), "100-110:10");
    EXPECT_EQ(Grupa0().KoniecOp, 110);
}

TEST_F(KoniecOperacji, GroupsWorkAtTheSameTime)
{
    THGrupaKompetencji* gr = Grupa(1);
    Pole(10, 1, 1, {{gr, 1, 1}});
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10);
    GrupaMapy(gr, {{gr->ListaHPracownikow.front(), "100-150 160-200"}}, 10);
    EXPECT_TRUE(Oblicz(100));
    EXPECT_EQ(Praca(Kandydat(0, 0)), "100-110:10");
    EXPECT_EQ(Praca(Kandydat(1, 0)), "100-110:10");
    EXPECT_EQ(Grupa0(0).KoniecOp, 110);
    EXPECT_EQ(Grupa0(1).KoniecOp, 110);
}

// The leading group shares its work between two workstations and ends at
// 110; the worker, asked for the whole work, stops there too.
TEST_F(KoniecOperacji, ALeadingGroupCutsTheOthers)
{
    THGrupaKompetencji* gr = Grupa(1);
    TOperacjaTech& wo = Pole(20, 2, 2, {{gr, 1, 1}});
    wo.WydajnoscAuto = true;
    wo.WirtaLonId_GrupaWiodaca = 7;
    GrupaMapy(nullptr, {{ws_[0], "100-200"}, {ws_[1], "100-200"}}, 20).Id_Zewnetrzny = 7;
    GrupaMapy(gr, {{gr->ListaHPracownikow.front(), "100-200"}}, 20);
    EXPECT_TRUE(Oblicz(100));
    EXPECT_EQ(Grupa0(0).KoniecOp, 110);
    EXPECT_EQ(Grupa0(1).KoniecOp, 110);
    EXPECT_EQ(Praca(Kandydat(1, 0)), "100-110:10");
    EXPECT_EQ(wynik_.tjZuzyty, 20);
}

TEST_F(KoniecOperacji, NoFreeTimeFails)
{
    Pole(10);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10);
    EXPECT_FALSE(Oblicz(300));
}

// Every sum slot is below the minimum: each repetition removes one, and a
// pass stops after 100 of them.
TEST_F(KoniecOperacji, RepetitionsStopAtTheirCap)
{
    Pole(10, 2, 2);
    QStringList grzebien;
    for (int32_t i = 0; i < 1000; ++i)
        grzebien << QStringLiteral("%1-%2").arg(20 * i).arg(20 * i + 15);
    GrupaMapy(nullptr, {{ws_[0], grzebien.join(u' ')}}, 10);
    const uint64_t cofnietePrzed = LicznikiSilnika().CofnietePowtorzenia;
    EXPECT_FALSE(Oblicz(0));
    EXPECT_EQ(LicznikiSilnika().CofnietePowtorzenia - cofnietePrzed, 100u);
}

TEST_F(KoniecOperacji, AFailedStepBeforeLeavesTheMapAlone)
{
    Pole(10);
    GrupaMapy(nullptr, {{ws_[0], "100-200"}}, 10);
    Gotowa();
    wynik_.OK = false;
    EXPECT_FALSE(FWD_ObliczanieKoncaOperacji(wh_, *pole_, wynik_, 100, 100, kMaxInt, OperacjaTechHPola(*pole_)));
    EXPECT_EQ(OpisTerminow(Kandydat(0, 0).ListaPokryciaTerminow), "100-200:1/1/0");
}

} // namespace
} // namespace zorv::test
