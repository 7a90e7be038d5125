/*
 * Runs the rescheduling driver on small hand-built shops and judges it by its progress texts, the
 * schedule's build record, the placed fields and the reported problems. A pump hook set in SetUp
 * records the progress texts and then runs an optional action, through which a test stops the run
 * or throws in the middle of a phase. Uruchom sets the rule and starts the driver. Walk and
 * ZleceniaWZapisie then turn the texts and the build record into order names, which works only for
 * orders listed in zlecenia_.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/regulypriorytetowe.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tzlecenieprod.h"
#include "platform/pump.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/tproblemharm.h"
#include "support/terminwykonania.h"
#include "support/ukladaniefixture.h"

namespace {

using namespace std::chrono_literals;
using zorv::test::BezNakladania;
using zorv::test::WKolejnosciProcesow;
using zorv::test::WszystkoUstawione;
using zorv::test::ZakonczPrzed;

// Phases are recognised by how a text starts, so these must match the driver's texts to the
// letter, with the closing space: Walk expects the counter's bracket right after it. The text that
// closes the locked phase contains nearly the same words but starts with another one, so it is not
// taken for a step.
const QString kZablokowane = QStringLiteral("rejestrowanie obiektów zablokowanych: ");
const QString kPozostale = QStringLiteral("planowanie operacji zlecenia: ");
const QString kNotaCzasu = QStringLiteral(" <br> Przekroczono zadany czas generowania. ");

// The progress texts the driver shows, as the pump sees them, and an
// action run at each pump.
class PrzebiegReHarmonogramowania : public zorv::test::UkladanieTest {
protected:
    void SetUp() override
    {
        UkladanieTest::SetUp();
        // The lambda holds this fixture's address, so the former hook is kept and put back in
        // TearDown before the base class is torn down.
        poprzedniaPompa_ = SetPumpHook([this] {
            // Repeats of the same text in a row are stored once; a text that returns after a
            // different one is stored again. Storing comes before the action, so a text is kept
            // even when the action throws.
            if (teksty_.isEmpty() || teksty_.last() != O_S->CoJestTerazWykonywane)
                teksty_ << O_S->CoJestTerazWykonywane;
            // Unlike the record, the action runs on repeated texts too, which lets a test count
            // pumps.
            if (przyPompie_)
                przyPompie_(O_S->CoJestTerazWykonywane);
        });
    }
    void TearDown() override
    {
        SetPumpHook(poprzedniaPompa_);
        UkladanieTest::TearDown();
    }

    // Gives back the driver's verdict. The rule may be null, and it must outlive the run because
    // the schedule holds only its address. A run that sets no result counts as failed.
    bool Uruchom(const TAlgorytm* algorytm)
    {
        Harmonogram().Algorytm = const_cast<TAlgorytm*>(algorytm);
        bool ok = false;
        ZakonczPrzed(20s, [&] { ok = ReHarmonogramowanie(Harmonogram(), true); });
        return ok;
    }

    // The progress texts of a walk: their counters and the order they
    // name, "(1/4)O3".
    QStringList Walk(const QString& prefiks) const
    {
        QStringList wynik;
        for (const QString& t : teksty_) {
            if (!t.startsWith(prefiks))
                continue;
            // From "(1/4)" and what follows it, section takes the part before the first bracket
            // closes, "(1/4", and the bracket is put back.
            const QString licznik = t.mid(prefiks.size()).section(u')', 0, 0) + u')';
            // The comma after the Id keeps order 1 from matching the text of order 12. A text that
            // names none of the listed orders adds nothing.
            for (const TZlecenieProd* z : zlecenia_)
                if (t.contains(QStringLiteral("Id=") + z->Id + u','))
                    wynik << licznik + z->Nazwa;
        }
        return wynik;
    }

    // The orders that the order-level insertion took, in the build record.
    QStringList ZleceniaWZapisie() const
    {
        // One entry per matching line, so an order inserted by two phases is listed twice, in the
        // order of the record.
        QStringList wynik;
        for (const QString& linia : wh_->ZapisUkladaniaHarmonogramu)
            for (const TZlecenieProd* z : zlecenia_)
                if (linia.startsWith(QStringLiteral("ZlecenieId=") + z->Id + u','))
                    wynik << z->Nazwa;
        return wynik;
    }

    int32_t LiczbaProblemow(const QString& kod) const { return zorv::test::LiczbaProblemow(*wh_, kod); }

    // Four one-operation orders, one per combination of the scheduled
    // order's own lock and the production order's status 'b': O1 (lock,
    // 'b'), O2 (lock, 'p'), O3 (no lock, 'b'), O4 (no lock, 'p').
    void CzteryZlecenia()
    {
        // Status 'b' goes to O1 and O3 (i = 0 and 2). The workstation is i % 3, so O1 and O4
        // compete for ws_[0] while O2 and O3 have one to themselves.
        for (int32_t i = 0; i < 4; ++i) {
            TZlecenieProd* z = Zlecenie({{{{ws_[static_cast<size_t>(i % 3)], 2}}}});
            z->Nazwa = QStringLiteral("O") + QString::number(i + 1);
            z->Status = i % 2 == 0 ? u'b' : u'p';
            zlecenia_.push_back(z);
        }
        HZlecenie(zlecenia_[0]).SetZablokowane(true);
        HZlecenie(zlecenia_[1]).SetZablokowane(true);
    }

    // Grows over successive runs in one test; neither SetUp nor TearDown empties it.
    QStringList teksty_;
    // Empty means no action. What it throws passes through the pump into the driver.
    std::function<void(const QString&)> przyPompie_;
    TPumpHook poprzedniaPompa_;
    std::vector<TZlecenieProd*> zlecenia_;
};

// The lock or status 'b' is enough for the locked phase, while the remaining phase looks only at
// the order's own lock. O3 has the status but no lock, so both phases take it and the build record
// names it twice. The counter numbers the orders taken, against all four.
TEST_F(PrzebiegReHarmonogramowania, UnderA1TheLockedPhaseTakesLockedOrdersAndTheRemainingPhaseTheUnlocked)
{
    CzteryZlecenia();
    const A_1 regula;

    EXPECT_TRUE(Uruchom(&regula));

    EXPECT_EQ(Walk(kZablokowane), (QStringList{"(1/4)O1", "(2/4)O2", "(3/4)O3"}));
    EXPECT_EQ(Walk(kPozostale), (QStringList{"(1/4)O3", "(2/4)O4"}));
    EXPECT_EQ(ZleceniaWZapisie(), (QStringList{"O1", "O2", "O3", "O3", "O4"}));
    EXPECT_TRUE(teksty_.contains(QStringLiteral("Zakończone rejestrowanie obiektów zablokowanych: (3)")));
    EXPECT_TRUE(WszystkoUstawione(*wh_));
    EXPECT_FALSE(wh_->CzesciowoUlozony) << "the remaining walk ended unstopped";
    EXPECT_EQ(teksty_.last(), QStringLiteral("zakończono sprawdzanie poprawności planowania operacji. Prawidłowy:Tak"));
    // Both flags live in O_S and not in the schedule, so they outlast the run and have to be down
    // when it ends.
    EXPECT_FALSE(O_S->PlanowanieOperacjiPrzypietych);
    EXPECT_FALSE(O_S->PlanowanieOperacjiZablokowanych);
}

// Each order's progress text, written in place, is its counter and the
// description of the order as it stands at that moment.
TEST_F(PrzebiegReHarmonogramowania, AnOrdersProgressTextIsItsCounterAndItsDescriptionAsItStands)
{
    CzteryZlecenia();
    // Every text seen, with the description each order has at that moment.
    std::vector<std::pair<QString, QStringList>> widziane;
    // Descriptions are taken at the first pump that shows a text, since an order's description can
    // change once its fields are placed.
    przyPompie_ = [&](const QString& t) {
        if (!widziane.empty() && widziane.back().first == t)
            return;
        QStringList opisy;
        for (const TZlecenieProd* z : zlecenia_)
            opisy << Opis(HZlecenie(z));
        widziane.emplace_back(t, opisy);
    };
    const A_1 regula;

    EXPECT_TRUE(Uruchom(&regula));

    // A heading and the index of its order in zlecenia_. Index 2, which is O3, stands in both
    // phases, with whatever description it has at that time.
    const std::vector<std::pair<QString, size_t>> oczekiwane{
        {kZablokowane + "(1/4)", 0}, {kZablokowane + "(2/4)", 1}, {kZablokowane + "(3/4)", 2},
        {kPozostale + "(1/4), Zlecenie: ", 2}, {kPozostale + "(2/4), Zlecenie: ", 3}};
    std::size_t k = 0;
    for (const auto& [tekst, opisy] : widziane) {
        if (!tekst.startsWith(kZablokowane + u'(') && !tekst.startsWith(kPozostale))
            continue;
        // Stops before an extra text would read past the end of the expected list; the count after
        // the loop catches missing texts.
        ASSERT_LT(k, oczekiwane.size()) << tekst.toStdString();
        const auto& [naglowek, i] = oczekiwane[k++];
        EXPECT_EQ(tekst, naglowek + opisy[static_cast<qsizetype>(i)]);
    }
    EXPECT_EQ(k, oczekiwane.size());
}

// Here status 'b' alone selects for the order level: O2 has its own lock and is still left to the
// operation level. The remaining walk shows no order text, yet all fields end up placed.
TEST_F(PrzebiegReHarmonogramowania, UnderA1OPOrdersWithoutStatusBGoToOperationLevel)
{
    CzteryZlecenia();
    const A_1_OP regula;

    EXPECT_TRUE(Uruchom(&regula));

    EXPECT_EQ(Walk(kZablokowane), (QStringList{"(1/4)O1", "(2/4)O3"}));
    EXPECT_TRUE(Walk(kPozostale).isEmpty());
    EXPECT_EQ(ZleceniaWZapisie(), (QStringList{"O1", "O3"})) << "O2 and O4 at operation level";
    EXPECT_TRUE(WszystkoUstawione(*wh_));
    EXPECT_TRUE(BezNakladania(*wh_));
    EXPECT_TRUE(teksty_.contains(QStringLiteral("Zakończone rejestrowanie obiektów zablokowanych: (2)")));
}

// X (ws0 t 5) comes first in the list, P (ws0 t 2) is pinned to start at
// 2: the pinned phase places P there before the remaining phase reaches
// X, which then waits for it.
TEST_F(PrzebiegReHarmonogramowania, PinnedOperationsArePlacedBeforeTheRemainingOrders)
{
    TZlecenieProd* x = Zlecenie({{{{ws_[0], 5}}}});
    TZlecenieProd* p = Zlecenie({{{{ws_[0], 2}}}});
    TOperacjaZlec& oz = OperacjaZ(p, p->wProcesuZ->wProcesuT, 0);
    // An equal earliest and latest start leaves a single permitted moment, which is what makes the
    // operation pinned.
    oz.SetDataStartMin(2);
    oz.DataStartMax = 2;
    const A_1 regula;

    EXPECT_TRUE(Uruchom(&regula));

    EXPECT_EQ(HPole(p, 0).tRozp(), 2);
    // P holds ws0 from 2 to 4. The gap before it is 2 long and X needs 5, so X starts at 4.
    EXPECT_EQ(HPole(x, 0).tRozp(), 4);
    const QStringList& zapis = wh_->ZapisUkladaniaHarmonogramu;
    EXPECT_LT(zapis.indexOf(QStringLiteral("Operacje Przypiete")), zapis.indexOf(QStringLiteral("Operacje pozostałe")));
    EXPECT_FALSE(O_S->PlanowanieOperacjiPrzypietych);
}

// The stop is raised while O1's text is shown, so no second order is announced. The verdict is
// still that of the validation, and with StopPrzedCzasem down no "CZAS" is added.
TEST_F(PrzebiegReHarmonogramowania, AStopInTheLockedPhaseSkipsTheOtherPhasesAndStillValidates)
{
    CzteryZlecenia();
    przyPompie_ = [](const QString& tekst) {
        if (tekst.startsWith(kZablokowane))
            O_S->Stop = true;
    };
    const A_1 regula;

    const bool ok = Uruchom(&regula);

    EXPECT_FALSE(ok);
    EXPECT_EQ(ok, wh_->Poprawny);
    EXPECT_EQ(Walk(kZablokowane), QStringList{"(1/4)O1"});
    EXPECT_TRUE(Walk(kPozostale).isEmpty());
    EXPECT_FALSE(wh_->ZapisUkladaniaHarmonogramu.contains(QStringLiteral("Operacje Przypiete")));
    EXPECT_FALSE(wh_->ZapisUkladaniaHarmonogramu.contains(QStringLiteral("Operacje pozostałe")));
    EXPECT_EQ(LiczbaProblemow(QStringLiteral("CZAS")), 0);
    EXPECT_GT(LiczbaProblemow(QStringLiteral("ERR3")), 0) << "the validation reports the unplaced fields";
    EXPECT_EQ(teksty_.last(), QStringLiteral("zakończono sprawdzanie poprawności planowania operacji. Prawidłowy:Nie"));
}

// The time limit stops the run in the remaining phase: one note and one
// "CZAS". The limit's flag stays set afterwards; a later rescheduling that
// the limit does not stop adds neither.
TEST_F(PrzebiegReHarmonogramowania, OnlyARunStoppedByTheTimeLimitGetsItsNoteAndProblem)
{
    CzteryZlecenia();
    przyPompie_ = [](const QString& tekst) {
        if (tekst.startsWith(kPozostale)) {
            // Stop ends the run; StopPrzedCzasem marks the time limit as its cause. The note and
            // the problem need both.
            O_S->Stop = true;
            O_S->StopPrzedCzasem = true;
        }
    };
    const A_1 regula;

    Uruchom(&regula);

    EXPECT_EQ(Walk(kPozostale), QStringList{"(1/4)O3"});
    EXPECT_TRUE(wh_->UwagiHarmPoprawnego.endsWith(kNotaCzasu));
    EXPECT_EQ(LiczbaProblemow(QStringLiteral("CZAS")), 1);
    EXPECT_FALSE(WszystkoUstawione(*wh_)) << "O4 was never reached";

    // The action has to go as well, or it would raise Stop again in the second run.
    // StopPrzedCzasem stays up on purpose, to show that alone it adds nothing.
    przyPompie_ = nullptr;
    O_S->Stop = false;
    ASSERT_TRUE(O_S->StopPrzedCzasem);

    EXPECT_TRUE(Uruchom(&regula));

    // The first run's "CZAS" is gone after the second run, whereas the remarks keep their text:
    // the one note counted next is the first run's.
    EXPECT_EQ(LiczbaProblemow(QStringLiteral("CZAS")), 0);
    EXPECT_EQ(wh_->UwagiHarmPoprawnego.count(kNotaCzasu), 1) << "no second note";
    EXPECT_TRUE(WszystkoUstawione(*wh_));
}

// The same stop as by the time limit, but without StopPrzedCzasem.
TEST_F(PrzebiegReHarmonogramowania, AStopByTheUserInTheRemainingPhaseAddsNoTimeProblem)
{
    CzteryZlecenia();
    przyPompie_ = [](const QString& tekst) {
        if (tekst.startsWith(kPozostale))
            O_S->Stop = true;
    };
    const A_1 regula;

    Uruchom(&regula);

    EXPECT_EQ(Walk(kPozostale), QStringList{"(1/4)O3"});
    EXPECT_EQ(LiczbaProblemow(QStringLiteral("CZAS")), 0);
    EXPECT_FALSE(wh_->UwagiHarmPoprawnego.contains(kNotaCzasu));
    EXPECT_TRUE(wh_->CzesciowoUlozony) << "O2, of status 'p', was placed in the locked phase";
}

// An exception in an order's insertion ends that order only; one in the
// driver's own steps ends the phases; both are in the run log with their
// step, and the closing runs all the same.
TEST_F(PrzebiegReHarmonogramowania, SwallowedExceptionsGoToTheRunLogWithTheirStep)
{
    CzteryZlecenia();
    O_S->Log_Rejestracja = true;
    int32_t pompy = 0;
    przyPompie_ = [&pompy](const QString& tekst) {
        // The count rises only on O3's text in the remaining phase. The first such pump passes;
        // the second falls inside the order's insertion, as the step named in the log shows.
        if (tekst.startsWith(kPozostale + QStringLiteral("(1/4)")) && ++pompy == 2)
            throw std::runtime_error("awaria testowa");
    };
    const A_1 regula;

    // The result can still be valid because the locked phase had already placed O3 before its
    // second insertion failed.
    EXPECT_TRUE(Uruchom(&regula));

    EXPECT_EQ(Walk(kPozostale), (QStringList{"(1/4)O3", "(2/4)O4"})) << "the walk goes on";
    EXPECT_EQ(O_S->Log.filter(QStringLiteral("ReHarmonogramowanieHZlecenia2, zlecenie ") + zlecenia_[2]->Id
                              + QStringLiteral(": pominięty wyjątek: awaria testowa"))
                  .size(),
              1);

    bool pierwsza = true;
    przyPompie_ = [&pierwsza](const QString&) {
        // The flag is lowered before the throw, so only the first pump of the second run fails.
        if (std::exchange(pierwsza, false))
            throw std::runtime_error("awaria wstępna");
    };
    O_S->Log.clear();

    EXPECT_TRUE(Uruchom(&regula)) << "placed by the first run";

    EXPECT_EQ(O_S->Log.filter(QStringLiteral("ReHarmonogramowanie, procedury wstępne: pominięty wyjątek: awaria wstępna"))
                  .size(),
              1);
    // The one heading dates from the first run: the exception in the second came before its locked
    // phase.
    EXPECT_EQ(wh_->ZapisUkladaniaHarmonogramu.count(QStringLiteral("Zlecenia zablokowane")), 1) << "not a second time";
    EXPECT_EQ(teksty_.last(), QStringLiteral("zakończono sprawdzanie poprawności planowania operacji. Prawidłowy:Tak"));
}

TEST_F(PrzebiegReHarmonogramowania, AScheduleWithoutOrdersIsOnlyValidated)
{
    O_S->Stop = true;
    O_S->StopPrzedCzasem = true;

    EXPECT_TRUE(Uruchom(nullptr));

    EXPECT_EQ(wh_->ZapisUkladaniaHarmonogramu, QStringList{QStringLiteral("Zapis układania harmonogramu")});
    EXPECT_TRUE(wh_->ListaProblemow.empty()) << "not even the time note";
}

// The whole shop by the rules, through the algorithm and its slot: every
// field placed, without overlap, in process order, and valid.
TEST_F(PrzebiegReHarmonogramowania, TheJobShopComesOutCompleteAndValid)
{
    for (const bool operacyjnie : {false, true}) {
        SCOPED_TRACE(operacyjnie ? "A_1_OP" : "A_1");
        // Undoes the SetUp done by the test framework or by the previous pass, so that each rule
        // starts on a fresh shop; the framework's own TearDown closes the last one.
        TearDown();
        SetUp();
        ZbudujGniazdo(true);
        std::unique_ptr<TAlgorytm> regula =
            operacyjnie ? std::unique_ptr<TAlgorytm>(new A_1_OP) : std::unique_ptr<TAlgorytm>(new A_1);
        // Called for its effect on wh_, which is handed to the algorithm below.
        Harmonogram();
        TListaHarmonogramow wyniki;

        ZakonczPrzed(60s, [&] { regula->Harmonogramowanie(wh_, wyniki); });

        ASSERT_EQ(wyniki.size(), 1u);
        // The finished schedule comes back in the result list, so it is moved into wh_; the size
        // check above makes front() valid.
        wh_ = std::move(wyniki.front());
        const THarm_RS& wh = *wh_;
        EXPECT_TRUE(WszystkoUstawione(wh));
        EXPECT_TRUE(BezNakladania(wh));
        EXPECT_TRUE(WKolejnosciProcesow(wh));
        EXPECT_TRUE(wh.Poprawny) << wh.Komentarz.toStdString();
        EXPECT_TRUE(wh.ListaProblemow.empty());
    }
}

TEST_F(PrzebiegReHarmonogramowania, ACyclicLinkOfProcessesEndsWithAProblemNotAHang)
{
    for (const char* klasa : {"A_1", "A_1_OP"}) {
        SCOPED_TRACE(klasa);
        TearDown();
        SetUp();
        CzescIMontaz(QStringLiteral("Forward"), 100, false, true);
        const A_1 a1;
        const A_1_OP a1op;

        // The verdict is left unchecked: what counts is that the run ends within Uruchom's limit.
        // The cast gives both branches one pointer type.
        Uruchom(QLatin1String(klasa) == QLatin1String("A_1") ? static_cast<const TAlgorytm*>(&a1) : &a1op);

        EXPECT_TRUE(BezNakladania(*wh_));
        if (QLatin1String(klasa) == QLatin1String("A_1")) {
            EXPECT_EQ(LiczbaProblemow(QStringLiteral("CYKL_PROC")), 1);
        }
    }
}

// A copy being edited has no algorithm: the two-sided insertion of an
// order with a critical operation sorts by the base comparison.
TEST_F(PrzebiegReHarmonogramowania, AScheduleWithoutAlgorithmSortsByTheBaseComparison)
{
    const TCzescIMontaz o = CzescIMontaz(QStringLiteral("Forward"), 100);
    UstawKrytyczna(o.z, o.montaz, 0);
    // The critical assembly may not start before 10, so the part is laid backward to end there.
    // Placed forward from 0, its operations of 2 and 3 would end at 5.
    OperacjaZ(o.z, o.montaz, 0).SetDataStartMin(10);

    EXPECT_TRUE(Uruchom(nullptr));

    EXPECT_EQ(M(o).MetodaHarm, QChar(u'K'));
    EXPECT_EQ(C(o, 1).tZak, 10) << "the part backward up to the critical field";
    EXPECT_TRUE(WszystkoUstawione(*wh_));
    EXPECT_TRUE(WKolejnosciProcesow(*wh_));
}

// Goes through the slot instead of calling the driver directly, then checks that uninstalling
// empties it. A slot has to be tested before use.
TEST_F(PrzebiegReHarmonogramowania, TheSlotsReachTheDriverWhileInstalled)
{
    CzteryZlecenia();
    ASSERT_TRUE(SlotyReharmonogramowania().ReHarmonogramowanie);
    ASSERT_TRUE(SlotyReharmonogramowania().ReHarmonogramowanie);

    EXPECT_TRUE(SlotyReharmonogramowania().ReHarmonogramowanie(Harmonogram(), false));
    EXPECT_TRUE(WszystkoUstawione(*wh_));

    UsunReHarmonogramowanie();
    EXPECT_FALSE(SlotyReharmonogramowania().ReHarmonogramowanie);
    EXPECT_FALSE(SlotyReharmonogramowania().ReHarmonogramowanie);
}

} // namespace
