#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <stdexcept>
#include <vector>

#include "app/obslugaT.h"
#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "placement/krokiwstawiania.h"
#include "placement/wstawianiewprzod.h"
#include "placement/wstawianiewstecz.h"
#include "schedule/thproces.h"
#include "schedule/tproblemharm.h"
#include "support/terminwykonania.h"
#include "support/wstawianiefixture.h"

namespace {

using namespace std::chrono_literals;
using zorv::test::Czesc;
using zorv::test::ZakonczPrzed;

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// One workstation (or a few) without calendars; the field under test is the
// first operation of a one-process order of one piece, other orders' fields
// are busy time placed by hand.
class WstawianieWstecz : public zorv::test::WstawianieTest {
protected:
    DWIE_LICZBY Wstaw(int32_t maxTZak, DWIE_LICZBY wynik = {})
    {
        ZakonczPrzed(20s, [&] { wynik = WstawHPoleWsteczDoGrupyZasobow(wh_, pole_, false, false, maxTZak, wynik); });
        return wynik;
    }

    // A workstation whose calendar works at 200 per cent.
    THStanowisko* Szybkie()
    {
        O_S->UstawieniaINI.UseCalendars = true;
        return Stanowisko(1, Kalendarz({{0, 1000, 200}}));
    }

    TZlecenieProd& Zlecenie() const { return *pole_->wHProcesu->wHZlecenia->wZleceniaP; }

    // Another order's field on whs from b to e that follows the field under
    // test (its process becomes a successor of the field's process).
    THPole* Nastepne(THStanowisko& whs, int32_t b, int32_t e)
    {
        THPole* nastepne = Zajete(whs, b, e);
        pole_->wHProcesu->ListaNastepnikowHProcesu.push_back(nastepne->wHProcesu);
        return nastepne;
    }
};

TEST_F(WstawianieWstecz, AZeroOperationTakesTheLatestEndWithoutASearch)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 0}}}});
    Zajete(*whs, 50, 100);

    const DWIE_LICZBY w = Wstaw(70);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(w.TBegin, 70);
    EXPECT_EQ(w.TEnd, 70);
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{70, 70, 0}}));
    EXPECT_TRUE(wh_.ListaWybranychWariantow.empty()) << "no candidates were chosen";
    EXPECT_EQ(pompowan_, 1) << "once for the one pass";
}

TEST_F(WstawianieWstecz, APrePlannedOperationGoesWhereTheErpSystemPutIt)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 5}}}});
    Op().WirtaLonZaplanowana = true;
    Op().WirtaLonDataStart = 20;
    Op().WirtaLonDataStop = 30;

    const DWIE_LICZBY w = Wstaw(100);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(w.TBegin, 20);
    EXPECT_EQ(w.TEnd, 30);
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{20, 30, 0}}));
    EXPECT_EQ(whs->ListaHPol, (std::vector<THPole*>{pole_}));
}

// The constraint search reaches as far down as the work and set-up take at
// full efficiency; at 200 per cent both fit after a busy interval within
// that reach.
TEST_F(WstawianieWstecz, AnIndivisibleFieldGoesAfterABusyIntervalThatLeavesItRoom)
{
    O_S->UstawieniaINI.UseSetupTimes = true;
    THStanowisko* whs = Szybkie();
    Pole({{{{whs, 10, 5}}}});
    Zajete(*whs, 84, 87);

    const DWIE_LICZBY w = Wstaw(100);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(w.TBegin, 90);
    EXPECT_EQ(w.TEnd, 100);
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{90, 100, 22}}));
    EXPECT_EQ(pole_->PozOdniesienia, QStringLiteral("2.2. po whpoB_ogr <> nil"));
}

// A field of a blocked order takes no correction trial: it finds the
// constraint below it by its first search, one of any other order after the
// trial, and goes after the busy interval all the same.
TEST_F(WstawianieWstecz, AFieldFindsTheConstraintBelowWithOrWithoutACorrectionTrial)
{
    O_S->UstawieniaINI.UseSetupTimes = true;
    for (const char16_t status : {u'b', u'p'}) {
        SCOPED_TRACE(testing::Message() << "status '" << static_cast<char>(status) << "'");
        THStanowisko* whs = Szybkie();
        Pole({{{{whs, 10, 5}}}});
        Zlecenie().Status = QChar(status);
        Zajete(*whs, 84, 87);
        const DWIE_LICZBY w = Wstaw(100);
        EXPECT_TRUE(w.CzasyOK);
        EXPECT_EQ(Czesci(), (std::vector<Czesc>{{90, 100, 22}}));
        EXPECT_EQ(pole_->PozOdniesienia, QStringLiteral("2.2. po whpoB_ogr <> nil"));
    }
}

// At full efficiency the work alone fits after the busy interval, its
// set-up does not: the field goes below the interval instead.
TEST_F(WstawianieWstecz, AnIndivisibleFieldWhoseSetUpDoesNotFitAfterABusyIntervalGoesBelowIt)
{
    O_S->UstawieniaINI.UseSetupTimes = true;
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10, 5}}}});
    Zajete(*whs, 84, 88);

    const DWIE_LICZBY w = Wstaw(100);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{69, 84, 24}}));
    EXPECT_EQ(pole_->tpzZuzyty, 5);
}

TEST_F(WstawianieWstecz, AnIndivisibleFieldWithoutRoomAfterTheBusyIntervalsGoesBelowTheLast)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10}}}});
    Zajete(*whs, 92, 100);
    Zajete(*whs, 50, 85);

    const DWIE_LICZBY w = Wstaw(100);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{40, 50, 24}}));
    EXPECT_EQ(pole_->PozOdniesienia, QStringLiteral("2.4. pierwsze. whpoB_ogr = nil"));
    EXPECT_EQ(w.TBegin, 40);
    EXPECT_EQ(w.TEnd, 50);
}

struct PrzypadekNormy {
    const char* opis;
    int32_t tjRed;
    int32_t tpzRed;
    bool przyjety;
};

void PrintTo(const PrzypadekNormy& p, std::ostream* os)
{
    *os << p.opis;
}

class NormaWstecz : public WstawianieWstecz, public testing::WithParamInterface<PrzypadekNormy> {};

// Below the last busy interval an indivisible field is taken only when the
// trial laid exactly its normative work and its set-up less the reduction;
// the trial lays the variant's whole amounts, so a reduced field is not.
TEST_P(NormaWstecz, WithNoConstraintAnIndivisibleFieldNeedsExactlyItsNormativeWorkAndSetUp)
{
    const PrzypadekNormy& p = GetParam();
    O_S->UstawieniaINI.UseSetupTimes = true;
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10, 5}}}});
    pole_->tjRed = p.tjRed;
    pole_->tpzRed = p.tpzRed;

    const DWIE_LICZBY w = Wstaw(100);
    EXPECT_EQ(w.CzasyOK, p.przyjety);
    EXPECT_EQ(pole_->Ustawione, p.przyjety);
    if (p.przyjety)
        EXPECT_EQ(Czesci(), (std::vector<Czesc>{{85, 100, 24}}));
    else
        EXPECT_TRUE(whs->ListaHPol.empty()) << "nothing booked";
}

INSTANTIATE_TEST_SUITE_P(Przypadki, NormaWstecz,
                         testing::Values(PrzypadekNormy{"whole", 0, 0, true},
                                         PrzypadekNormy{"work reduced", 4, 0, false},
                                         PrzypadekNormy{"set-up reduced", 0, 2, false}));

struct PrzypadekKawalkow {
    const char* opis;
    std::vector<std::pair<int32_t, int32_t>> zajete;
    std::vector<Czesc> czesci;
    QString opisWyniku;
};

void PrintTo(const PrzypadekKawalkow& p, std::ostream* os)
{
    *os << p.opis;
}

class KawalkiWstecz : public WstawianieWstecz, public testing::WithParamInterface<PrzypadekKawalkow> {};

// The piece after a busy interval is cut off the field (251); the rest ends
// in the next gap that holds it (231) or below the last interval (24). At
// 200 per cent a unit of time does two of work, so the busy intervals lie
// within the constraint search's reach.
TEST_P(KawalkiWstecz, APreemptiveFieldFillsTheGapsFromTheLatestEndDown)
{
    const PrzypadekKawalkow& p = GetParam();
    THStanowisko* whs = Szybkie();
    Pole({{{{whs, 10}}}});
    Op().Preemption = true;
    for (const auto& [b, e] : p.zajete)
        Zajete(*whs, b, e);

    const DWIE_LICZBY w = Wstaw(100);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(Czesci(), p.czesci);
    EXPECT_EQ(w.TBegin, std::get<0>(p.czesci.front())) << "the earliest part's start";
    EXPECT_EQ(w.TEnd, 100);
    EXPECT_EQ(w.opis, p.opisWyniku);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, KawalkiWstecz,
    testing::Values(PrzypadekKawalkow{"rest in a gap", {{97, 98}, {93, 94}}, {{94, 97, 231}, {98, 100, 251}},
                                      QStringLiteral("2.6. przed ograniczeniem, w całości lub końcówka")},
                    PrzypadekKawalkow{"rest below the last", {{97, 98}}, {{94, 97, 24}, {98, 100, 251}}, QString()}));

// A piece fits after the busy interval, the rest nowhere below it: the
// field is not placed, and the piece goes back into it, booked nowhere.
TEST_F(WstawianieWstecz, AFieldNotWhollyPlacedLeavesNoPieceBooked)
{
    THStanowisko* whs = Szybkie();
    Pole({{{{whs, 10}}}});
    Op().Preemption = true;
    THPole* zajete = Zajete(*whs, 0, 98);

    const DWIE_LICZBY w = Wstaw(100);
    EXPECT_FALSE(w.CzasyOK);
    ASSERT_EQ(Czesci().size(), 1u);
    EXPECT_EQ(std::get<2>(Czesci().front()), -1);
    EXPECT_EQ(whs->ListaHPol, (std::vector<THPole*>{zajete}));
    EXPECT_EQ(whs->ListaUzupelnienHPol.size(), 1u);
}

// With set-up the work fills each gap and leaves the set-up no room: such
// a trial fails and cuts no piece; the field goes whole below the busy
// intervals.
TEST_F(WstawianieWstecz, ATrialThatFailsCutsNoPiece)
{
    O_S->UstawieniaINI.UseSetupTimes = true;
    THStanowisko* whs = Szybkie();
    Pole({{{{whs, 10, 2}}}});
    Op().Preemption = true;
    Zajete(*whs, 97, 98);
    Zajete(*whs, 93, 94);

    const DWIE_LICZBY w = Wstaw(100);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{86, 93, 24}}));
}

TEST_F(WstawianieWstecz, AGroupMissingFromTheScheduleIsReportedAndTheFieldPlacedWithoutIt)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10}}}});
    TGrupaKompetencji* nowa = System().DodajGrupeKompetencji(nullptr);
    nowa->Nazwa = QStringLiteral("Spawacze");
    Op().DodajKompetencje(nullptr, nowa, 1, 1, -1, -1, 0);

    const DWIE_LICZBY w = Wstaw(100);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{90, 100, 24}}));
    EXPECT_EQ(Problemy(QStringLiteral("GRUPA_BRAK")), 1);
    ASSERT_FALSE(wh_.ListaProblemow.empty());
    EXPECT_TRUE(wh_.ListaProblemow.back()->Przyczyna.contains(QStringLiteral("grupa Spawacze nie występuje")));
}

// Two successors start at 50 and 70, before the field's end at 100: the
// next pass ends by the largest shortfall earlier.
TEST_F(WstawianieWstecz, ASuccessorShortfallMovesTheLatestEndEarlierByTheLargest)
{
    const auto ws = Stanowiska({1, 1, 1});
    Pole({{{{ws[0], 10}}}});
    Nastepne(*ws[1], 70, 80);
    Nastepne(*ws[2], 50, 60);

    const DWIE_LICZBY w = Wstaw(100);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(w.TBegin, 40);
    EXPECT_EQ(w.TEnd, 50);
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{40, 50, 24}}));
    EXPECT_EQ(ws[0]->ListaHPol, (std::vector<THPole*>{pole_})) << "the first placement was taken off";
    EXPECT_EQ(ws[0]->ListaUzupelnienHPol.size(), 1u);
    EXPECT_EQ(pompowan_, 2);
}

// A successor not placed yet (as after a forward insertion) has no start to
// miss.
TEST_F(WstawianieWstecz, AnUnplacedSuccessorCausesNoShortfall)
{
    const auto ws = Stanowiska({1, 1});
    Pole({{{{ws[0], 10}}}});
    Nastepne(*ws[1], 50, 60)->Ustawione = false;

    const DWIE_LICZBY w = Wstaw(100);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(w.TEnd, 100);
    EXPECT_EQ(pompowan_, 1);
}

// The pump moves the successor one unit earlier in every pass, so every
// pass finds a shortfall again.
TEST_F(WstawianieWstecz, ThePassesStopAfterOneHundred)
{
    const auto ws = Stanowiska({1, 1});
    Pole({{{{ws[0], 10}}}});
    THPole* nastepne = Nastepne(*ws[1], 9000, 9010);
    pompa_ = [nastepne] { nastepne->SettRozp(nastepne->tRozp() - 1); };

    const DWIE_LICZBY w = Wstaw(10000);
    EXPECT_FALSE(w.CzasyOK);
    EXPECT_EQ(pompowan_, 100);
}

TEST_F(WstawianieWstecz, ThePassesStopAtTheReleaseDate)
{
    const auto ws = Stanowiska({1, 1});
    Pole({{{{ws[0], 10}}}});
    Nastepne(*ws[1], 50, 60);
    Zlecenie().SetReleaseDate(45);

    const DWIE_LICZBY w = Wstaw(100);
    EXPECT_FALSE(w.CzasyOK) << "the second pass starts at 40, before the release date";
    EXPECT_EQ(w.TBegin, 40);
    EXPECT_EQ(pompowan_, 2);
}

// A start outside the window keeps the latest end, so the passes end.
TEST_F(WstawianieWstecz, ThePassesStopWhenTheLatestEndNoLongerChanges)
{
    const auto ws = Stanowiska({1, 1});
    Pole({{{{ws[0], 10}}}});
    Nastepne(*ws[1], 50, 60);
    Op().WirtaLonDataStartMax = 80;

    const DWIE_LICZBY w = Wstaw(100);
    EXPECT_FALSE(w.CzasyOK);
    EXPECT_EQ(pompowan_, 1);
}

class OknoBwd : public WstawianieWstecz, public testing::WithParamInterface<const char*> {};

TEST_P(OknoBwd, AStartOutsideTheWindowIsReportedOnlyForBackwardOrders)
{
    const QString strategia = QString::fromUtf8(GetParam());
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10}}}});
    Zlecenie().StrategiaHarm = strategia;
    Op().WirtaLonDataStartMax = 50;

    const DWIE_LICZBY w = Wstaw(100);
    EXPECT_FALSE(w.CzasyOK);
    EXPECT_EQ(w.TBegin, 90);
    const bool wstecz = strategia == QStringLiteral("Backward");
    EXPECT_EQ(Problemy(QStringLiteral("OKNO_BWD")), wstecz ? 1 : 0);
    EXPECT_EQ(wh_.UwagiHarmPoprawnego.contains(QStringLiteral("metodą wstecz")), wstecz);
    EXPECT_FALSE(O_S->Stop) << "the backward insertion never stops the run";
}

INSTANTIATE_TEST_SUITE_P(Strategie, OknoBwd, testing::Values("Backward", "Forward"));

TEST_F(WstawianieWstecz, AFieldThatFailsForwardIsPlacedBackwardThroughTheSameRecord)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10}}}});
    DWIE_LICZBY w;
    ZakonczPrzed(20s, [&] { w = WstawHPoleWPrzodDoGrupyZasobow(wh_, pole_, false, kMaxInt - 5, kMaxInt); });
    ASSERT_FALSE(w.CzasyOK);
    const QString opisWPrzod = w.opis;
    CofnijUstawienie(wh_, pole_, Op(), true);

    w = Wstaw(100, w);
    EXPECT_TRUE(w.CzasyOK);
    EXPECT_EQ(w.TBegin, 90);
    EXPECT_EQ(w.TEnd, 100);
    EXPECT_EQ(w.opis, opisWPrzod) << "phase 2.4 leaves the text as it was";
    EXPECT_EQ(Czesci(), (std::vector<Czesc>{{90, 100, 24}}));
}

// The caller's record starts at 500; a pass that places nothing judges no
// start, so the successor of the unplaceable field moves no latest end.
TEST_F(WstawianieWstecz, OnlyAStartPlacedInThePassIsJudged)
{
    const auto ws = Stanowiska({1, 1});
    Pole({{{{ws[0], 10}}, {{Grupa(0)}}}});
    pole_->tZak = 100;
    Nastepne(*ws[1], 50, 60);
    DWIE_LICZBY poprzedni;
    poprzedni.TBegin = 500;

    const DWIE_LICZBY w = Wstaw(100, poprzedni);
    EXPECT_FALSE(w.CzasyOK);
    EXPECT_FALSE(pole_->Ustawione);
    EXPECT_EQ(w.TBegin, 0);
    EXPECT_EQ(pompowan_, 1);
}

TEST_F(WstawianieWstecz, AnExceptionInsideEndsTheInsertionAsAFailure)
{
    THStanowisko* whs = Stanowisko();
    Pole({{{{whs, 10}}}});
    pompa_ = [] { throw std::runtime_error("pump"); };

    const DWIE_LICZBY w = Wstaw(100);
    EXPECT_FALSE(w.CzasyOK);
    EXPECT_EQ(wh_.MapaTerminow, nullptr);
}

} // namespace
