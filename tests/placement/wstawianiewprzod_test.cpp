/*
 * Checks the forward insertion of a field into the schedule: where its pieces land, which step
 * placed them, what is reported and how often the search is repeated. A test creates a
 * workstation, builds the order whose field becomes pole_, adds busy time or breaks, and calls
 * Wstaw, which runs the insertion on the shared schedule wh_. Results are read from the returned
 * times, from Czesci(), from the problem list and from pompowan_, which counts the pumps and so
 * reveals the number of passes. Pole has to come before changes made through Op(), because those
 * apply to the current field.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "app/obslugaT.h"
#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "placement/krokiwstawiania.h"
#include "placement/wstawianiewprzod.h"
#include "platform/pump.h"
#include "schedule/thproces.h"
#include "schedule/tproblemharm.h"
#include "schedule/wyszukiwanie.h"
#include "support/terminwykonania.h"
#include "support/wstawianiefixture.h"

namespace {

using namespace std::chrono_literals;
using zorv::test::ZakonczPrzed;

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// One workstation (or two) without calendars; the field under test is the
// first operation of a one-process order of one piece, others are placed by
// hand as busy time.
class WstawianieWPrzod : public zorv::test::WstawianieTest {
protected:
    // A break of whs from b to e, as the schedule builder places one.
    void Przerwa(THStanowisko& whs, int32_t b, int32_t e)
    {
        // The length has to match the bounds given to Umiesc below. The field made from the break
        // is handed over to the workstation by the move, and the raw pointer it returns is used to
        // place the break.
        auto przerwa = std::make_shared<TPrzerwa>();
        przerwa->t = e - b;
        std::unique_ptr<THPole> nowe = THPole::CreateP(przerwa);
        nowe->wHStanowiska = &whs;
        THPole* p = whs.DodajPolePrzerwy(std::move(nowe));
        Umiesc(*p, whs, {{b, e}});
    }

    // Runs the insertion under a limit of 20 seconds, since it repeats its passes until the field
    // ends late enough, and a loop that never got there would otherwise hang the test run.
    // minTRozp is the earliest start and minTZak the earliest end accepted.
    DWIE_LICZBY Wstaw(int32_t minTRozp, int32_t minTZak)
    {
        DWIE_LICZBY wynik;
        ZakonczPrzed(20s, [&] { wynik = WstawHPoleWPrzodDoGrupyZasobow(wh_, pole_, false, minTRozp, minTZak); });
        return wynik;
    }
};

using zorv::test::Czesc;

TEST_F(WstawianieWPrzod, AZeroOperationTakesTheEarliestStartWithoutASearch)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 0}}}});
    // The busy time covers the requested start of 30, so a search for free time would have moved
    // the field to 50.
    Zajete(*whs, 0, 50);

    const DWIE_LICZBY w = Wstaw(30, 30);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(w.TBegin, 30);
    EXPECT_EQ(w.TEnd, 30);
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{30, 30, 0}}));
    EXPECT_TRUE(wh_.ListaWybranychWariantow.empty()) << "no candidates were chosen";
    EXPECT_EQ(pompowan_, 1) << "one pump at entry, no failed pass";
}

TEST_F(WstawianieWPrzod, APrePlannedOperationGoesWhereTheErpSystemPutItAndIsBookedOnce)
{
    const auto ws = Stanowiska({1, 1});
    Pole({{{{ws[0], 5}, {ws[1], 5}}}});
    Op().WirtaLonZaplanowana = true;
    Op().WirtaLonDataStart = 100;
    Op().WirtaLonDataStop = 160;

    // The planned dates win over both the requested start of 10 and the variant's 5 units of work:
    // the field takes 100-160. The second variant gives the insertion a chance to book the field
    // twice, which the two workstation lists rule out.
    const DWIE_LICZBY w = Wstaw(10, 10);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(w.TBegin, 100);
    EXPECT_EQ(w.TEnd, 160);
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{100, 160, 0}}));
    EXPECT_EQ(ws[0]->ListaHPol, (std::vector<THPole*>{pole_}));
    EXPECT_TRUE(ws[1]->ListaHPol.empty());
}

// Set-up times are off, yet the nearest-constraint search reaches as far as
// the variant's set-up: a constraint can lie within reach while the work
// still fits before it.
TEST_F(WstawianieWPrzod, AnIndivisibleFieldGoesBeforeAConstraintWhenItFitsElseAfterTheLast)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10, 5}}}});
    // Work and set-up reach from 0 to 15, so the constraint at 12 is found, yet the work alone
    // ends at 10 and goes before it.
    Zajete(*whs, 12, 20);
    DWIE_LICZBY w = Wstaw(0, 0);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(w.opis, QStringLiteral("1.2. przed ograniczeniem, niepodzielna"));
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{0, 10, 12}}));

    THStanowisko* whs2 = Stanowisko();
    Pole({{{{whs2, 10, 5}}}});
    // Now the constraint begins at 8, before the work could end at 10. An indivisible field cannot
    // use the gap 0-8 and starts at 20, when the busy time is over.
    Zajete(*whs2, 8, 20);
    w = Wstaw(0, 0);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(w.opis, QStringLiteral("1.3.1 na koniec, niepodzielna"));
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{20, 30, 13}}));
    EXPECT_EQ(w.TBegin, 20);
    EXPECT_EQ(w.TEnd, 30);
}

// A field of a blocked order takes no correction trial: it finds the
// constraint ahead by its first search, one of any other order after the
// trial. Either way a field that fits goes before the constraint, one that
// does not after it.
TEST_F(WstawianieWPrzod, AFieldFindsTheConstraintAheadWithOrWithoutACorrectionTrial)
{
    struct Przypadek {
        char16_t status;
        int32_t zajeteOd;
        const char16_t* opis;
        Czesc czesc;
    };
    // The busy time starts at 12 or at 8 for both kinds of order, and the expected step and piece
    // depend on that start alone, not on the status. The last number of a piece goes with the step
    // in the description: 12 with 1.2, 13 with 1.3.1.
    for (const Przypadek& p : {Przypadek{u'b', 12, u"1.2. przed ograniczeniem, niepodzielna", {0, 10, 12}},
                              Przypadek{u'b', 8, u"1.3.1 na koniec, niepodzielna", {20, 30, 13}},
                              Przypadek{u'p', 12, u"1.2. przed ograniczeniem, niepodzielna", {0, 10, 12}},
                              Przypadek{u'p', 8, u"1.3.1 na koniec, niepodzielna", {20, 30, 13}}}) {
        SCOPED_TRACE(testing::Message() << "status '" << static_cast<char>(p.status) << "', busy from "
                                        << p.zajeteOd);
        THStanowisko* whs = Stanowisko();
        Pole({{{{whs, 10, 5}}}});
        // Set after Pole, which builds a new order for each case, and before the insertion that
        // reads it.
        ZleceniePola(*pole_)->Status = QChar(p.status);
        Zajete(*whs, p.zajeteOd, 20);
        const DWIE_LICZBY w = Wstaw(0, 0);
        EXPECT_TRUE(w.CzasyOK);
        EXPECT_EQ(w.opis, QString::fromUtf16(p.opis));
        EXPECT_EQ(Czesci(), (std::vector<Czesc>{p.czesc}));
    }
}

// Each pass names the field's operation and order in the progress line,
// whatever the line held before.
TEST_F(WstawianieWPrzod, TheProgressLineNamesTheOperationAndItsOrder)
{
    // The second text is longer than the new one, so remains of the old line would show up if it
    // were not replaced as a whole.
    for (const QString& przedtem : {QString(), QStringLiteral("Operacja Id:a much longer operation name, order 17")}) {
        THStanowisko* whs = Stanowisko();
        Pole({{{{whs, 10}}}});
        O_S->CoJestTerazWykonywane_szczegoly = przedtem;
        Wstaw(0, 0);
        EXPECT_EQ(O_S->CoJestTerazWykonywane_szczegoly,
                  QStringLiteral("Operacja Id:") + Op().Id + QStringLiteral(", ") + ZleceniePola(*pole_)->Id);
        // Without these two checks the comparison above could pass with empty names on both sides.
        EXPECT_FALSE(Op().Id.isEmpty());
        EXPECT_FALSE(ZleceniePola(*pole_)->Id.isEmpty());
    }
}

TEST_F(WstawianieWPrzod, APreemptiveFieldFillsTheGapsWithPiecesAndEndsAfterTheLastConstraint)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10}}}});
    Op().Preemption = true;
    Zajete(*whs, 5, 8);
    Zajete(*whs, 11, 20);

    const DWIE_LICZBY w = Wstaw(0, 0);
    EXPECT_TRUE(w.CzasyOK);
    // The 10 units are used up gap by gap: 5 in 0-5, 3 in 8-11, and the last 2 after the busy time
    // that ends at 20.
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{0, 5, 15}, {8, 11, 15}, {20, 22, 17}}));
    EXPECT_EQ(w.TBegin, 0) << "the first piece's start";
    EXPECT_EQ(w.TEnd, 22);
    EXPECT_EQ(pole_->PozOdniesienia, QStringLiteral("1.7. na koniec, pmtn/resum, minTRozp:0, whpoBP.tZak: 20, b: 0"));
}

TEST_F(WstawianieWPrzod, TheRestOfAPreemptiveFieldGoesWholeIntoAGapThatHoldsIt)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10, 5}}}});
    Op().Preemption = true;
    // The gap 0-4 takes 4 of the 10 units. The remaining 6 fit into 6-14 and end at 12, so the
    // field needs no third piece after 20.
    Zajete(*whs, 4, 6);
    Zajete(*whs, 14, 20);

    const DWIE_LICZBY w = Wstaw(0, 0);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(w.opis, QStringLiteral("1.6. przed ograniczeniem, w całości lub końcówka"));
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{0, 4, 15}, {6, 12, 16}}));
}

TEST_F(WstawianieWPrzod, AResumableFieldJoinsItsPiecesWhenAnOperationBlocksItAndGoesOnWhole)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10}}}});
    Op().Resumability = true;
    // A break may interrupt a resumable field, another operation may not. The field could run 0-3
    // and 5-9, which is 7 units, but the operation at 9 blocks the last 3, so the pieces are
    // joined and all 10 units go to 12-22.
    Przerwa(*whs, 3, 5);
    Zajete(*whs, 9, 12);

    const DWIE_LICZBY w = Wstaw(0, 0);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{12, 22, 17}}));
    // The process is back to a single field, so no piece split off at the break is left behind.
    EXPECT_EQ(pole_->wHProcesu->ListaHPol.size(), 1u);
    EXPECT_EQ(whs->ListaHPol.size(), 3u) << "the break, the busy field and the field";
}

TEST_F(WstawianieWPrzod, ARelationOfKind2WithoutACommonWorkstationIsRecordedOnce)
{
    const auto ws = Stanowiska({1, 1});
    // Each operation has one variant, on a workstation of its own, so the two share none and the
    // relation cannot be met.
    Pole({{{{ws[0], 10}}}, {{{ws[1], 10}}}});
    Op().Relacja_z_Nastepna = 2;

    // The first pass ends too early, so REL2 is raised twice.
    const DWIE_LICZBY w = Wstaw(0, 15);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(Problemy(QStringLiteral("REL2")), 1);
    EXPECT_EQ(wh_.UwagiHarmPoprawnego.count(QStringLiteral("Relacja typu 2 niespełniona")), 1);
    EXPECT_EQ(wh_.ListaWybranychWariantow.size(), 1u) << "all variants stay chosen";
}

TEST_F(WstawianieWPrzod, AGroupMissingFromTheScheduleIsReportedAndTheFieldPlacedWithoutIt)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10}}}});
    // The group is added to the system's data and required by the operation, but the schedule has
    // no counterpart for it. The field is then placed by its workstation alone, at 0-10.
    TGrupaKompetencji* nowa = System().DodajGrupeKompetencji(nullptr);
    nowa->Nazwa = QStringLiteral("Spawacze");
    Op().DodajKompetencje(nullptr, nowa, 1, 1, -1, -1, 0);

    const DWIE_LICZBY w = Wstaw(0, 0);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{0, 10, 188}}));
    EXPECT_EQ(Problemy(QStringLiteral("GRUPA_BRAK")), 1);
    // Stops the test here if the list is empty, because calling back() on an empty vector is
    // undefined.
    ASSERT_FALSE(wh_.ListaProblemow.empty());
    EXPECT_TRUE(wh_.ListaProblemow.back()->Przyczyna.contains(QStringLiteral("grupa Spawacze nie występuje")));
    EXPECT_TRUE(wh_.ListaWybranychKompetencji.empty());
}

TEST_F(WstawianieWPrzod, AFieldEndingTooEarlyIsTriedAgainLaterByTheShortfall)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10}}}});

    // The first pass places the field at 0-10, which is 20 short of the required end of 30. The
    // next start is moved by exactly that shortfall, giving 20-30 in the second pass.
    const DWIE_LICZBY w = Wstaw(0, 30);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(w.TBegin, 20);
    EXPECT_EQ(w.TEnd, 30);
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{20, 30, 188}})) << "placed by the commit itself";
    EXPECT_EQ(whs->ListaHPol, (std::vector<THPole*>{pole_}));
    EXPECT_EQ(whs->ListaUzupelnienHPol.size(), 1u) << "the first placement was taken off";
    EXPECT_EQ(pompowan_, 2) << "at entry and after the failed pass";
}

TEST_F(WstawianieWPrzod, AStartOutsideTheWindowRaisesOknoAndStopsTheRun)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10}}}});
    // The latest allowed start is 5, but the workstation is busy until 10. The field can only
    // start at 10, and that start is still returned although the insertion fails.
    Op().WirtaLonDataStartMax = 5;
    Zajete(*whs, 0, 10);

    const DWIE_LICZBY w = Wstaw(0, 0);
    EXPECT_FALSE(w.CzasyOK);
    EXPECT_EQ(w.TBegin, 10);
    EXPECT_TRUE(O_S->Stop);
    EXPECT_EQ(Problemy(QStringLiteral("OKNO")), 1);
    EXPECT_TRUE(wh_.Uwagi.contains(QStringLiteral("w zadanym przedziale czasu")));
}

// Mended cases: each ends after one pass.

struct PrzypadekPozaOknem {
    const char* opis;
    bool zaplanowana;
    int32_t t;
    bool ustawione;
};

// GoogleTest finds this overload through the namespace of the type and prints the case's
// description instead of the raw bytes of the struct.
void PrintTo(const PrzypadekPozaOknem& p, std::ostream* os)
{
    *os << p.opis;
}

// Joins the helpers of the insertion fixture with GetParam(), so each case runs as a test of its
// own with a new fixture.
class PozaOknemBezSzukania : public WstawianieWPrzod, public testing::WithParamInterface<PrzypadekPozaOknem> {};

TEST_P(PozaOknemBezSzukania, RaisesOknoOnceAndStops)
{
    const PrzypadekPozaOknem& p = GetParam();
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, p.t}}}});
    Op().WirtaLonZaplanowana = p.zaplanowana;
    Op().WirtaLonDataStart = 100;
    Op().WirtaLonDataStop = 110;
    Op().WirtaLonDataStartMin = 0;
    // Every case starts later than 50: the pre-planned one at 100, the zero operation at the
    // requested 60, and the one placed beforehand at 60.
    Op().WirtaLonDataStartMax = 50;
    if (p.ustawione)
        Umiesc(*pole_, *whs, {{60, 70}});

    const DWIE_LICZBY w = Wstaw(60, 60);
    EXPECT_FALSE(w.CzasyOK);
    EXPECT_TRUE(O_S->Stop);
    EXPECT_EQ(Problemy(QStringLiteral("OKNO")), 1);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, PozaOknemBezSzukania,
                         testing::Values(PrzypadekPozaOknem{"pre-planned", true, 10, false},
                                         PrzypadekPozaOknem{"zero operation", false, 0, false},
                                         PrzypadekPozaOknem{"placed before the call", false, 10, true}));

TEST_F(WstawianieWPrzod, AFieldPlacedBeforeTheCallInsideItsWindowIsLeftAsItIs)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10}}}});
    Umiesc(*pole_, *whs, {{60, 70}});

    // The field keeps 60-70 even though it ends before the required 100, so no later start is
    // tried. The returned start is the requested 40, not the 60 at which the field stands.
    const DWIE_LICZBY w = Wstaw(40, 100);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(w.TBegin, 40);
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{60, 70, 0}}));
}

// A required competence group without workers leaves no time anywhere.
TEST_F(WstawianieWPrzod, AnUnplacedFieldFailsAfterOnePassWhateverItsKind)
{
    for (const bool podzielna : {false, true}) {
        SCOPED_TRACE(podzielna ? "divisible" : "indivisible");
        THStanowisko* whs = Stanowisko();
        Pole({{{{whs, 10}}, {{Grupa(0)}}}});
        Op().Preemption = podzielna;
        // The counter runs on through both rounds of the loop, so each round compares against its
        // own starting value.
        const int32_t przed = pompowan_;

        const DWIE_LICZBY w = Wstaw(0, 0);
        EXPECT_FALSE(w.CzasyOK);
        EXPECT_FALSE(pole_->Ustawione);
        // The process still holds its one unplaced field, so even the divisible kind has not been
        // split by the failed pass.
        EXPECT_EQ(Czesci().size(), 1u);
        EXPECT_TRUE(whs->ListaHPol.empty());
        EXPECT_EQ(pompowan_ - przed, 2) << "at entry and after the one pass";
        // A field that finds no time fails on its own and lets the run go on, unlike a start
        // outside the window, which sets Stop.
        EXPECT_FALSE(O_S->Stop);
    }
}

TEST_F(WstawianieWPrzod, AnExceptionInsideEndsTheInsertionAsAFailure)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10}}}});
    // The first pump comes at entry and the second after a failed pass. The field ends at 10
    // instead of 30, so the exception is thrown in the middle of the insertion, after a pass has
    // already done its work.
    pompa_ = [this] {
        if (pompowan_ == 2)
            throw std::runtime_error("pump");
    };

    const DWIE_LICZBY w = Wstaw(0, 30);
    EXPECT_FALSE(w.CzasyOK);
    // The map of slots must be released on the way out through the exception too, so that it does
    // not stay behind in the schedule.
    EXPECT_EQ(wh_.MapaTerminow, nullptr);
}

// The shift of the next start would pass the end of the time axis.
TEST_F(WstawianieWPrzod, AFieldThatCannotEndBeforeTheEndOfTimeFails)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10}}}});

    // Ten units from kMaxInt - 5 would end 5 past the largest int32_t, so no valid end exists. The
    // insertion has to report failure instead of wrapping round to a negative time, and the field
    // stays unplaced.
    const DWIE_LICZBY w = Wstaw(kMaxInt - 5, kMaxInt);
    EXPECT_FALSE(w.CzasyOK);
    EXPECT_FALSE(pole_->Ustawione);
}

} // namespace
