/*
 * Checks the store of scheduling algorithms: building its list from the switches, running it to
 * generate schedules, showing the results in the windows, and rescheduling existing schedules. The
 * runs use stub algorithms whose work is a function supplied by the test; the usual one notes its
 * code, finishes the schedule and moves it into the result list. Generation appends to the
 * history's current list, whereas rescheduling returns a separate list that its caller has to
 * install. The store, the history and O_S are shared globals, so a test must set up the
 * algorithms, windows and flags it depends on before it starts a run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "generation/limitczasuobliczen.h"
#include "generation/regulypriorytetowe.h"
#include "generation/tbazaalgorytmow.h"
#include "platform/pump.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/reharmonogramowanie.h"
#include "support/harmonogramfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;
using TPraca = std::function<void(std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl)>;

// An algorithm whose work the test states.
class AlgorytmTestowy : public TAlgorytm {
public:
    AlgorytmTestowy(const QString& kod, TPraca praca)
        : TAlgorytm(kod, QStringLiteral("Nazwa ") + kod, QString())
        , praca_(std::move(praca))
    {
    }
    // The start-up procedure goes first, so the supplied work already sees its own stage text in
    // O_S and a named schedule, and may still change that name.
    bool Harmonogramowanie(std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl) override
    {
        ProceduryInicjujace(*wh);
        praca_(wh, tl);
        return true;
    }
    QString NazwaKlasy() const override { return QStringLiteral("T_") + Code; }

private:
    TPraca praca_;
};

class BazaAlgorytmow_ : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        DwaZlecenia();
    }

    void TearDown() override
    {
        // Hooks are global and may capture a test's local variables by reference, so they must not
        // outlive the test that set them.
        HakLimituCzasuObliczen() = nullptr;
        SetPumpHook(nullptr);
        HarmonogramTest::TearDown();
    }

    static TBazaAlgorytmow& Baza() { return *BazaAlgorytmow(); }
    static THistoriaRS& Historia() { return *HistoriaRS(); }
    static TListaHarmonogramow& Biezaca() { return Historia().BiezacaListaHarmonogramow(); }

    // The schedule finished and kept, as a priority rule does.
    TPraca Zachowaj(const QString& kod)
    {
        // The algorithm is looked up again by its code when the work runs, so a stub has to be in
        // the store under the same code. The schedule is finished before the move because wh is
        // empty afterwards.
        return [this, kod](std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl) {
            przebieg_ << kod;
            Baza().Algorytm(kod)->WspolnaProcedura(*wh);
            tl.push_back(std::move(wh));
        };
    }

    // The returned reference survives further additions, since the list holds pointers, but not
    // the next build of the list, which frees the stub. Without work of its own the stub gets the
    // usual one.
    AlgorytmTestowy& Dodaj(const QString& kod, TPraca praca = {})
    {
        auto a = std::make_unique<AlgorytmTestowy>(kod, praca ? std::move(praca) : Zachowaj(kod));
        AlgorytmTestowy& wynik = *a;
        Baza().ListaAlgorytmow.push_back(std::move(a));
        return wynik;
    }

    static QStringList Kody(const TBazaAlgorytmow& baza)
    {
        QStringList kody;
        for (const auto& a : baza.ListaAlgorytmow)
            kody << a->Code;
        return kody;
    }

    static QStringList Nazwy(const TListaHarmonogramow& lista)
    {
        QStringList nazwy;
        for (const auto& wh : lista)
            nazwy << wh->NazwaAlgorytmu;
        return nazwy;
    }

    // Codes in the order in which the usual work ran. Work that throws without calling Zachowaj
    // leaves no entry here.
    QStringList przebieg_;
};

// The switches' table.

TEST_F(BazaAlgorytmow_, TheSwitchesOnMakeTheListInTheOrderOfTheTable)
{
    Ustawienia_INI& u = O_S->UstawieniaINI;
    // The table yields pointers to the switch members, so the loop turns on every rule in it. The
    // random search is not among them, which is why A12 is looked up below and not found.
    for (bool Ustawienia_INI::*p : PrzelacznikiRegul())
        u.*p = true;
    Baza().TworzenieListyAlgorytmow();

    EXPECT_EQ(Kody(Baza()), (QStringList{"A1", "A1_OP", "A2", "A3", "A4", "A5", "A6", "A5a", "A6a", "A7", "A8", "A9",
                                         "A10"}));
    QStringList klasy;
    for (const auto& a : Baza().ListaAlgorytmow)
        klasy << a->NazwaKlasy();
    EXPECT_EQ(klasy, (QStringList{"A_1", "A_1_OP", "A_2", "A_3", "A_4", "A_5", "A_6", "A_5a", "A_6a", "A_7", "A_8",
                                  "A_9", "A_10"}));
    EXPECT_EQ(Baza().Algorytm(QStringLiteral("A6a"))->Name, "LRD");
    EXPECT_EQ(Baza().Algorytm(QStringLiteral("A9"))->Description, "algorytm Gupty");
    EXPECT_EQ(Baza().Algorytm(QStringLiteral("A12")), nullptr);
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());

    // Turning off three of the thirteen rules removes A1, A1_OP and A3, so the list then begins
    // A2, A4, A5 and has ten entries.
    u.Algorithm_List = false;
    u.Algorithm_List_OP = false;
    u.Algorithm_minPR = false;
    Baza().TworzenieListyAlgorytmow();
    EXPECT_EQ(Kody(Baza()).mid(0, 3), (QStringList{"A2", "A4", "A5"})) << "a change takes effect at the next build";
    EXPECT_EQ(Baza().ListaAlgorytmow.size(), 10u);
}

TEST_F(BazaAlgorytmow_, TheSearchesFollowTheRulesWithOneRandomSearch)
{
    Ustawienia_INI& u = O_S->UstawieniaINI;
    u.Algorithm_Palmer = true;
    u.Algorithm_Random = true;
    u.Algorithm_Mrowkowy = true;
    O_S->UstawieniaINI_YV.Algorithm_YV = true;
    Baza().TworzenieListyAlgorytmow();
    EXPECT_EQ(Kody(Baza()), (QStringList{"A10", "A12", "A14", "AYV"}));
    EXPECT_EQ(Baza().Algorytm(QStringLiteral("A12"))->Name, "Random");

    // This switch does not add a search; it changes which random one is built, so A13 takes the
    // place of A12 and the list keeps its four entries.
    u.Random_Operacje = true;
    Baza().TworzenieListyAlgorytmow();
    EXPECT_EQ(Kody(Baza()), (QStringList{"A10", "A13", "A14", "AYV"})) << "over operations instead of orders";
    EXPECT_EQ(Baza().Algorytm(QStringLiteral("A13"))->NazwaKlasy(), "A_OP");
}

TEST_F(BazaAlgorytmow_, WithNoSwitchOnTheUserIsToldAndTheListRuleAloneRuns)
{
    // A leftover entry, to show that a build empties the list first: the size of 1 below would
    // otherwise be 2.
    Dodaj(QStringLiteral("X"));
    Baza().TworzenieListyAlgorytmow();

    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList{QStringLiteral("Nie wybrano algorytmów harmononogramowania - przyjęto A1.")});
    ASSERT_EQ(Baza().ListaAlgorytmow.size(), 1u);
    EXPECT_EQ(Baza().ListaAlgorytmow.front()->NazwaKlasy(), "A_1");
    EXPECT_EQ(Baza().ListaAlgorytmow.front()->Name, "List");
}

// The algorithms go with every build; schedules of the history that they
// built must not keep referring to them.
TEST_F(BazaAlgorytmow_, SchedulesLetGoOfTheAlgorithmsThatAreFreed)
{
    // This stub belongs to the store and is freed by the build below, so the reference must not be
    // used after it. The other one is a local object that the build must leave alone; its empty
    // work is never run.
    AlgorytmTestowy& a = Dodaj(QStringLiteral("A1"));
    const AlgorytmTestowy obcy(QStringLiteral("obcy"), {});
    Biezaca().push_back(Historia().UtworzHarmonogramRS(nullptr));
    Biezaca().push_back(Historia().UtworzHarmonogramRS(nullptr));
    // The history keeps schedules in two lists, the current one and that of changes, and a
    // reference to a freed algorithm has to be cleared in both.
    Historia().HistoriaZmianHarmonogramu.push_back(Historia().UtworzHarmonogramRS(nullptr));
    Biezaca()[0]->Algorytm = &a;
    Biezaca()[1]->Algorytm = const_cast<AlgorytmTestowy*>(&obcy);
    Historia().HistoriaZmianHarmonogramu[0]->Algorytm = &a;

    Baza().TworzenieListyAlgorytmow();

    EXPECT_EQ(Biezaca()[0]->Algorytm, nullptr);
    EXPECT_EQ(Historia().HistoriaZmianHarmonogramu[0]->Algorytm, nullptr);
    EXPECT_EQ(Biezaca()[1]->Algorytm, &obcy) << "an algorithm the base does not hold stays";
}

// The generation run.

TEST_F(BazaAlgorytmow_, EachAlgorithmBuildsFromAFreshScheduleAndTheResultsAreListed)
{
    QList<bool> next;
    QStringList etapy;
    std::vector<std::size_t> zlecen;
    for (const char* kod : {"A1", "A2", "A3"}) {
        // The code is captured by value because the lambda runs after the loop variable has moved
        // on; the three records are captured by reference and filled during the run.
        Dodaj(QString::fromLatin1(kod), [&, kod](std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl) {
            next << O_S->Next;
            etapy << O_S->CoJestTerazWykonywane;
            zlecen.push_back(wh->ListaHZlecen.size());
            Zachowaj(QString::fromLatin1(kod))(wh, tl);
        });
    }
    // A schedule from before the run, to show that new results are appended: it keeps first place
    // and gets number 1, and the new ones get 2 to 4.
    Biezaca().push_back(Historia().UtworzHarmonogramRS(nullptr));
    Biezaca().front()->NazwaAlgorytmu = QStringLiteral("earlier");
    OtworzOkno<TStanForm_k3>();
    // Set beforehand to show that the run clears it. Left on, it would also keep the results out
    // of the windows.
    O_S->Zamykamy = true;

    Baza().HarmonogramowanieZCreate();

    EXPECT_FALSE(O_S->Zamykamy) << "cleared at the start";

    EXPECT_EQ(przebieg_, (QStringList{"A1", "A2", "A3"}));
    EXPECT_EQ(next, (QList<bool>{true, true, false})) << "Next tells whether another algorithm follows";
    EXPECT_EQ(etapy.front(), "Harmonogramowanie - startAlgorytm T_A1");
    EXPECT_EQ(zlecen, (std::vector<std::size_t>{2, 2, 2})) << "each from the programme";
    EXPECT_EQ(Nazwy(Biezaca()), (QStringList{"earlier", "Nazwa A1", "Nazwa A2", "Nazwa A3"}));
    for (std::size_t i = 0; i < Biezaca().size(); ++i)
        EXPECT_EQ(Biezaca()[i]->Nr, static_cast<int32_t>(i) + 1);

    const TStanForm_k3& okno = *Okno<TStanForm_k3>();
    // The combo box begins with a prompt, so four schedules make five entries and schedule i
    // stands at entry i + 1. The list box has no prompt and holds four.
    ASSERT_EQ(okno.ComboBox_Warianty.Count(), 5);
    EXPECT_EQ(okno.ComboBox_Warianty.Items()[0], "Wybierz harmonogram");
    EXPECT_EQ(okno.ComboBox_Warianty.Items()[2], OpisShort(*Biezaca()[1], 30));
    EXPECT_EQ(okno.ComboBox_Warianty.ItemIndex(), 0);
    EXPECT_EQ(okno.StatusBar1.Panels(0), "Rozmiar listy wyników: 4, poprawnych: 4");
    EXPECT_EQ(StanOknaGlownego().ListBox_ScheduleList.Count(), 4);
    EXPECT_EQ(StanOknaGlownego().PageControl_PN_ActivePageIndex, TStanOknaGlownego::kTabSheet2);
}

TEST_F(BazaAlgorytmow_, AFailingAlgorithmIsToldByItsStageAndTheRunGoesOn)
{
    THarm_RS* zwrocony = nullptr;
    // The abandoned base schedule is told by a mark, not by its address: a
    // later schedule may be given the freed address.
    const QString znak = QStringLiteral("abandoned base schedule");
    Dodaj(QStringLiteral("A1"));
    Dodaj(QStringLiteral("A2"), [&](std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl) {
        // One schedule returned, then the base schedule finished and listed
        // among the deterministic results before the failure.
        tl.push_back(Historia().UtworzHarmonogramRS(wh.get()));
        // Moving the owning pointer between lists does not change the object's address, so this
        // can later prove that the very same schedule was kept.
        zwrocony = tl.back().get();
        Baza().Algorytm(QStringLiteral("A2"))->WspolnaProcedura(*wh);
        // Written last, because the start-up procedure has already given the schedule the
        // algorithm's name.
        wh->NazwaAlgorytmu = znak;
        throw std::runtime_error("placement failed");
    });
    Dodaj(QStringLiteral("A3"));

    Baza().HarmonogramowanieZCreate();

    // The user is shown the stage text that A2's start-up procedure left in O_S, not the text of
    // the exception.
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{QStringLiteral("Harmonogramowanie - startAlgorytm T_A2")});
    EXPECT_EQ(przebieg_, (QStringList{"A1", "A3"}));
    ASSERT_EQ(Biezaca().size(), 3u);
    EXPECT_EQ(Biezaca()[1].get(), zwrocony) << "what it returned stays";
    // A dangling entry would be read here: the sanitizers report it.
    for (const THarm_RS* wh : Historia().ListaHarmonogramowTymczasowa2)
        EXPECT_NE(wh->NazwaAlgorytmu, znak) << "the freed base schedule is no longer referred to";
}

TEST_F(BazaAlgorytmow_, TheRunEndsAfterTheAlgorithmDuringWhichStopWasSet)
{
    Dodaj(QStringLiteral("A1"));
    Dodaj(QStringLiteral("A2"), [this](std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl) {
        // Stop is looked at between algorithms, so A2 still finishes and delivers its schedule,
        // and A3 is not started.
        O_S->Stop = true;
        Zachowaj(QStringLiteral("A2"))(wh, tl);
    });
    Dodaj(QStringLiteral("A3"));

    Baza().HarmonogramowanieZCreate();

    EXPECT_EQ(przebieg_, (QStringList{"A1", "A2"}));
    EXPECT_EQ(Nazwy(Biezaca()), (QStringList{"Nazwa A1", "Nazwa A2"})) << "the stopped one is still listed";
}

TEST_F(BazaAlgorytmow_, TheTimeLimitIsCheckedAfterEveryAlgorithm)
{
    int sprawdzenia = 0;
    HakLimituCzasuObliczen() = [&] {
        // The first check, after A1, lets the run continue; the second, after A2, stops it, so
        // there is no third.
        if (++sprawdzenia == 2)
            O_S->Stop = O_S->StopPrzedCzasem = true;
    };
    for (const char* kod : {"A1", "A2", "A3"})
        Dodaj(QString::fromLatin1(kod));

    Baza().HarmonogramowanieZCreate();

    EXPECT_EQ(sprawdzenia, 2);
    EXPECT_EQ(przebieg_, (QStringList{"A1", "A2"}));
}

TEST_F(BazaAlgorytmow_, AnEmptyListRunsNothing)
{
    Biezaca().push_back(Historia().UtworzHarmonogramRS(nullptr));
    O_S->Zamykamy = true;

    // The run does not build the list itself, so nothing stands in for the missing algorithms. It
    // gives up before clearing the closing flag and before numbering the schedules, and both are
    // checked below.
    Baza().HarmonogramowanieZCreate();

    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList{QStringLiteral("Nie wybrano algorytmów harmononogramowania - .")});
    EXPECT_EQ(Biezaca().size(), 1u);
    EXPECT_EQ(Biezaca().front()->Nr, 0) << "not numbered";
    EXPECT_TRUE(O_S->Zamykamy);
}

TEST_F(BazaAlgorytmow_, WhileTheProgramClosesTheFirstScheduleIsOnlyMadeTheDisplayedOne)
{
    Dodaj(QStringLiteral("A1"), [this](std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl) {
        // It has to be set from inside an algorithm, since the run clears the flag at its start.
        // The run still goes on to A2 and numbers both schedules; just the listing is left out.
        O_S->Zamykamy = true;
        Zachowaj(QStringLiteral("A1"))(wh, tl);
    });
    Dodaj(QStringLiteral("A2"));
    OtworzOkno<TStanForm_k3>();

    Baza().HarmonogramowanieZCreate();

    ASSERT_EQ(Biezaca().size(), 2u);
    EXPECT_EQ(Historia().WyswietlanyHarmonogram, Biezaca().front().get());
    EXPECT_EQ(Biezaca()[1]->Nr, 2);
    EXPECT_EQ(Okno<TStanForm_k3>()->ComboBox_Warianty.Count(), 0) << "nothing listed";
    EXPECT_EQ(StanOknaGlownego().ListBox_ScheduleList.Count(), 0);
}

// The listings.

TEST_F(BazaAlgorytmow_, TheStatusTextCountsTheCorrectAndTheFailedSchedules)
{
    OtworzOkno<TStanForm_k3>();
    Baza().ListaHarmonogramowDoCombo(Biezaca());
    EXPECT_EQ(Okno<TStanForm_k3>()->StatusBar1.Panels(0), "Rozmiar listy wyników: 0, poprawnych: 0");
    EXPECT_EQ(Okno<TStanForm_k3>()->ComboBox_Warianty.Items(), QStringList{"Wybierz harmonogram"});

    for (int i = 0; i < 3; ++i)
        Biezaca().push_back(Historia().UtworzHarmonogramRS(nullptr));
    // One failed schedule out of three adds the third count to the text; with no failures that
    // part is omitted, as in the empty case above.
    Biezaca()[1]->Poprawny = false;
    // The status text goes to the trace list only if that list already has an entry, so one is put
    // there first.
    O_S->tslG << QStringLiteral("trace");
    Baza().ListaHarmonogramowDoCombo(Biezaca());

    const QString tekst = QStringLiteral("Rozmiar listy wyników: 3, poprawnych: 2, błędnych: 1");
    EXPECT_EQ(Okno<TStanForm_k3>()->StatusBar1.Panels(0), tekst);
    EXPECT_EQ(O_S->tslG, (QStringList{"trace", tekst, QString(63, QLatin1Char('_'))}));
    EXPECT_EQ(Biezaca()[2]->Nr, 3);

    O_S->tslG.clear();
    Baza().ListaHarmonogramowDoCombo(Biezaca());
    EXPECT_TRUE(O_S->tslG.isEmpty()) << "an empty trace list stays empty";
}

// The rescheduling run.

class ReharmonogramowanieBazy : public BazaAlgorytmow_ {
protected:
    void SetUp() override
    {
        BazaAlgorytmow_::SetUp();
        for (const char* kod : {"A1", "A12", "A13", "A14", "AYV"})
            Dodaj(QString::fromLatin1(kod));
        for (int i = 0; i < 2; ++i) {
            Biezaca().push_back(Historia().UtworzHarmonogramRS(nullptr));
            Biezaca().back()->NazwaAlgorytmu = QStringLiteral("given");
            // Plain pointers to schedules that the current list owns. They are valid only until
            // that list is replaced or cleared.
            zrodla_.push_back(Biezaca().back().get());
        }
    }

    std::vector<THarm_RS*> zrodla_;
};

TEST_F(ReharmonogramowanieBazy, WithoutTheRandomSearchOnlyA12IsSkipped)
{
    const std::vector<THarm_RS*> jeden{zrodla_.front()};
    // The flag governs A12 alone: A13 is a random search as well, yet it runs in both calls. One
    // source schedule therefore gives four results without the flag and five with it.
    TListaHarmonogramow bez = Baza().Harmonogramowanie(jeden, false);
    EXPECT_EQ(przebieg_, (QStringList{"A1", "A13", "A14", "AYV"}));
    EXPECT_EQ(bez.size(), 4u);

    przebieg_.clear();
    TListaHarmonogramow z = Baza().Harmonogramowanie(jeden, true);
    EXPECT_EQ(przebieg_, (QStringList{"A1", "A12", "A13", "A14", "AYV"}));
    EXPECT_EQ(z.size(), 5u);
}

TEST_F(ReharmonogramowanieBazy, EveryNewScheduleIsHeldOnceAndOwnedByTheResultAlone)
{
    TListaHarmonogramow wyniki = Baza().Harmonogramowanie(zrodla_, false);

    // Two source schedules times the four algorithms left when A12 is skipped.
    ASSERT_EQ(wyniki.size(), 8u);
    std::vector<THarm_RS*> nowe;
    for (const auto& wh : wyniki)
        nowe.push_back(wh.get());
    // This list of the history holds plain pointers and owns nothing, so an entry must go when its
    // schedule is freed, and a duplicate could lead to a second release.
    EXPECT_EQ(Historia().ListaHarmonogramowTymczasowa2, nowe) << "each once, in the result's order";
    for (THarm_RS* wh : nowe)
        EXPECT_EQ(std::count(zrodla_.begin(), zrodla_.end(), wh), 0) << "copies, not the given schedules";
    EXPECT_EQ(Biezaca()[1]->Nr, 2) << "the current list is numbered";

    // The result becomes the current list; freeing both lists one entry at
    // a time must free each schedule once.
    Historia().SetBiezacaListaHarmonogramow(std::move(wyniki));
    EXPECT_EQ(Historia().ListaHarmonogramowTymczasowa2, nowe);
    Historia().Czyszczenie();
    EXPECT_TRUE(Historia().ListaHarmonogramowTymczasowa2.empty());
}

TEST_F(ReharmonogramowanieBazy, StopEndsTheRunAfterTheScheduleDuringWhichItWasSet)
{
    // Stop is raised while the first source schedule is being worked on. Unlike in generation, its
    // remaining algorithms still run, so all five variants appear, and the second source, which
    // would make ten, is not begun.
    SetPumpHook([] { O_S->Stop = true; });
    TListaHarmonogramow wyniki = Baza().Harmonogramowanie(zrodla_, true);
    EXPECT_EQ(wyniki.size(), 5u) << "the first schedule's variants only";
}

TEST_F(ReharmonogramowanieBazy, AFailureLeavesNoReferenceToTheFreedResults)
{
    // Added last, so the other algorithms have already produced results for the first source when
    // it throws. Those results never reach the caller and are freed, and their entries in the
    // history's list must go with them.
    Dodaj(QStringLiteral("Z"), [](std::unique_ptr<THarm_RS>&, TListaHarmonogramow&) {
        throw std::runtime_error("failed");
    });
    EXPECT_THROW(Baza().Harmonogramowanie(zrodla_, false), std::runtime_error);
    EXPECT_TRUE(Historia().ListaHarmonogramowTymczasowa2.empty());
}

// The rescheduling at the event time reaches the base through its slots.
TEST_F(ReharmonogramowanieBazy, TheReschedulingReplacesTheCurrentListByTheVariantsOfTheBase)
{
    ASSERT_TRUE(SlotyReharmonogramowania().Harmonogramowanie);
    // With this slot filled the rescheduling could rebuild the list from the switches and replace
    // the stubs.
    SlotyReharmonogramowania().TworzenieListyAlgorytmow = nullptr;
    // Hidden first, so that finding it visible at the end proves the rescheduling showed it.
    OtworzOkno<TStanForm_k3>().Wybranyharmonogram1Visible = false;

    Reharmonogramowanie(Historia(), *zrodla_.back());

    EXPECT_EQ(przebieg_, (QStringList{"A1", "A12", "A13", "A14", "AYV"})) << "random ones too";
    // One source through five algorithms, and the two given schedules are gone from the list. The
    // combo box again has one entry more, for the prompt.
    ASSERT_EQ(Biezaca().size(), 5u);
    EXPECT_EQ(Biezaca()[4]->Nr, 5);
    EXPECT_EQ(Okno<TStanForm_k3>()->ComboBox_Warianty.Count(), 6);
    EXPECT_EQ(StanOknaGlownego().ListBox_ScheduleList.Count(), 5);
    EXPECT_TRUE(Okno<TStanForm_k3>()->Wybranyharmonogram1Visible);
    EXPECT_TRUE(StanOknaGlownego().PanelZakloceniaVisible);
}

} // namespace
