/*
 * Checks the backward allocation of a field to workstations and competence groups, which places
 * work so that it finishes by a given latest end. Tests set occupancy lists, build an operation
 * with Pole, run the allocation and read the result and, where it matters, the field and the
 * resources. A trial only reports times, while a commit also books complements and occupancy. A
 * correction call passes over the nearest constraint and may shorten the schedule's list of chosen
 * variants.
 */
#include "placement/przydzielhpoledohstanowiskbackward.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "app/obslugaT.h"
#include "coverage/opisylistzajetosci.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/thpole_b.h"
#include "support/mapafixture.h"
#include "support/przydzialfixture.h"
#include "support/zajetoscfixture.h"

namespace zorv::test {
namespace {

class PrzydzialBackward : public PrzydzialTest {
protected:
    // Runs a trial unless told otherwise. The result object is new for each call, so nothing read
    // from it can be left over from an earlier one.
    ResultOf_whpo_tTrwania Przydziel(int32_t ddo, bool test = true, bool koryguj = false,
                                     const THPole_B* ogr = nullptr)
    {
        ResultOf_whpo_tTrwania wynik;
        PrzydzielHPoleDoHStanowiskBackward(wh_, *pole_, test, koryguj, ddo, ogr, wynik);
        // The map of slots must be gone from the schedule after success and failure alike, or a
        // later call could meet a stale one.
        EXPECT_EQ(wh_.MapaTerminow, nullptr);
        return wynik;
    }
};

// One call: whether the constraint is passed, whether it is a correction, and whether a place must
// be found.
struct PrzypadekOd {
    const char* nazwa;
    bool zOgraniczeniem;
    bool koryguj;
    bool OK;
};

class OdPrzydzialu : public PrzydzialBackward, public ::testing::WithParamInterface<PrzypadekOd> {};

// Work of 10 in one piece ending by 100: a blocking occupancy ending at 95
// opens the window there, except in a correction call.
TEST_P(OdPrzydzialu, TheNearestConstraintOpensTheWindow)
{
    Pole(10);
    // The constraint leaves only 95 to 100, 5 units for a piece of 10, so the plain call fails.
    // Without it, or in a correction, the work takes 90 to 100.
    const THPole_B ogr(20, 95, 1, 1, 0, false, false);
    const ResultOf_whpo_tTrwania wynik =
        Przydziel(100, true, GetParam().koryguj, GetParam().zOgraniczeniem ? &ogr : nullptr);
    EXPECT_EQ(wynik.OK, GetParam().OK);
    if (wynik.OK) {
        EXPECT_EQ(wynik.poczatekTj, 90);
        EXPECT_EQ(wynik.koniec, 100);
    }
}

// Test names are taken from nazwa, so the names must be unique within the suite and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, OdPrzydzialu,
                         ::testing::Values(PrzypadekOd{"Otwarte", false, false, true},
                                           PrzypadekOd{"Ograniczone", true, false, false},
                                           PrzypadekOd{"Korekta", true, true, true}),
                         [](const auto& info) { return info.param.nazwa; });

TEST_F(PrzydzialBackward, TheEndMovesToTheLastFreeWorkstation)
{
    // The latest end 100 falls in busy time on every workstation, so the end drops to 50 and the
    // start to 50 - 10 = 40.
    for (THStanowisko* ws : ws_)
        ws->ListaZajetosci = Zajetosc("0-50 50-*:1");
    Pole(10);
    const ResultOf_whpo_tTrwania wynik = Przydziel(100);
    ASSERT_TRUE(wynik.OK);
    EXPECT_EQ(wynik.poczatekTj, 40);
    EXPECT_EQ(wynik.koniec, 50);
}

TEST_F(PrzydzialBackward, TheEndMovesToTheEarliestGroupsLastFreeMoment)
{
    // The workers are free only until 30, earlier than the workstations, so the group that runs
    // out first sets the end: 30, with the start at 30 - 10 = 20.
    THGrupaKompetencji* gr = Pracownicy("0-30 30-*:1");
    Pole(10, 1, {{gr, 1, 1}});
    const ResultOf_whpo_tTrwania wynik = Przydziel(100);
    ASSERT_TRUE(wynik.OK);
    EXPECT_EQ(wynik.poczatekTj, 20);
    EXPECT_EQ(wynik.koniec, 30);
}

TEST_F(PrzydzialBackward, NoFreeWorkstationFailsAndKeepsTheResult)
{
    for (THStanowisko* ws : ws_)
        ws->ListaZajetosci = Zajetosc("0-*:1");
    Pole(10);
    ResultOf_whpo_tTrwania wynik;
    // 77 is a marker that a failed call must leave in place. The function is called directly
    // because Przydziel would supply a new result object.
    wynik.koniec = 77;
    PrzydzielHPoleDoHStanowiskBackward(wh_, *pole_, true, false, 100, nullptr, wynik);
    EXPECT_FALSE(wynik.OK);
    EXPECT_EQ(wynik.koniec, 77);
    EXPECT_EQ(wh_.MapaTerminow, nullptr);
}

TEST_F(PrzydzialBackward, ATrialChangesNoResourceComplementOrList)
{
    O_S->UstawieniaINI.UseSetupTimes = true;
    THGrupaKompetencji* gr = Pracownicy("0-*");
    Pole(10, 1, {{gr, 1, 1}}, 4);
    // The snapshot follows Pole and precedes the call, so any difference comes from the trial
    // alone.
    const QStringList przed = Stan();
    const auto wybrane = wh_.ListaWybranychWariantow;
    EXPECT_TRUE(Przydziel(100).OK);
    EXPECT_EQ(Stan(), przed);
    EXPECT_EQ(wh_.ListaWybranychWariantow, wybrane);
    EXPECT_TRUE(pole_->ListaUzupelnien.empty());
    EXPECT_FALSE(pole_->Ustawione);
}

// The set-up goes below the work; the complement holds both slots in time
// order, and the worker standing for the workstation under its Id is
// booked as well.
TEST_F(PrzydzialBackward, ACommitBooksSetUpBelowTheWorkInTimeOrder)
{
    O_S->UstawieniaINI.UseSetupTimes = true;
    THGrupaKompetencji* gr = Pracownicy("0-*");
    THPracownik* blizniak = gr->ListaHPracownikow.front();
    blizniak->wPracownika->Id = ws_[0]->wStanowiska->Id;
    Pole(10, 1, {}, 4);
    const ResultOf_whpo_tTrwania wynik = Przydziel(100, false);
    ASSERT_TRUE(wynik.OK);
    // Counted down from the latest end: work from 100 - 10 = 90, set-up from 90 - 4 = 86. The
    // field's own start includes the set-up, so it is 86 and not 90.
    EXPECT_EQ(wynik.PoczatekTpz, 86);
    EXPECT_EQ(wynik.poczatekTj, 90);
    EXPECT_EQ(wynik.koniec, 100);
    EXPECT_EQ(wynik.tpzZuzyty, 4);
    EXPECT_EQ(wynik.czasTrwania, 10);
    EXPECT_EQ(wynik.czasTrwaniaZTpz, 14);
    EXPECT_EQ(pole_->tRozp(), 86);
    EXPECT_EQ(pole_->tZak, 100);
    EXPECT_EQ(pole_->tjZuzyty, 10);
    EXPECT_EQ(pole_->tpzZuzyty, 4);
    EXPECT_TRUE(pole_->Ustawione);
    // The forward allocation leaves 188 and a text ending in FWD here, so this pair tells which
    // direction placed the field.
    EXPECT_EQ(pole_->PozWstaw, 288);
    EXPECT_EQ(pole_->PozOdniesienia, QStringLiteral("rozdział na zasoby BWD"));
    for (THZasob* z : {static_cast<THZasob*>(ws_[0]), static_cast<THZasob*>(blizniak)}) {
        SCOPED_TRACE(z->Id.toStdString());
        ASSERT_EQ(z->ListaUzupelnienHPol.size(), 1u);
        const auto& terminy = z->ListaUzupelnienHPol.front()->ListaZajmowanychTerminow;
        ASSERT_EQ(terminy.size(), 2u);
        EXPECT_EQ(OpisTerminu(*terminy[0]), QStringLiteral("86-90:1/0/1"));
        // Typ 2 marks the set-up slot and Typ 1 the work slot.
        EXPECT_EQ(terminy[0]->Typ, 2);
        EXPECT_EQ(OpisTerminu(*terminy[1]), QStringLiteral("90-100:1/0/1"));
        EXPECT_EQ(terminy[1]->Typ, 1);
        EXPECT_EQ(z->ListaHPol, std::vector<THPole*>{pole_});
        // The two booked intervals stay separate in the occupancy list although they touch and
        // carry the same load.
        EXPECT_EQ(ListaHPolBDoString(z->ListaZajetosci), ListaHPolBDoString(Zajetosc("0-86 86-90:1 90-100:1 100-*")));
    }
    EXPECT_TRUE(ws_[1]->ListaUzupelnienHPol.empty());
}

// An operation of no time: the workstation group, with nothing to lay,
// leaves the map, and the field starts and ends at the latest end with
// nothing booked.
TEST_F(PrzydzialBackward, NothingToLayStartsAndEndsAtTheLatestEnd)
{
    Pole(0);
    const QStringList przed = Stan();
    // This is a commit, so the unchanged state below comes from the work being zero, not from
    // trial mode.
    const ResultOf_whpo_tTrwania wynik = Przydziel(100, false);
    ASSERT_TRUE(wynik.OK);
    EXPECT_EQ(wynik.PoczatekTpz, 100);
    EXPECT_EQ(wynik.poczatekTj, 100);
    EXPECT_EQ(wynik.koniec, 100);
    EXPECT_EQ(wynik.tjZuzyty, 0);
    EXPECT_EQ(pole_->tRozp(), 100);
    EXPECT_EQ(pole_->tZak, 100);
    EXPECT_EQ(Stan(), przed);
}

TEST_F(PrzydzialBackward, ACorrectionCallCutsTheCandidatesToTheMaximum)
{
    // The correction is itself a trial, yet it cuts the schedule's chosen variants from three to
    // one, and the shorter list outlasts the call.
    Pole(10).LiczbaZasobowMax = 1;
    EXPECT_TRUE(Przydziel(100, true, true).OK);
    EXPECT_EQ(wh_.ListaWybranychWariantow.size(), 1u);
    // A trial keeps the chosen lists whatever it drops.
    Pole(10).LiczbaZasobowMax = 1;
    // Pole has restored the three chosen variants, so a count of 3 shows that this plain trial
    // removed none.
    EXPECT_TRUE(Przydziel(100).OK);
    EXPECT_EQ(wh_.ListaWybranychWariantow.size(), 3u);
}

TEST_F(PrzydzialBackward, EveryCallIsCountedInTheRunLog)
{
    O_S->Log_Rejestracja = true;
    // Clearing the log first leaves only the lines of the two calls below to be matched.
    O_S->Log.clear();
    Pole(10);
    Przydziel(100);
    Przydziel(100);
    O_S->Log_Rejestracja = false;
    const QRegularExpression poczatek(QStringLiteral("PHPdHS_B \\((\\d+)\\) - początek "));
    QList<int> numery;
    for (const QString& linia : O_S->Log)
        if (const QRegularExpressionMatch m = poczatek.match(linia); m.hasMatch())
            numery << m.captured(1).toInt();
    ASSERT_EQ(numery.size(), 2);
    // Only the step between the two numbers is checked, since the counter need not start from a
    // known value.
    EXPECT_EQ(numery[1], numery[0] + 1);
    EXPECT_TRUE(O_S->Log.last().endsWith(QStringLiteral("PHPdHS_B - przydział i końcówka ok")));
}

// One set-up case: the operation's option, whether the workstations form the leading group,
// whether the worker depends on a workstation, whether set-up times are used, and the set-up
// expected in the result.
struct PrzypadekTpz {
    const char* nazwa;
    int32_t opcja;
    bool wiodaca;
    bool zalezna;
    bool czasyTpz;
    int32_t tpz;
};

class LiczbaTpz : public PrzydzialBackward, public ::testing::WithParamInterface<PrzypadekTpz> {};

// The workstation works 10 with a set-up of 4, the worker 6 (a dependent
// one as long as its workstation) with an own set-up of 10. Laid together
// below the work, the set-up counts 10; laid by each group apart (option
// 2), the field records what work and set-up of the groups exceed the
// work: 16 - 10.
TEST_P(LiczbaTpz, TheSetUpRecordedFollowsTheOption)
{
    const PrzypadekTpz& p = GetParam();
    O_S->UstawieniaINI.UseSetupTimes = p.czasyTpz;
    THGrupaKompetencji* gr = Pracownicy("0-*", p.zalezna ? ws_[0] : nullptr);
    TPracownik& pracownik = *gr->ListaHPracownikow.front()->wPracownika;
    // The worker's own set-up of 10 exceeds the workstation's 4, so the result shows which of them
    // was counted.
    pracownik.KompetencjaByWGrupyKompetencji(gr->wGrupyKompetencji)->tpzWlasny = 10;
    TOperacjaTech& wo = Pole(10, 1, {{gr, 1, 1, p.zalezna ? -1 : 6}}, 4);
    wo.OpcjaTpzBWD = p.opcja;
    if (p.wiodaca) {
        // All variants share the number named as leading, so whichever workstation is chosen
        // belongs to the leading group.
        for (const auto& v : wo.ListaWariantow)
            v->ID_zewnetrzny = 7;
        wo.WirtaLonId_GrupaWiodaca = 7;
    }
    const ResultOf_whpo_tTrwania wynik = Przydziel(100);
    ASSERT_TRUE(wynik.OK);
    EXPECT_EQ(wynik.tpzZuzyty, p.tpz);
}

// Together, the longer set-up counts: 10. Apart, the workstation needs 10 + 4 = 14 and the worker
// 6 + 10 = 16, so 16 - 10 = 6 is recorded. With a leading group the result is 10 again. With a
// dependent worker it is 14 - 10 = 4, so the worker's own 10 does not count. With set-up times
// switched off it is 0 although both set-ups are still defined.
INSTANTIATE_TEST_SUITE_P(, LiczbaTpz,
                         ::testing::Values(PrzypadekTpz{"Razem", 1, false, false, true, 10},
                                           PrzypadekTpz{"Osobno", 2, false, false, true, 6},
                                           PrzypadekTpz{"OsobnoZWiodaca", 2, true, false, true, 10},
                                           PrzypadekTpz{"OsobnoZZalezna", 2, false, true, true, 4},
                                           PrzypadekTpz{"BezCzasowTpz", 2, false, false, false, 0}),
                         [](const auto& info) { return info.param.nazwa; });

} // namespace
} // namespace zorv::test
