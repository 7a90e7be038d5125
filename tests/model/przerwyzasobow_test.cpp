/*
 * Checks how TworzenieListyPrzerw joins a calendar's negative periods with a resource's own
 * periods into the resource's combined list, ListaOkresowNZbiorcza. The fixture holds one
 * production system and one calendar; a test adds a workstation or worker, fills one or both
 * sources and runs the merge. The negative list is filled by hand, so no calendar has to be built
 * first. The last two tests turn to the numbering of own periods and to the run log.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "model/tkalendarz.h"
#include "model/tsystemprodukcyjny.h"
#include "support/kalendarzfixture.h"

namespace {

using zorv::test::Nazwy;
using zorv::test::Okres;
using zorv::test::Przedzialy;
using zorv::test::TPrzedzial;

class PrzerwyZasobow : public zorv::test::KalendarzTest {
protected:
    void SetUp() override
    {
        KalendarzTest::SetUp();
        kalendarz_.Nazwa = QStringLiteral("K");
    }

    TOkres* Negatywny(int32_t poczatek, int32_t koniec, const QString& nazwa)
    {
        TOkres* okres = kalendarz_.DodajNowyOkres(QString(), false, poczatek, koniec,
                                                  kalendarz_.ListaOkresowNegatywnych);
        okres->Nazwa = nazwa;
        return okres;
    }

    TOkres* Wlasny(ZASOB& zasob, int32_t poczatek, int32_t koniec, const QString& nazwa, bool pozytywny = false)
    {
        const auto wzor = Okres(poczatek, koniec, nazwa);
        wzor->Pozytywny = pozytywny;
        return zasob.DodajOkres(wzor.get(), zasob.ListaOkresowN);
    }

    TSystemProdukcyjny system_;
    TKalendarz kalendarz_;
};

// The periods overlap in a chain: 0 to 480 runs into 400 to 1000, and that into 960 to 10560, so a
// single period from 0 to 10560 is left. Its name joins the three names in order of start, not
// calendar first.
TEST_F(PrzerwyZasobow, CalendarNegativesAndOwnBreaksMergeIntoOnePeriod)
{
    TStanowisko* ws = system_.DodajStanowisko(nullptr, &kalendarz_);
    Negatywny(0, 480, QStringLiteral("N1"));
    Negatywny(960, 10560, QStringLiteral("N2"));
    Wlasny(*ws, 400, 1000, QStringLiteral("W"));
    ASSERT_TRUE(system_.TworzenieListyPrzerw());
    EXPECT_EQ(Przedzialy(ws->ListaOkresowNZbiorcza), (std::vector<TPrzedzial>{{0, 10560}}));
    EXPECT_EQ(Nazwy(ws->ListaOkresowNZbiorcza), QStringList{"N1/W/N2"});
    EXPECT_EQ(O_S->CoJestTerazWykonywane, QStringLiteral("System Produkcyjny: Tworzenie Listy Przerw - ") + ws->Nazwa);
}

// 100 to 100 has no length and 300 to 200 runs backwards, so both drop out. 500 to 600 stays
// although it is marked positive.
TEST_F(PrzerwyZasobow, OwnPeriodsWithoutLengthAreIgnoredWhateverTheirKind)
{
    TPracownik* wp = system_.DodajPracownika(nullptr, nullptr, true);
    Wlasny(*wp, 100, 100, QStringLiteral("pusty"));
    Wlasny(*wp, 300, 200, QStringLiteral("odwrocony"));
    Wlasny(*wp, 500, 600, QStringLiteral("praca"), true);
    system_.TworzenieListyPrzerw();
    EXPECT_EQ(Przedzialy(wp->ListaOkresowNZbiorcza), (std::vector<TPrzedzial>{{500, 600}}))
        << "an own working period still counts as non-working time";
}

TEST_F(PrzerwyZasobow, ARebuildWithoutPeriodsLeavesNothingBehind)
{
    TStanowisko* ws = system_.DodajStanowisko(nullptr, &kalendarz_);
    Negatywny(0, 480, QStringLiteral("N1"));
    system_.TworzenieListyPrzerw();
    ASSERT_EQ(ws->ListaOkresowNZbiorcza.size(), 1u);
    // The combined list still holds the period of the first run, so the second run has to empty it
    // although there is nothing to merge.
    kalendarz_.ListaOkresowNegatywnych.clear();
    system_.TworzenieListyPrzerw();
    EXPECT_TRUE(ws->ListaOkresowNZbiorcza.empty());
}

TEST_F(PrzerwyZasobow, AddedPeriodsAreNumberedAndNamedByTheBreakSetting)
{
    TStanowisko* ws = system_.DodajStanowisko(nullptr, nullptr);
    O_S->UstawieniaINI_wykresy.Edit_strPrzerwa = QStringLiteral("Przerwa");
    TOkres* p1 = ws->DodajOkres(nullptr, ws->ListaOkresowN);
    TOkres* p2 = ws->DodajOkres(nullptr, ws->ListaOkresowN);
    EXPECT_EQ(p1->Id, "Prz1");
    EXPECT_EQ(p2->Nazwa, "Przerwa2");
    EXPECT_FALSE(p2->Pozytywny);
    EXPECT_EQ(p2->KoniecInt(), 0);
    // Removing the first period frees number 1 while 2 is still in use. The next period takes the
    // free number; a count plus one would give 2 twice.
    ws->UsunOkres(ws->ListaOkresowN, 0);
    EXPECT_EQ(ws->DodajOkres(nullptr, ws->ListaOkresowN)->Id, "Prz1") << "numbers are reused";

    TListaOkresow pusta;
    // Index 0 lies past the end of an empty list, and the call has to leave the list as it is.
    ws->UsunOkres(pusta, 0);
    EXPECT_TRUE(pusta.empty());
}

TEST_F(PrzerwyZasobow, TheMergeLogsEachWorkstationWhenTheRunLogIsOn)
{
    TStanowisko* ws = system_.DodajStanowisko(nullptr, &kalendarz_);
    system_.DodajPracownika(nullptr, nullptr, true);
    system_.TworzenieListyPrzerw();
    EXPECT_TRUE(O_S->Log.isEmpty());

    O_S->Log_Rejestracja = true;
    system_.TworzenieListyPrzerw();
    ASSERT_EQ(O_S->Log.size(), 1) << "workers are not logged";
    EXPECT_TRUE(O_S->Log[0].endsWith(QStringLiteral(")   SumowanieKalendarzaZPrzerwami: ") + ws->Opis()))
        << O_S->Log[0].toStdString();
}

} // namespace
