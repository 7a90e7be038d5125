/*
 * Inserts single fields of a small shop into the schedule, forward and backward, and checks what
 * each insertion leaves behind. Most tests enter through the guarded calls WstawHPoleForward and
 * WstawHPoleBackward; some call WstawDoHarmonogramu directly, which goes past the guard and writes
 * no record. The results are read from the field's own times and flags, the workstation's field
 * list, the insertion order and the record kept in the schedule. The switches in O_S and the
 * engine's counters are global, so a test that runs several cases has to put them back between the
 * cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/licznikisilnika.h"
#include "coverage/listyzajetosci.h"
#include "generation/wstawianiehpola.h"
#include "model/tbazakalendarzy.h"
#include "model/toperacjazlec.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "schedule/opisyhpol.h"
#include "schedule/terminygraniczne.h"
#include "schedule/usuwanienieustawionych.h"
#include "schedule/wyszukiwanie.h"
#include "support/czasytrwaniafixture.h"
#include "support/gniazdofixture.h"
#include "support/terminwykonania.h"
#include "support/testenvironment.h"

namespace {

using namespace std::chrono_literals;
using zorv::test::ScriptedDialogs;
using zorv::test::ZakonczPrzed;

// The shop of three orders over three workstations; j1 runs ws0 (t 3), ws1
// (t 2), ws2 (t 2).
class WstawianieHPola : public zorv::test::GniazdoTest {
protected:
    // The base fixture goes first, since the shop is built on what it sets up. The dialogs are
    // cleared last, so that a test comparing Texts() sees just the messages raised after the shop
    // was ready.
    void SetUp() override
    {
        GniazdoTest::SetUp();
        g_ = ZbudujGniazdo();
        ScriptedDialogs().Clear();
    }

    THarm_RS& wh() { return Harmonogram(); }
    // Both indices count from zero: the first field of the order called j1 is Pole(0, 0).
    THPole* Pole(int32_t j, int32_t i) { return &HPole(g_.zlecenia[static_cast<size_t>(j)], i); }
    THStanowisko& HStanowisko(int32_t k) { return *wh().ListaHStanowisk.at(static_cast<size_t>(k)); }

    // The pole parameter is a reference to the caller's pointer because the insertion calls take
    // it that way; a test can therefore check that the pointer still names the same field. The
    // result starts as false and changes only when the insertion inside the lambda returns.
    bool Wstaw(bool wprzod, THPole*& pole)
    {
        bool ok = false;
        ZakonczPrzed(20s, [&] {
            ok = wprzod ? WstawHPoleForward(wh(), pole, false) : WstawHPoleBackward(wh(), pole, false);
        });
        return ok;
    }

    // Reads every resource's pattern list, as a reader after a commit
    // would: the commit asks for the copies, the reads make them.
    void CzytajWzorce()
    {
        // A generic lambda, because the three lists hold different resource types. The returned
        // list is dropped: the call is made for the copy it brings up to date, which the counters
        // then show.
        const auto czytaj = [](const auto& zasoby) {
            for (const auto& z : zasoby)
                ListaZajetosciWzorcowa(*z);
        };
        czytaj(wh().ListaHStanowisk);
        czytaj(wh().ListaHPracownikow);
        czytaj(wh().ListaHGrupKompetencji);
    }

    // Pins the field's operation: its earliest and latest start agree.
    static void Przypnij(THPole& pole) { pole.wOperacjiZ->DataStartMax = pole.wOperacjiZ->DataStartMin(); }

    TGniazdo g_;
};

// One state in which the guard must refuse: ustaw brings the field or the global switches into it,
// and nazwa labels a failure in the trace.
struct TPrzypadekStrazy {
    const char* nazwa;
    std::function<void(THPole&)> ustaw;
};

// Each case breaks one condition and is tried in both directions. Refusal alone would not be
// enough: zero passes and zero tries show that the engine was not entered, and the empty lists
// show that a refused field is neither recorded nor added to the insertion order.
TEST_F(WstawianieHPola, TheGuardLeavesAFieldAloneWithoutTryingIt)
{
    const std::vector<TPrzypadekStrazy> przypadki = {
        {"stop set", [](THPole&) { O_S->Stop = true; }},
        {"no variant", [](THPole& p) { p.wWariantu = nullptr; }},
        {"placed",
         [](THPole& p) {
             // The field gets a believable place, 40-43 for its 3 units, so a guard that moved it
             // anyway would show up as a changed start.
             p.Ustawione = true;
             p.SettRozp(40);
             p.tZak = 43;
         }},
        {"held", [](THPole& p) { p.Wstrzymane = true; }},
        {"pinned, no phase", [](THPole& p) { Przypnij(p); }},
        {"pinned, locked-orders phase",
         [](THPole& p) {
             Przypnij(p);
             O_S->PlanowanieOperacjiZablokowanych = true;
         }},
        {"unpinned, pinned-operations phase", [](THPole&) { O_S->PlanowanieOperacjiPrzypietych = true; }},
    };
    THPole* pole = Pole(0, 0);
    TWariantOperacji* wariant = pole->wWariantu;
    // Taken before the first case runs, because the cases overwrite both the variant and the
    // latest start and przywroc needs the untouched values.
    const int32_t startMax = pole->wOperacjiZ->DataStartMax;
    const auto przywroc = [&] {
        O_S->Stop = false;
        O_S->PlanowanieOperacjiPrzypietych = false;
        O_S->PlanowanieOperacjiZablokowanych = false;
        pole->wWariantu = wariant;
        pole->Ustawione = false;
        pole->Wstrzymane = false;
        pole->wOperacjiZ->DataStartMax = startMax;
    };
    for (const bool wprzod : {true, false}) {
        SCOPED_TRACE(wprzod ? "forward" : "backward");
        for (const TPrzypadekStrazy& przypadek : przypadki) {
            SCOPED_TRACE(przypadek.nazwa);
            przypadek.ustaw(*pole);
            // Read after the case is set up, not before: "placed" changes both values, and
            // przywroc resets the flag but leaves the start at 40 for the cases that follow.
            const bool ustawione = pole->Ustawione;
            const int32_t start = pole->tRozp();
            // Cleared as late as possible, so the counters cover the insertion and nothing from
            // the preparation.
            LicznikiSilnika() = {};

            EXPECT_FALSE(Wstaw(wprzod, pole));
            EXPECT_EQ(LicznikiSilnika().Przebiegi, 0u);
            EXPECT_EQ(LicznikiSilnika().Proby, 0u);
            EXPECT_EQ(pole, Pole(0, 0));
            EXPECT_EQ(pole->Ustawione, ustawione);
            EXPECT_EQ(pole->tRozp(), start);
            EXPECT_TRUE(wh().ZapisUkladaniaHarmonogramu.isEmpty());
            EXPECT_TRUE(wh().ListaHPolwgKolejnosciWstawiania.empty());
            EXPECT_TRUE(HStanowisko(0).ListaHPol.empty());
            // Without this a case would leak into the next one; a Stop left set, for instance,
            // would make the later cases pass for the wrong reason.
            przywroc();
        }
    }
}

// The counterpart of the guard test. The two rounds use four different fields, Pole(0, 2) and
// Pole(2, 0) forward, Pole(1, 2) and Pole(2, 1) backward, since a field that is already placed
// would be refused.
TEST_F(WstawianieHPola, AFieldWhosePinnedStateMatchesThePhaseIsPlaced)
{
    // A due date of 100 gives the backward round an end to count back from, with plenty of room
    // before it.
    for (TZlecenieProd* z : g_.zlecenia)
        z->SetDueDate(100);
    for (const bool wprzod : {true, false}) {
        SCOPED_TRACE(wprzod ? "forward" : "backward");
        THPole* wolne = Pole(wprzod ? 0 : 1, 2);
        EXPECT_TRUE(Wstaw(wprzod, wolne)) << "unpinned, no phase";

        THPole* przypiete = Pole(2, wprzod ? 0 : 1);
        Przypnij(*przypiete);
        // The phase is on only around the pinned field; left on, it would make the guard refuse
        // the unpinned field of the next round.
        O_S->PlanowanieOperacjiPrzypietych = true;
        EXPECT_TRUE(Wstaw(wprzod, przypiete)) << "pinned, pinned-operations phase";
        O_S->PlanowanieOperacjiPrzypietych = false;
    }
}

// Two fields of an order in a row, through the placement engine: forward
// j1's first two from 0, backward j2's last two from its due date 100.
TEST_F(WstawianieHPola, PlacementsGoThroughThePlacementEngineAndAreRecorded)
{
    // The pairs follow the order of insertion, not of processing: pola.first is inserted first and
    // is expected at czasy1 on the workstation with index stanowisko1.
    struct TPrzypadek {
        bool wprzod;
        int32_t j;
        std::pair<int32_t, int32_t> pola;
        std::pair<int32_t, int32_t> czasy1, czasy2;
        int32_t stanowisko1;
    };
    // Forward, 3 units from 0 give 0-3 and the next 2 units give 3-5. Backward, the last field
    // takes 4 units before 100, so 96-100, and the field before it takes 1 unit up to 96, so
    // 95-96.
    const std::vector<TPrzypadek> przypadki = {
        {true, 0, {0, 1}, {0, 3}, {3, 5}, 0},
        {false, 1, {2, 1}, {96, 100}, {95, 96}, 0},
    };
    g_.zlecenia[1]->SetDueDate(100);
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.wprzod ? "forward" : "backward");
        // A mark that the test itself makes up, so finding it on the field proves that it was
        // copied from the order.
        HZlecenie(g_.zlecenia[static_cast<size_t>(p.j)]).MetodaHarm = u'x';
        THPole* a = Pole(p.j, p.pola.first);
        THPole* b = Pole(p.j, p.pola.second);
        // Both rows run on the same schedule, and the final comparisons expect exactly the two
        // fields of the current row.
        wh().ListaHPolwgKolejnosciWstawiania.clear();
        wh().ZapisUkladaniaHarmonogramu.clear();
        LicznikiSilnika() = {};

        ASSERT_TRUE(Wstaw(p.wprzod, a));
        // This read has to come between the insertions. It makes the copies asked for by the first
        // commit, so that work is not counted with the second.
        CzytajWzorce();
        // Segment refreshes and full rebuilds are added together, because the test cares how many
        // lists were refreshed, not in which of the two ways.
        const uint64_t listyPierwszego = LicznikiSilnika().OdcinkiList + LicznikiSilnika().PrzebudowyList;
        ASSERT_TRUE(Wstaw(p.wprzod, b));
        CzytajWzorce();
        const TLicznikiSilnika& liczniki = LicznikiSilnika();
        EXPECT_EQ(liczniki.Przebiegi, 2u);
        EXPECT_EQ(liczniki.Zatwierdzenia, 2u);
        EXPECT_GE(liczniki.Proby, 2u) << "each insertion works out at least one placement";
        EXPECT_GE(listyPierwszego, 1u);
        EXPECT_EQ(liczniki.OdcinkiList + liczniki.PrzebudowyList - listyPierwszego, 1u)
            << "the second commit refreshes only the pattern list it changed";
        EXPECT_EQ(std::make_pair(a->tRozp(), a->tZak), p.czasy1);
        EXPECT_EQ(std::make_pair(b->tRozp(), b->tZak), p.czasy2) << "next to the field placed first";
        const auto& naStanowisku = HStanowisko(p.stanowisko1).ListaHPol;
        EXPECT_EQ(a->wHStanowiska, &HStanowisko(p.stanowisko1));
        // Counted rather than searched for, so a field entered twice on its workstation fails too.
        EXPECT_EQ(std::count(naStanowisku.begin(), naStanowisku.end(), a), 1);
        EXPECT_EQ(a->MetodaHarm, u'x') << "the order's mark";
        EXPECT_EQ(wh().ListaHPolwgKolejnosciWstawiania, (std::vector<THPole*>{a, b}));
        EXPECT_EQ(wh().ZapisUkladaniaHarmonogramu,
                  QStringList({QStringLiteral("      OK - whpo: ") + OpisFull(*a),
                               QStringLiteral("      OK - whpo: ") + OpisFull(*b)}));
    }
}

TEST_F(WstawianieHPola, TheRunLogTellsEachInsertionAndItsOutcome)
{
    O_S->Log_Rejestracja = true;
    O_S->Log.clear();
    // Holding the second workstation makes the insertion of b fail, which gives the log one
    // success and one failure.
    HStanowisko(1).Wstrzymane = true;
    THPole* a = Pole(0, 0);
    THPole* b = Pole(0, 1);
    // The opening line is compared with the description from before the insertion, the outcome
    // line with the one taken afterwards, when the field has its place.
    const QString opisA = OpisFull(*a);

    ASSERT_TRUE(Wstaw(true, a));
    ASSERT_FALSE(Wstaw(false, b));
    // Only the end of a log line is compared, so whatever stands in front of the text does not
    // matter.
    const auto wiersze = [](const QString& tekst) {
        return static_cast<int>(std::count_if(O_S->Log.begin(), O_S->Log.end(),
                                              [&tekst](const QString& w) { return w.endsWith(tekst); }));
    };
    EXPECT_EQ(wiersze(QStringLiteral("ustawianie operacji: ") + opisA), 1);
    EXPECT_EQ(wiersze(QStringLiteral("ustawiono operację (Fwd,OK:Tak), ") + OpisFull(*a)), 1);
    EXPECT_EQ(wiersze(QStringLiteral("ustawiono operację (Bwd,OK:Nie), ") + OpisFull(*b)), 1);
    const QString czas = QStringLiteral(" ++++++++++++++++++++++++++----> to jest sumaryczny czas planowania operacji");
    // The failed insertion reports its time as well, hence two lines.
    EXPECT_EQ(wiersze(czas), 2);
    O_S->Log_Rejestracja = false;
}

// The hold spreads from the refused field to the later ones of its process, while the field before
// it and the other orders stay free.
TEST_F(WstawianieHPola, AFieldOnAHeldWorkstationHoldsTheRestOfItsProcess)
{
    HStanowisko(1).Wstrzymane = true;
    for (const bool wprzod : {true, false}) {
        SCOPED_TRACE(wprzod ? "forward" : "backward");
        THPole* b = Pole(0, 1);

        EXPECT_FALSE(Wstaw(wprzod, b));
        EXPECT_FALSE(b->Ustawione);
        EXPECT_FALSE(Pole(0, 0)->Wstrzymane);
        EXPECT_TRUE(Pole(0, 1)->Wstrzymane);
        EXPECT_TRUE(Pole(0, 2)->Wstrzymane);
        EXPECT_FALSE(Pole(1, 0)->Wstrzymane) << "another order";
        EXPECT_TRUE(HStanowisko(1).ListaHPol.empty());
        EXPECT_EQ(wh().ZapisUkladaniaHarmonogramu,
                  QStringList((wprzod ? QStringLiteral("-------! NOK") : QStringLiteral("-------! NOK BWD"))
                              + QStringLiteral(" - whpo: ") + OpisFull(*b)));

        // The second round needs a clean start: a field still held would be turned away by the
        // guard before the workstation is looked at, and no line would be recorded.
        wh().ZapisUkladaniaHarmonogramu.clear();
        for (int32_t i = 1; i < 3; ++i)
            Pole(0, i)->Wstrzymane = false;
    }
}

// Placed or not, every insertion but a test one is listed in the order of
// insertion; only a placed field takes its order's mark.
TEST_F(WstawianieHPola, EveryInsertionButATestOneJoinsTheInsertionOrder)
{
    // The flag ustawione is the expected outcome, naLiscie whether the field should join the
    // insertion order; the two differ in three of the four rows.
    struct TPrzypadek {
        const char* nazwa;
        std::function<void()> ustaw;
        bool test;
        bool ustawione;
        bool naLiscie;
    };
    const std::vector<TPrzypadek> przypadki = {
        {"placed", [] {}, false, true, true},
        {"held workstation", [this] { HStanowisko(0).Wstrzymane = true; }, false, false, true},
        {"stopped", [] { O_S->Stop = true; }, false, false, true},
        {"placed in test mode", [] {}, true, true, false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        HZlecenie(g_.zlecenia[0]).MetodaHarm = u'f';
        THPole* pole = Pole(0, 0);
        // An unplaced field must keep the mark it had, so that mark is saved before the insertion.
        const QChar znak = pole->MetodaHarm;
        p.ustaw();

        const DWIE_LICZBY w = WstawDoHarmonogramu(wh(), pole, p.test, true, false);
        EXPECT_EQ(w.CzasyOK, p.ustawione);
        EXPECT_EQ(pole->Ustawione, p.ustawione);
        EXPECT_EQ(pole->MetodaHarm, p.ustawione ? QChar(u'f') : znak);
        EXPECT_EQ(wh().ListaHPolwgKolejnosciWstawiania,
                  p.naLiscie ? std::vector<THPole*>{pole} : std::vector<THPole*>{});
        EXPECT_TRUE(wh().ZapisUkladaniaHarmonogramu.isEmpty()) << "the record is the guarded insertions'";

        // The undoing matters as much as the case. The field is marked unplaced before
        // UsunNieUstawioneHPola is called, so that its entry on the workstation does not stay for
        // the next case.
        O_S->Stop = false;
        HStanowisko(0).Wstrzymane = false;
        pole->Ustawione = false;
        pole->MetodaHarm = znak;
        pole->Wstrzymane = false;
        wh().ListaHPolwgKolejnosciWstawiania.clear();
        UsunNieUstawioneHPola(wh());
    }
}

TEST_F(WstawianieHPola, AFieldWithoutAScheduledWorkstationIsReportedAndNotPlaced)
{
    THPole* pole = Pole(0, 0);
    // This workstation is created after the schedule was built, so the schedule has no counterpart
    // for it to give the field.
    pole->wWariantu->wStanowiska = System().DodajStanowisko(nullptr, nullptr);

    const DWIE_LICZBY w = WstawDoHarmonogramu(wh(), pole, false, true, false);
    EXPECT_FALSE(w.CzasyOK);
    EXPECT_FALSE(pole->Ustawione);
    EXPECT_EQ(pole->wHStanowiska, nullptr);
    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList(QStringLiteral("THarm_RS.WstawDoHarmonogramu(whpo...) > ((whs = nil) or (whp = nil))")));
    EXPECT_EQ(wh().ListaHPolwgKolejnosciWstawiania, std::vector<THPole*>{pole});
}

// ws1 works only until 50; the field before j1's second one ends at 49,
// where the second one (t 2) no longer fits. Backward to that end it would
// start at 47, before its predecessor ends.
TEST_F(WstawianieHPola, AFieldThatFitsNeitherWayStaysUnplacedAndNeverStartsBeforeItsEarliestStart)
{
    O_S->UstawieniaINI.UseCalendars = true;
    TKalendarz* k = BazaKalendarzy()->DodajKalendarz(nullptr);
    zorv::test::UstawOkresy(*k, {{0, 50}});
    g_.ws[1]->wKalendarza = k;
    THPole* a = Pole(0, 0);
    // Starting at 46, the 3 units end at 49, one unit before the workstation of the next field
    // closes.
    a->wOperacjiZ->SetDataStartMin(46);
    ASSERT_TRUE(Wstaw(true, a));
    ASSERT_EQ(a->tZak, 49);

    THPole* b = Pole(0, 1);
    const int32_t najwczesniejszy = UstalMinTRozp(wh(), *b, true).TBegin;
    // The bound is the end of a. Two units from 49 would end at 51, past the closing at 50, so
    // forward placing has to fail.
    ASSERT_EQ(najwczesniejszy, 49);
    const QChar znak = b->MetodaHarm;
    const DWIE_LICZBY w = WstawDoHarmonogramu(wh(), b, false, true, false);
    EXPECT_FALSE(w.CzasyOK);
    EXPECT_GE(w.TBegin, najwczesniejszy);
    EXPECT_FALSE(b->Ustawione);
    EXPECT_GE(b->tRozp(), najwczesniejszy) << "not even the rejected place is kept";
    EXPECT_TRUE(HStanowisko(1).ListaHPol.empty());
    // No booking may remain either, since it would take up time for a field that is not there.
    EXPECT_TRUE(b->ListaUzupelnien.empty());
    EXPECT_EQ(b->MetodaHarm, znak);
    EXPECT_EQ(wh().ListaHPolwgKolejnosciWstawiania.back(), b);

    // The unplaced field takes no time at its earliest start, so the field
    // after it does not start before the placed one before it ends.
    EXPECT_EQ(b->tRozp(), najwczesniejszy);
    // Start and end are both 49, so the field has zero length.
    EXPECT_EQ(b->tZak, najwczesniejszy);
    // Its direct predecessor is the unplaced b, so the end of a can reach it only through the
    // times left on b.
    THPole* c = Pole(0, 2);
    ASSERT_TRUE(Wstaw(true, c));
    EXPECT_GE(c->tRozp(), a->tZak);
}

} // namespace
