/*
 * Checks how a TKalendarz turns its cyclic and dated periods into a working week, a list of
 * negative periods and a list of positive ones with efficiencies. Many tests fill the stored
 * lists, run the build steps in the order Buduj has them, and compare the results as spans, names
 * or descriptions. Others call the static merges directly, or add, copy, move and remove periods.
 * Times count from time zero in the unit held by the shared O_S; with one-minute units a day is
 * 1440 and a week 10080.
 */
#include <gtest/gtest.h>

#include "support/nazwypol.h"

#include <limits>
#include <memory>

#include "app/obslugaT.h"
#include "model/tkalendarz.h"
#include "platform/tstringgrid.h"
#include "support/kalendarzfixture.h"

namespace {

using zorv::test::KalendarzTest;
using zorv::test::Nazwy;
using zorv::test::Okres;
using zorv::test::Opisy;
using zorv::test::Przedzialy;
using P = zorv::test::TPrzedzial;

class TKalendarzTest : public KalendarzTest {
protected:
    // The list owns the new period, so the returned pointer serves to change it in place and ends
    // with its removal. The empty name makes the calendar give a numbered one, such as "Okres
    // Cykliczny 1".
    TOkres* Cykliczny(int32_t poczatek, int32_t koniec, bool pozytywny = true)
    {
        return kal.DodajNowyOkres(QString(), pozytywny, poczatek, koniec, kal.ListaOkresowCyklicznych);
    }
    TOkres* Niecykliczny(int32_t poczatek, int32_t koniec, bool pozytywny)
    {
        return kal.DodajNowyOkres(QString(), pozytywny, poczatek, koniec, kal.ListaOkresowNiecykl);
    }
    void Buduj(int32_t tygodnie) { Buduj(kal, tygodnie); }
    // The week is built first because the negative list repeats its breaks week after week. A
    // failed ASSERT_TRUE leaves this helper only; the calling test goes on with the failure
    // recorded.
    static void Buduj(TKalendarz& k, int32_t tygodnie)
    {
        ASSERT_TRUE(k.TworzenieTygodniaRoboczegoZCyklicznych());
        ASSERT_TRUE(k.TworzenieListyOkresowNegatywnych(tygodnie));
        ASSERT_TRUE(k.TworzenieListyOkresowPozytywnych_Wydajnosci(tygodnie));
    }
    // The calendar as a model file gives it back: the stored lists as they
    // were saved, without the marks a build leaves on its copies.
    static void Odczytaj(const TKalendarz& z, TKalendarz& k)
    {
        const auto przepisz = [](const TListaOkresow& zLista, TListaOkresow& doListy) {
            doListy.clear();
            for (const auto& okres : zLista) {
                doListy.push_back(std::make_unique<TOkres>());
                doListy.back()->KlonujZ(*okres);
                // Cleared after the clone, so no mark the clone may bring along survives. The next
                // build then has to tell its own earlier pieces from data by their content.
                doListy.back()->KopiaZBudowy = false;
            }
        };
        przepisz(z.ListaOkresowNiecykl, k.ListaOkresowNiecykl);
        przepisz(z.ListaOkresowCyklicznych, k.ListaOkresowCyklicznych);
        // The working week and the negative list are not carried over; the build makes them again
        // from the lists copied here.
        przepisz(z.ListaOkresowPozytywnych_Wydajnosci, k.ListaOkresowPozytywnych_Wydajnosci);
    }

    TKalendarz kal;
};

TEST_F(TKalendarzTest, OneShiftOverTwoWeeksGivesTheDocumentedLists)
{
    Cykliczny(480, 960);
    Buduj(2);
    EXPECT_EQ(kal.KoniecCyklu(), 10080);
    EXPECT_EQ(Przedzialy(kal.TydzienRoboczy), (std::vector<P>{{0, 480}, {960, 10080}}));
    EXPECT_EQ(Nazwy(kal.TydzienRoboczy), (QStringList{"Przerwa(0-480)", "Przerwa(960-10080)"}));
    // The second week is the first moved by 10080. The break that ends at 10080 touches the one
    // that starts there, so [960, 10080] and [10080, 10560] become [960, 10560]. The last break
    // ends at 2 * 10080 = 20160.
    EXPECT_EQ(Przedzialy(kal.ListaOkresowNegatywnych), (std::vector<P>{{0, 480}, {960, 10560}, {11040, 20160}}));
    EXPECT_EQ(Nazwy(kal.ListaOkresowNegatywnych),
              (QStringList{"Przerwa(0-480)", "Przerwa(960-10080)+Przerwa(10080-10560)", "Przerwa(11040-20160)"}));
    // The shift of the second week is 480 + 10080 to 960 + 10080.
    EXPECT_EQ(Przedzialy(kal.ListaOkresowPozytywnych_Wydajnosci), (std::vector<P>{{480, 960}, {10560, 11040}}));
    for (const auto& okres : kal.ListaOkresowNegatywnych)
        EXPECT_TRUE(okres->Id.startsWith(QStringLiteral("OC"))) << okres->Id.toStdString();
}

TEST_F(TKalendarzTest, WorkingWeekJoinsNegativeCyclicPeriodsAndHasNoneWithoutPositiveOnes)
{
    // The second day's shift is added before the first day's, so the breaks come out right only if
    // the build orders the periods by start.
    Cykliczny(1440 + 480, 1440 + 960);
    Cykliczny(480, 960);
    Cykliczny(1000, 1100, false)->Nazwa = QStringLiteral("przeglad");
    Buduj(1);
    // The shifts are 480-960 and 1920-2400. The negative period 1000-1100 lies inside the break
    // between them, so it adds its name to that break but does not change its span.
    EXPECT_EQ(Przedzialy(kal.TydzienRoboczy), (std::vector<P>{{0, 480}, {960, 1920}, {2400, 10080}}));
    EXPECT_EQ(Nazwy(kal.TydzienRoboczy)[1], QStringLiteral("Przerwa(960-1920)+przeglad"));

    TKalendarz tylkoNegatywne;
    // Breaks are made around positive cyclic periods. With none in the list, the week holds the
    // negative period alone and the time outside it is not turned into a break.
    tylkoNegatywne.DodajNowyOkres(QString(), false, 100, 200, tylkoNegatywne.ListaOkresowCyklicznych);
    ASSERT_TRUE(tylkoNegatywne.TworzenieTygodniaRoboczegoZCyklicznych());
    EXPECT_EQ(Przedzialy(tylkoNegatywne.TydzienRoboczy), (std::vector<P>{{100, 200}}));
}

TEST_F(TKalendarzTest, CyclicListIsSortedByStartAfterABuild)
{
    Cykliczny(3000, 3100);
    Cykliczny(480, 960);
    Cykliczny(1000, 1100, false);
    Buduj(1);
    // The build reorders the stored list itself, positive and negative periods together, so a
    // position noted before a build may hold another period after it.
    EXPECT_EQ(Przedzialy(kal.ListaOkresowCyklicznych), (std::vector<P>{{480, 960}, {1000, 1100}, {3000, 3100}}));
}

TEST_F(TKalendarzTest, ZeroWeeksLeaveOnlyTheNonCyclicAndTheReaderPeriods)
{
    Cykliczny(480, 960);
    Niecykliczny(100, 200, false);
    Niecykliczny(5000, 5100, true);
    // Pushed straight into the result list, as a reader of outside data would do; a build must
    // keep such a period although it did not make it.
    kal.ListaOkresowPozytywnych_Wydajnosci.push_back(Okres(7000, 7100, QStringLiteral("ERP")));
    Buduj(0);
    // With no weeks to repeat, the shift 480-960 gives neither breaks nor work, so the dated
    // periods and the one from the reader are all that is left.
    EXPECT_EQ(Przedzialy(kal.ListaOkresowNegatywnych), (std::vector<P>{{100, 200}}));
    EXPECT_EQ(Przedzialy(kal.ListaOkresowPozytywnych_Wydajnosci), (std::vector<P>{{5000, 5100}, {7000, 7100}}));
}

TEST_F(TKalendarzTest, PositiveNonCyclicPeriodsCutTheNegativesThatExistAtThatMoment)
{
    struct Przypadek {
        const char* opis;
        int32_t poczatek;
        int32_t koniec;
        std::vector<P> negatywne;
    };
    // One week, work 480-960: negatives [0, 480] and [960, 10080].
    const Przypadek przypadki[] = {
        {"inside splits", 2000, 3000, {{0, 480}, {960, 2000}, {3000, 10080}}},
        {"covers removes", 0, 480, {{960, 10080}}},
        {"over an end and a start", 400, 1000, {{0, 400}, {1000, 10080}}},
        {"covers all", 0, 10080, {}},
        {"in working time", 500, 600, {{0, 480}, {960, 10080}}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TKalendarz k;
        k.DodajNowyOkres(QString(), true, 480, 960, k.ListaOkresowCyklicznych);
        k.DodajNowyOkres(QString(), true, p.poczatek, p.koniec, k.ListaOkresowNiecykl);
        ASSERT_TRUE(k.TworzenieTygodniaRoboczegoZCyklicznych());
        // The efficiency list is left unbuilt, as these cases compare the negatives alone.
        ASSERT_TRUE(k.TworzenieListyOkresowNegatywnych(1));
        EXPECT_EQ(Przedzialy(k.ListaOkresowNegatywnych), p.negatywne);
    }
}

TEST_F(TKalendarzTest, NegativeListedAfterAPositiveIsNotCutByIt)
{
    Cykliczny(480, 960);
    // This period cuts [960, 10080] into [960, 2000] and [3000, 10080]. The negative 2500-2600
    // comes after it and so stays in the gap, while 9000-9500 falls inside the second part and is
    // absorbed by the merge.
    Niecykliczny(2000, 3000, true);
    Niecykliczny(2500, 2600, false);
    Niecykliczny(9000, 9500, false);
    Buduj(1);
    EXPECT_EQ(Przedzialy(kal.ListaOkresowNegatywnych),
              (std::vector<P>{{0, 480}, {960, 2000}, {2500, 2600}, {3000, 10080}}));
}

TEST_F(TKalendarzTest, MergingSortsAndLeavesNoOverlaps)
{
    struct Przypadek {
        const char* opis;
        std::vector<P> wejscie;
        // One name for each input period, matched by position, so both lists of a case must have
        // the same length.
        QStringList nazwy;
        std::vector<P> wynik;
        QStringList nazwyWyniku;
    };
    // Names are joined in order of start, not of input: "touching" gets B first and still gives
    // "A+B". A name already there is not repeated, so two X stay "X". In "chain", [0, 4] and [2,
    // 6] give [0, 6], which touches [6, 9] and grows to [0, 9]; [12, 13] starts after a gap and
    // stays apart.
    const Przypadek przypadki[] = {
        // Sound result: [0, 10] absorbs [5, 6] too, not only its neighbour.
        {"nested", {{0, 10}, {1, 2}, {5, 6}}, {"A", "B", "C"}, {{0, 10}}, {"A+B+C"}},
        {"touching", {{5, 8}, {0, 5}}, {"B", "A"}, {{0, 8}}, {"A+B"}},
        {"same names", {{0, 5}, {3, 8}}, {"X", "X"}, {{0, 8}}, {"X"}},
        {"disjoint", {{6, 8}, {0, 5}}, {"B", "A"}, {{0, 5}, {6, 8}}, {"A", "B"}},
        {"chain", {{0, 4}, {2, 6}, {6, 9}, {12, 13}}, {"A", "B", "C", "D"}, {{0, 9}, {12, 13}}, {"A+B+C", "D"}},
        {"empty", {}, {}, {}, {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TListaOkresow lista;
        for (std::size_t i = 0; i < p.wejscie.size(); ++i)
            lista.push_back(Okres(p.wejscie[i].poczatek, p.wejscie[i].koniec, p.nazwy[static_cast<int>(i)]));
        ASSERT_TRUE(TKalendarz::SumowanieOkresow(lista));
        EXPECT_EQ(Przedzialy(lista), p.wynik);
        EXPECT_EQ(Nazwy(lista), p.nazwyWyniku);
    }
}

TEST_F(TKalendarzTest, MergingJoinsNamesWithTheGivenSeparator)
{
    TListaOkresow lista;
    lista.push_back(Okres(0, 5, QStringLiteral("A")));
    lista.push_back(Okres(5, 9, QStringLiteral("B")));
    ASSERT_TRUE(TKalendarz::SumowanieOkresow(lista, QStringLiteral("/")));
    EXPECT_EQ(Nazwy(lista), QStringList{"A/B"});
    // The merged period must carry its new end in the date form too, not just in the integer one:
    // 9 units of a minute after time zero.
    EXPECT_DOUBLE_EQ(lista[0]->KoniecDT().Value(), IncMinute(CzasZeroTestow(), 9).Value());
}

// A period cut down to what the efficiency split decides, so that a whole list can be compared in
// one step and printed in a readable form.
struct TOkresWydajnosci {
    int32_t poczatek;
    int32_t koniec;
    bool cykliczny;
    int32_t wydajnosc;
    bool operator==(const TOkresWydajnosci&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct; otherwise a failure prints raw bytes.
void PrintTo(const TOkresWydajnosci& o, std::ostream* os)
{
    *os << "[" << o.poczatek << ", " << o.koniec << (o.cykliczny ? " C " : " N ") << o.wydajnosc << "]";
}

std::vector<TOkresWydajnosci> Wydajnosci(const TListaOkresow& lista)
{
    std::vector<TOkresWydajnosci> wynik;
    for (const auto& o : lista)
        wynik.push_back({o->PoczatekInt(), o->KoniecInt(), o->Cykliczny, static_cast<int32_t>(o->Wydajnosc.Trunc())});
    return wynik;
}

TEST_F(TKalendarzTest, EfficiencySplitGivesEachPieceOneEfficiencyWithoutOverlaps)
{
    using W = TOkresWydajnosci;
    struct Przypadek {
        const char* opis;
        std::vector<W> wejscie;
        std::vector<W> wynik;
    };
    // Spans are cut at the starts and ends of the periods that overlap, and each piece takes one
    // winner: a non-cyclic period beats a cyclic one wherever it stands in the list, and between
    // two of the same kind the later wins. In "three overlapping" the piece [4, 6] therefore keeps
    // 80, although the cyclic 50 is listed last. Neighbouring pieces with the same efficiency are
    // not joined again, as [5, 10] and [10, 15] show.
    const Przypadek przypadki[] = {
        {"cyclic then non-cyclic",
         {{0, 10, true, 100}, {5, 15, false, 80}},
         {{0, 5, true, 100}, {5, 10, false, 80}, {10, 15, false, 80}}},
        {"identical spans", {{0, 10, true, 100}, {0, 10, false, 80}}, {{0, 10, false, 80}}},
        {"non-cyclic beats a later cyclic",
         {{0, 10, false, 80}, {5, 15, true, 100}},
         {{0, 5, false, 80}, {5, 10, false, 80}, {10, 15, true, 100}}},
        {"later of equals wins", {{0, 10, true, 100}, {2, 4, true, 50}},
         {{0, 2, true, 100}, {2, 4, true, 50}, {4, 10, true, 100}}},
        // Equal starts: the non-cyclic efficiency holds where both overlap.
        {"equal starts", {{0, 10, true, 100}, {0, 5, false, 80}}, {{0, 5, false, 80}, {5, 10, true, 100}}},
        {"three overlapping",
         {{0, 10, true, 100}, {2, 8, false, 80}, {4, 6, true, 50}},
         {{0, 2, true, 100}, {2, 4, false, 80}, {4, 6, false, 80}, {6, 8, false, 80}, {8, 10, true, 100}}},
        {"touching stay", {{0, 5, true, 100}, {5, 9, false, 80}}, {{0, 5, true, 100}, {5, 9, false, 80}}},
        {"no length stays", {{3, 3, false, 70}, {0, 10, true, 100}},
         {{0, 10, true, 100}, {3, 3, false, 70}}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TListaOkresow lista;
        for (const W& w : p.wejscie)
            lista.push_back(Okres(w.poczatek, w.koniec, QString(), w.cykliczny, w.wydajnosc));
        ASSERT_TRUE(TKalendarz::SumowanieOkresowWydajnosc(lista));
        // The order of the pieces is compared as well. The period [3, 3] does not split [0, 10],
        // and it comes after it in the result.
        EXPECT_EQ(Wydajnosci(lista), p.wynik);
    }
}

TEST_F(TKalendarzTest, EfficiencyPiecesAreNumberedCopiesOfTheWinner)
{
    TListaOkresow lista;
    lista.push_back(Okres(0, 10, QStringLiteral("zmiana"), true));
    lista.push_back(Okres(5, 15, QStringLiteral("nadgodziny"), false, 80));
    NadajIdentyfikator(*lista[0], QStringLiteral("OC"), 1);
    NadajIdentyfikator(*lista[1], QStringLiteral("OC"), 2);
    ASSERT_TRUE(TKalendarz::SumowanieOkresowWydajnosc(lista));
    // Over 5-10 both periods apply and the non-cyclic one wins, so its name appears on two pieces:
    // 5-10 and 10-15.
    EXPECT_EQ(Nazwy(lista), (QStringList{"zmiana", "nadgodziny", "nadgodziny"}));
    QStringList ids;
    for (const auto& o : lista)
        ids << o->Id;
    // The Ids are given anew along the result. Had the pieces kept the Ids of their sources, the
    // last two would both be OC2.
    EXPECT_EQ(ids, (QStringList{"OC1", "OC2", "OC3"}));
}

TEST_F(TKalendarzTest, EfficiencyInASpan)
{
    // The answer -1 means that no period overlaps the span, which keeps it apart from 0, an
    // efficiency a period can really have.
    EXPECT_EQ(kal.WydajnoscWOkresie(0, 100), Currency(-1));
    // The list is filled by hand and read without a build, so these periods may overlap, which the
    // efficiency split would not leave.
    auto& lista = kal.ListaOkresowPozytywnych_Wydajnosci;
    lista.push_back(Okres(0, 10, QString(), false, 0));
    lista.push_back(Okres(5, 15, QString(), false, 90));
    lista.push_back(Okres(20, 30, QString(), false, -5));
    lista.push_back(Okres(25, 35, QString(), false, 0));
    struct Przypadek {
        int32_t poczatek, koniec, wydajnosc;
    };
    // The first overlapping period with an efficiency above zero decides. When there is none, the
    // last overlapping one does: 21-27 meets -5 and then 0, and gives 0.
    const Przypadek przypadki[] = {
        {6, 8, 90},    // zero first, then 90
        {0, 4, 0},     // only the zero period
        {21, 27, 0},   // all at most zero: the last overlapping one
        {15, 20, -1},  // touching ends do not overlap
        {40, 50, -1},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(kal.WydajnoscWOkresie(p.poczatek, p.koniec), Currency(p.wydajnosc)) << p.poczatek;
}

TEST_F(TKalendarzTest, CycleLengthFollowsTheTimeUnit)
{
    struct Przypadek {
        int32_t podstawowa, krotnosc, cykl;
    };
    // The cycle is a week counted in units: 10080 minutes / 15 = 672, and 7 * 86400 seconds =
    // 604800. A month or a year does not fit into a week, and the length is then 0.
    const Przypadek przypadki[] = {
        {TModelCzasu::kMinuta, 1, 10080},  {TModelCzasu::kMinuta, 15, 672}, {TModelCzasu::kSekunda, 1, 604800},
        {TModelCzasu::kGodzina, 1, 168},   {TModelCzasu::kDzien, 1, 7},      {TModelCzasu::kMiesiac, 1, 0},
        {TModelCzasu::kRok, 1, 0},
    };
    for (const Przypadek& p : przypadki) {
        // The calendar was made before this change, so KoniecCyklu must follow the unit in force
        // at the time of the call.
        O_S->SetJednostkaCzasu({p.podstawowa, p.krotnosc});
        EXPECT_EQ(kal.KoniecCyklu(), p.cykl) << p.podstawowa << "x" << p.krotnosc;
    }
}

TEST_F(TKalendarzTest, StandardWeekOfShifts)
{
    struct Przypadek {
        uint16_t zmiany;
        float godziny;
        int32_t poczatek;
        int32_t koniec;
    };
    // Work starts at 7:00, minute 420, and lasts shifts times hours: 2 * 8 * 60 = 960 gives the
    // end 1380, and 7.5 * 60 = 450 gives 870. Four shifts of 8 hours would need 32 hours, so they
    // are cut to 6 hours and fill the day from 0 to 1440.
    const Przypadek przypadki[] = {
        {3, 8, 0, 1440},     // 7 + 24 > 24: start hour 0
        {2, 8, 420, 1380},   // 7:00-23:00
        {4, 8, 0, 1440},     // shifts shortened to 6 hours
        {1, 7.5f, 420, 870},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.zmiany);
        TKalendarz k;
        // A period that is already there must go: the list has to hold five periods afterwards,
        // not six, and their numbering has to start at OC1 again.
        k.DodajNowyOkres(QString(), false, 1, 2, k.ListaOkresowCyklicznych);
        k.KalendarzStandardowyPoz(p.zmiany, p.godziny);
        ASSERT_EQ(k.ListaOkresowCyklicznych.size(), 5u);
        for (int32_t d = 0; d < 5; ++d) {
            const TOkres& o = *k.ListaOkresowCyklicznych[static_cast<std::size_t>(d)];
            // The five days follow each other 1440 apart, so the fifth day of two shifts starts at
            // 420 + 4 * 1440 = 6180.
            EXPECT_EQ(o.PoczatekInt(), p.poczatek + d * 1440);
            EXPECT_EQ(o.KoniecInt(), p.koniec + d * 1440);
            EXPECT_TRUE(o.Pozytywny && o.Cykliczny);
            EXPECT_EQ(o.Nazwa, QStringLiteral("praca"));
            EXPECT_EQ(o.DzienTygodniaPocz, d + 1);
            EXPECT_EQ(o.Id, QStringLiteral("OC%1").arg(d + 1));
        }
    }
}

TEST_F(TKalendarzTest, StandardWeekMovesTimeZeroToMondayOfItsWeek)
{
    O_S->SetCzasZero(EncodeDateTime(2024, 1, 3, 10, 30, 0, 0)); // Wednesday
    kal.KalendarzStandardowyPoz(1, 8);
    // Wednesday 3 January 2024 goes back two days to Monday 1 January. The standard week counts
    // its days from time zero, so a zero in the middle of a week would put the first shift on the
    // wrong weekday.
    EXPECT_DOUBLE_EQ(O_S->CzasZero().Value(), CzasZeroTestow().Value());
    EXPECT_EQ(kal.ListaOkresowCyklicznych.front()->DzienTygodniaPocz, 1);
}

TEST_F(TKalendarzTest, StandardNegativeWeekAddsTwoPeriodsFiveTimes)
{
    EXPECT_FALSE(kal.KalendarzStandardowyNeg(2, 8));
    ASSERT_EQ(kal.ListaOkresowCyklicznych.size(), 10u);
    const TOkres& przed = *kal.ListaOkresowCyklicznych[8];
    const TOkres& po = *kal.ListaOkresowCyklicznych[9];
    EXPECT_EQ(przed.Nazwa, QStringLiteral("przed pracą"));
    // Two shifts of 8 hours from 7:00 take up 420 to 1380, which leaves 0-420 before work and
    // 1380-1440 after it.
    EXPECT_EQ(Przedzialy(kal.ListaOkresowCyklicznych)[8], (P{0, 420}));
    EXPECT_EQ(po.Nazwa, QStringLiteral("po pracy"));
    EXPECT_EQ(Przedzialy(kal.ListaOkresowCyklicznych)[9], (P{1380, 1440}));
    EXPECT_FALSE(przed.Pozytywny || po.Pozytywny);
}

TEST_F(TKalendarzTest, AddersNumberOnAndOcAndReuseFreedNumbers)
{
    Niecykliczny(0, 1, true);
    Niecykliczny(0, 1, true);
    Niecykliczny(0, 1, true);
    // Position 1 holds ON2, so ON1 and ON3 remain. The next period takes the lowest free number,
    // 2, rather than one above the highest.
    kal.UsunTermin(kal.ListaOkresowNiecykl, 1);
    TOkres* nowy = Niecykliczny(5, 6, false);
    EXPECT_EQ(nowy->Id, QStringLiteral("ON2"));
    EXPECT_EQ(nowy->Nazwa, QStringLiteral("Okres Niecykl. 2"));
    EXPECT_FALSE(nowy->Pozytywny);
    EXPECT_FALSE(nowy->Cykliczny);

    // Cyclic periods are numbered on their own: the three dated ones already there do not push
    // this one past 1.
    TOkres* cykliczny = Cykliczny(0, 1);
    EXPECT_EQ(cykliczny->Id, QStringLiteral("OC1"));
    EXPECT_EQ(cykliczny->Nazwa, QStringLiteral("Okres Cykliczny 1"));
    EXPECT_TRUE(cykliczny->Cykliczny);
    // The negative list also uses the OC prefix but counts for itself, so OC1 exists twice in the
    // calendar and an Id is unique within its list only. The prefix does not make the period
    // cyclic either.
    TOkres* negatywny = kal.DodajNowyOkres(QStringLiteral("pominięta"), false, 0, 1, kal.ListaOkresowNegatywnych);
    EXPECT_EQ(negatywny->Id, QStringLiteral("OC1"));
    EXPECT_FALSE(negatywny->Cykliczny);
}

TEST_F(TKalendarzTest, CopyAdderTakesTheTemplateOrMakesAWeekOfWork)
{
    // Without a template the new period is positive work over the whole cycle, and the target list
    // decides its Id prefix, default name and cyclic flag.
    TOkres* domyslny = kal.KopiujOkres_DodajPozytywny(nullptr, kal.ListaOkresowCyklicznych);
    EXPECT_EQ(domyslny->Id, QStringLiteral("OC1"));
    EXPECT_EQ(domyslny->Nazwa, QStringLiteral("Okres Cykliczny 1"));
    EXPECT_TRUE(domyslny->Pozytywny && domyslny->Cykliczny);
    EXPECT_EQ(Przedzialy(kal.ListaOkresowCyklicznych), (std::vector<P>{{0, 10080}}));
    EXPECT_EQ(domyslny->DzienTygodniaPocz, 1);
    // The end, 10080, is the first moment of the next week, so its weekday is again 1.
    EXPECT_EQ(domyslny->DzienTygodniaKon, 1);

    domyslny->Nazwa = QStringLiteral("wzor");
    domyslny->Kod = TypTerminu::awaria;
    // The Id comes from the target list, while the name, the code and the cyclic flag come from
    // the template. A cyclic template thus gives a cyclic period even in the list of dated ones.
    TOkres* kopia = kal.KopiujOkres_DodajPozytywny(domyslny, kal.ListaOkresowNiecykl);
    EXPECT_EQ(kopia->Id, QStringLiteral("ON1"));
    EXPECT_EQ(kopia->Nazwa, QStringLiteral("wzor"));
    EXPECT_EQ(kopia->Kod, TypTerminu::awaria);
    EXPECT_TRUE(kopia->Cykliczny); // copied from the template
    TOkres* niecykl = kal.KopiujOkres_DodajPozytywny(nullptr, kal.ListaOkresowNiecykl);
    EXPECT_EQ(niecykl->Nazwa, QStringLiteral("Okres Niecykl. 2"));
    EXPECT_FALSE(niecykl->Cykliczny);
}

TEST_F(TKalendarzTest, RemovingIgnoresAnEmptyListAndPositionsOutside)
{
    kal.UsunTermin(kal.ListaOkresowNiecykl, 0);
    Niecykliczny(0, 1, true);
    // Position 1 equals the size of the list, the first value past its end.
    kal.UsunTermin(kal.ListaOkresowNiecykl, 1);
    kal.UsunTermin(kal.ListaOkresowNiecykl, -1);
    EXPECT_EQ(kal.ListaOkresowNiecykl.size(), 1u);
    kal.UsunTermin(kal.ListaOkresowNiecykl, 0);
    EXPECT_TRUE(kal.ListaOkresowNiecykl.empty());
}

TEST_F(TKalendarzTest, MovingAPeriodFollowsTheGridRow)
{
    Cykliczny(0, 1);
    Cykliczny(2, 3);
    Cykliczny(4, 5);
    TStringGrid sg;
    sg.SetRowCount(4);
    // Row r of the grid stands for position r - 1 of the list, so row 2 selects the period [2, 3]
    // and four rows cover the three periods.
    sg.SetRow(2);
    kal.PrzesunOkresNaLiscie(kal.ListaOkresowCyklicznych, sg, true);
    EXPECT_EQ(sg.Row(), 1);
    EXPECT_EQ(Przedzialy(kal.ListaOkresowCyklicznych), (std::vector<P>{{2, 3}, {0, 1}, {4, 5}}));
    // The selected period is already first, so moving it up changes neither the list nor the row;
    // moving the last one down from row 3 is ignored in the same way.
    kal.PrzesunOkresNaLiscie(kal.ListaOkresowCyklicznych, sg, true);
    EXPECT_EQ(sg.Row(), 1);
    sg.SetRow(3);
    kal.PrzesunOkresNaLiscie(kal.ListaOkresowCyklicznych, sg, false);
    EXPECT_EQ(sg.Row(), 3);
    EXPECT_EQ(Przedzialy(kal.ListaOkresowCyklicznych), (std::vector<P>{{2, 3}, {0, 1}, {4, 5}}));
}

TEST_F(TKalendarzTest, CopyOfACalendarKeepsItsDatedPeriods)
{
    kal.Nazwa = QStringLiteral("Dwie zmiany");
    kal.Kod = QStringLiteral("K2Z");
    kal.Komentarz = QStringLiteral("hala");
    Cykliczny(480, 960);
    Niecykliczny(2000, 3000, false)->Nazwa = QStringLiteral("awaria");
    // Built before the copy, so that the negative and efficiency lists have content to be copied.
    Buduj(1);

    TKalendarz kopia;
    kopia.KopiujZ(kal);
    EXPECT_EQ(kopia.Nazwa, kal.Nazwa);
    EXPECT_EQ(kopia.Kod, kal.Kod);
    EXPECT_EQ(kopia.Komentarz, kal.Komentarz);
    EXPECT_EQ(Opisy(kopia.ListaOkresowNiecykl), Opisy(kal.ListaOkresowNiecykl));
    EXPECT_EQ(Opisy(kopia.ListaOkresowCyklicznych), Opisy(kal.ListaOkresowCyklicznych));
    EXPECT_EQ(Przedzialy(kopia.ListaOkresowNegatywnych), Przedzialy(kal.ListaOkresowNegatywnych));
    EXPECT_EQ(Przedzialy(kopia.ListaOkresowPozytywnych_Wydajnosci),
              Przedzialy(kal.ListaOkresowPozytywnych_Wydajnosci));
    // The working week is not copied. It stays empty until the copy runs its own build, which must
    // then give the same descriptions as the original.
    EXPECT_TRUE(kopia.TydzienRoboczy.empty());

    ASSERT_TRUE(kopia.TworzenieTygodniaRoboczegoZCyklicznych());
    ASSERT_TRUE(kopia.TworzenieListyOkresowNegatywnych(1));
    ASSERT_TRUE(kopia.TworzenieListyOkresowPozytywnych_Wydajnosci(1));
    EXPECT_EQ(Opisy(kopia.ListaOkresowNegatywnych), Opisy(kal.ListaOkresowNegatywnych));
    EXPECT_EQ(Opisy(kopia.ListaOkresowPozytywnych_Wydajnosci), Opisy(kal.ListaOkresowPozytywnych_Wydajnosci));
}

TEST_F(TKalendarzTest, TwoConsecutiveBuildsGiveIdenticalLists)
{
    Cykliczny(480, 960);
    Cykliczny(1440 + 480, 1440 + 960);
    Cykliczny(3000, 3100, false);
    Niecykliczny(500, 700, true)->Wydajnosc = 80;
    Niecykliczny(9000, 9100, false);
    // From 600 to 700 this period overlaps both the shift 480-960 and the dated work 500-700, so a
    // build that took its own earlier pieces for input would have something to cut differently.
    auto erp = Okres(600, 1200, QStringLiteral("ERP"), false, 70);
    erp->Id = QStringLiteral("E7");
    kal.ListaOkresowPozytywnych_Wydajnosci.push_back(std::move(erp));

    Buduj(2);
    const QStringList tydzien = Opisy(kal.TydzienRoboczy);
    const QStringList negatywne = Opisy(kal.ListaOkresowNegatywnych);
    const QStringList pozytywne = Opisy(kal.ListaOkresowPozytywnych_Wydajnosci);
    // No list is cleared in between: the second build starts from the results of the first and
    // must replace them, not add to them.
    Buduj(2);
    EXPECT_EQ(Opisy(kal.TydzienRoboczy), tydzien);
    EXPECT_EQ(Opisy(kal.ListaOkresowNegatywnych), negatywne);
    EXPECT_EQ(Opisy(kal.ListaOkresowPozytywnych_Wydajnosci), pozytywne);
    ASSERT_EQ(kal.OkresyWydajnosciZDanych().size(), 1u);
    // The period from the data is kept whole and under its own Id beside the built list, where the
    // merge cuts and renumbers; later builds start from it.
    EXPECT_EQ(kal.OkresyWydajnosciZDanych().front()->Id, QStringLiteral("E7"));
    EXPECT_EQ(Przedzialy(kal.OkresyWydajnosciZDanych()), (std::vector<P>{{600, 1200}}));
}

TEST_F(TKalendarzTest, ReaderPeriodsAddedAfterABuildJoinTheKeptOnes)
{
    Cykliczny(480, 960);
    kal.ListaOkresowPozytywnych_Wydajnosci.push_back(Okres(2000, 2100, QStringLiteral("ERP1")));
    Buduj(1);
    // The list now mixes pieces of the first build with a new period. The next build must find the
    // new one among them and still know ERP1 from before.
    kal.ListaOkresowPozytywnych_Wydajnosci.push_back(Okres(3000, 3100, QStringLiteral("ERP2")));
    Buduj(1);
    EXPECT_EQ(Przedzialy(kal.ListaOkresowPozytywnych_Wydajnosci),
              (std::vector<P>{{480, 960}, {2000, 2100}, {3000, 3100}}));

    // A list replaced since the last build replaces the kept periods.
    kal.ListaOkresowPozytywnych_Wydajnosci.clear();
    kal.ListaOkresowPozytywnych_Wydajnosci.push_back(Okres(4000, 4100, QStringLiteral("ERP3")));
    Buduj(1);
    // ERP1 and ERP2 must not return, although earlier builds kept them. The shift comes back
    // because it is made again from the cyclic list.
    EXPECT_EQ(Przedzialy(kal.ListaOkresowPozytywnych_Wydajnosci), (std::vector<P>{{480, 960}, {4000, 4100}}));
}

TEST_F(TKalendarzTest, BuildAfterSavingAndReopeningGivesTheSameList)
{
    // Two shifts a day, a dated overtime and a period of the ERP's own
    // efficiency overlapping a shift; the merge splits the shift around it.
    Cykliczny(480, 960);
    Cykliczny(1440 + 480, 1440 + 960);
    Cykliczny(3000, 3100, false);
    Niecykliczny(5000, 5200, true)->Wydajnosc = 80;
    // This is 2040-2140 inside the second day's shift 1920-2400, so that shift comes out as
    // 1920-2040, 2040-2140 and 2140-2400.
    auto erp = Okres(1440 + 600, 1440 + 700, QStringLiteral("ERP"), false, 70);
    erp->Id = QStringLiteral("E7");
    kal.ListaOkresowPozytywnych_Wydajnosci.push_back(std::move(erp));
    Buduj(2);
    const QStringList poBudowie = Opisy(kal.ListaOkresowPozytywnych_Wydajnosci);
    Buduj(2);
    ASSERT_EQ(Opisy(kal.ListaOkresowPozytywnych_Wydajnosci), poBudowie);

    // Each cycle of saving, reopening and building must give the list of
    // the session that saved it: same count, Ids, names, times, efficiencies.
    const TKalendarz* zapisany = &kal;
    std::unique_ptr<TKalendarz> otwarty;
    // The second cycle starts from a calendar that was itself reopened, so a small change in each
    // round would show up here.
    for (int cykl = 1; cykl <= 2; ++cykl) {
        auto nowy = std::make_unique<TKalendarz>();
        Odczytaj(*zapisany, *nowy);
        Buduj(*nowy, 2);
        EXPECT_EQ(Opisy(nowy->ListaOkresowPozytywnych_Wydajnosci), poBudowie) << "cycle " << cykl;
        // Exactly one period may count as data. The saved pieces of shifts and overtime carry no
        // mark any more, and the build still has to recognise them as its own.
        ASSERT_EQ(nowy->OkresyWydajnosciZDanych().size(), 1u) << "cycle " << cykl;
        EXPECT_EQ(nowy->OkresyWydajnosciZDanych().front()->Id, QStringLiteral("E7"));
        otwarty = std::move(nowy);
        // The assignment above destroyed the calendar zapisany pointed to, so the pointer must
        // move on before the next round reads through it.
        zapisany = otwarty.get();
    }
}

TEST_F(TKalendarzTest, ReopenedListKeepsPeriodsTheBuildDoesNotGive)
{
    // A saved list whose periods no longer match the calendar's build (the
    // shift was moved after the save) keeps them as data: nothing is lost.
    Cykliczny(480, 960);
    Buduj(1);
    TKalendarz otwarty;
    Odczytaj(kal, otwarty);
    // The build now gives 500-960, which no longer matches the saved 480-960, so the saved period
    // is not taken for a piece of the build.
    otwarty.ListaOkresowCyklicznych.front()->SetPoczatekInt(500);
    Buduj(otwarty, 1);
    EXPECT_EQ(Przedzialy(otwarty.OkresyWydajnosciZDanych()), (std::vector<P>{{480, 960}}));
}

TEST_F(TKalendarzTest, WorkAfterTheHorizonWhenAsked)
{
    O_S->UstawieniaINI.OkresPozytywnyZaKalendarzem = true;
    Cykliczny(480, 960);
    Cykliczny(2000, 2100, false)->Wydajnosc = 90;
    Buduj(2);
    const auto wydajnosci = Wydajnosci(kal.ListaOkresowPozytywnych_Wydajnosci);
    ASSERT_EQ(wydajnosci.size(), 3u);
    // The extra period starts where the last shift ends, 10080 + 960 = 11040, and the largest
    // int32_t stands for no end. Its efficiency of 90 comes from the cyclic period 2000-2100,
    // which is negative but last by start, not from the shift.
    EXPECT_EQ(wydajnosci[2], (TOkresWydajnosci{11040, std::numeric_limits<int32_t>::max(), true, 90}));
}

TEST_F(TKalendarzTest, DescriptionsCountTheListsAndListTheEfficiencyPeriods)
{
    kal.Nazwa = QStringLiteral("Zmiana");
    EXPECT_TRUE(kal.ListaOkresowPozytywnych_WydajnosciOpis().isEmpty());
    Cykliczny(480, 960);
    Niecykliczny(0, 10, false);
    Buduj(1);
    // The dated break 0-10 lies within the break 0-480 and merges into it, so the negatives number
    // two: [0, 480] and [960, 10080].
    EXPECT_EQ(kal.Opis(), QStringLiteral("Kalendarz_: Zmiana, ListaOkresowNiecykl.Count: 1, "
                                         "ListaOkresowCyklicznych.Count: 1, "
                                         "ListaOkresowNegatywnych.Count (po wygenerowaniu kalendarza): 2"));
    // Every entry ends with a space, the last one too. The 100 is the efficiency a new period has
    // when none is set.
    EXPECT_EQ(kal.ListaOkresowPozytywnych_WydajnosciOpis(),
              QStringLiteral("[p:480, k:960, poz:Tak, cykl:Tak, wyd:100] "));
}

TEST_F(TKalendarzTest, DescriptorTable)
{
    // The lists are compared by position, so adding, dropping, renaming or reordering a field of
    // the table fails here.
    EXPECT_EQ(zorv::test::NazwyPol<TKalendarz>(), (QStringList{"Id", "Nazwa", "Symbol", "Komentarz", "idw", "NrInstancji", "Kod",
                                  "KolorNaGancie"}));
}

} // namespace
