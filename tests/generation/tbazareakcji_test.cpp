/*
 * Sends disturbances through the event table into the reaction base and checks the model, the
 * working copy, the windows and the history on the other side. The shared fixture accepts a
 * schedule with one operation at 40-70; an event then splits or unplaces that operation in the
 * base's own copy, has variants built from it and makes them the current list. One fixture swaps
 * the rescheduling slots for a recorder that notes the state it is called in, another lets the
 * list rule really reschedule. ModyfikacjaH ends the path by copying the variant picked in the
 * schedule window into the change history. The accepted schedule, the displayed schedule and the
 * window have to be in place before an event is entered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "app/stanyokien.h"
#include "generation/tbazareakcji.h"
#include "model/tokres.h"
#include "model/tstanowisko.h"
#include "schedule/budowaharmonogramu.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/thstanowisko.h"
#include "schedule/ttablicazdarzen.h"
#include "schedule/wyszukiwanie.h"
#include "support/ukladaniefixture.h"
#include "support/testenvironment.h"
#include "support/zaklocenia.h"
#include "views/odswiezanieokien.h"

namespace {

using zorv::test::ScriptedDialogs;
using zorv::test::TZaklocenieSG;

// What the working schedule and the model held when the algorithms were
// handed a copy to reschedule.
struct TStanPrzyPlanowaniu {
    // Counted so that a test can tell one run from a repeated run or from none.
    int wywolania = 0;
    // The parts of the order's operation: "start-end" placed,
    // "unplaced", with " booked" when a workstation books it without
    // listing it.
    QStringList czesci;
    // Every workstation's own periods, "<workstation> <Id> <start>-<end>",
    // with " merged" when the merged break list covers it.
    QStringList okresy;
};

// Three workstations and the rescheduling driver; the accepted (and
// displayed) schedule runs one order of one operation (unit time 30) from
// 40 to 70 on the first. The schedule window is open and the windows' side
// installed as in the program.
class ZaklocenieTest : public zorv::test::UkladanieTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the next lines already use its ws_ and Harmonogram().
        UkladanieTest::SetUp();
        z_ = Zlecenie({{{{ws_[0], 30}}}});
        z_->StrategiaHarm = QStringLiteral("Forward");
        pole_ = &HPole(z_, 0);
        zorv::test::Umiesc(*HStanowiskoWariantu(Harmonogram(), pole_->wWariantu), *pole_, 40, 70);
        // The history takes the schedule over by pointer, so the object stays where it is and
        // pole_ keeps pointing at a live field. Harmonogram() is used above, before wh_ is moved
        // from.
        HistoriaRS()->HistoriaZmianHarmonogramu.push_back(std::move(wh_));
        // Read after the push, because the reference schedule is the one just added to the
        // history.
        HistoriaRS()->WyswietlanyHarmonogram = HistoriaRS()->HarmonogramOdniesienia();
        ZainstalujOdswiezanieOkien();
        okno_ = &OtworzOkno<TStanForm_k3>();
    }

    void TearDown() override
    {
        // The windows' side is removed while the schedules still exist, in the reverse order of
        // SetUp.
        UsunOdswiezanieOkien();
        UkladanieTest::TearDown();
    }

    // The event enters the system as the schedule window's "nowe Zdarzenie"
    // brings it in.
    TZdarzenie& Zdarzenie(const TZaklocenieSG& z)
    {
        // The event travels as text in a grid, so these tests also cover how the event table reads
        // its cells.
        TStringGrid sg;
        zorv::test::Wpisz(sg, z);
        TZdarzenie& E = TablicaZdarzen()->DodajZdarzenie(sg);
        // Callers go on using E after the sort, which may therefore reorder the table's events but
        // must not relocate them.
        TablicaZdarzen()->SortujZdarzenia();
        // A non-fatal check, since ASSERT_TRUE cannot be used in a function that returns a value.
        // The reference is handed back even when the event is refused.
        EXPECT_TRUE(TablicaZdarzen()->ZdarzenieDoSystemu());
        return E;
    }

    // Lasts from 50 to 70, so it cuts the operation at 40-70 after 10 of its 30 units.
    TZaklocenieSG AwariaPierwszego() const { return zorv::test::Awaria(ws_[0]->Id, 50, 20); }

    // The accepted schedule takes order z in, its one field placed from s
    // to e.
    static void DodajUmieszczone(TZlecenieProd* z, int32_t s, int32_t e)
    {
        // The order is already in the model; KorektaListyHZlecen brings the schedule's list in
        // line with it, and the new order is expected at the end. The assertion on z guards that
        // expectation, for otherwise another order's field would be placed. A failed assertion
        // leaves this helper but not the calling test.
        THarm_RS& przyjety = *Historia().HarmonogramOdniesienia();
        Historia().KorektaListyHZlecen(przyjety);
        THPole& pole = *przyjety.ListaHZlecen.back()->wHProcesuGlownego->ListaHPol.front();
        ASSERT_EQ(pole.wHProcesu->wHZlecenia->wZleceniaP, z);
        zorv::test::Umiesc(*HStanowiskoWariantu(przyjety, pole.wWariantu), pole, s, e);
    }

    static THistoriaRS& Historia() { return *HistoriaRS(); }
    static TBazaReakcji& Baza() { return *BazaReakcji(); }

    TZlecenieProd* z_ = nullptr;
    // The field in the accepted schedule.
    THPole* pole_ = nullptr;
    // Points into the open window, so a test that closes and reopens the window has to set it
    // again.
    TStanForm_k3* okno_ = nullptr;
};

// The algorithms stand in: each run notes what it sees and makes two
// variants of the copy it gets, commented "wariant 1" and "wariant 2".
class BazaReakcji_ : public ZaklocenieTest {
protected:
    // The real algorithms are kept out by a list maker that does nothing and a rescheduling slot
    // that calls Warianty with the first schedule it is given. The lambda holds this, so it may
    // not run once the fixture is gone.
    void SetUp() override
    {
        ZaklocenieTest::SetUp();
        TSlotyReharmonogramowania& sloty = SlotyReharmonogramowania();
        sloty.TworzenieListyAlgorytmow = [] {};
        sloty.Harmonogramowanie = [this](const std::vector<THarm_RS*>& tl, bool) { return Warianty(*tl.front()); };
    }

    // The snapshot reads the base's own wh, not the copy handed in, so wh must be set before the
    // algorithms run. It is taken on entry, because the test can look at the state only after the
    // event has been dealt with.
    TListaHarmonogramow Warianty(const THarm_RS& kopia)
    {
        ++stan_.wywolania;
        stan_.czesci = Czesci(*Baza().wh);
        stan_.okresy = Okresy();
        TListaHarmonogramow warianty;
        for (int i = 1; i <= 2; ++i) {
            warianty.push_back(UtworzKopieHarmonogramu(kopia));
            warianty.back()->Komentarz = QStringLiteral("wariant %1").arg(i);
        }
        return warianty;
    }

    // Looks for the field in the ListaHPol of the same workstation that holds the booking, so a
    // normally placed field does not count. None of the expected lists contains " booked", so a
    // booking left behind by the split makes the comparison fail.
    static bool Zarezerwowane(const THarm_RS& wh, const THPole* pole)
    {
        for (const auto& whs : wh.ListaHStanowisk)
            for (const auto& wuz : whs->ListaUzupelnienHPol)
                if (wuz->whPole == pole && std::find(whs->ListaHPol.begin(), whs->ListaHPol.end(), pole) ==
                                               whs->ListaHPol.end())
                    return true;
        return false;
    }

    // Goes through the orders and their fields in list order, so the expected lists also fix the
    // order of the parts: the one that ran comes before the one split off, as in "40-50",
    // "unplaced".
    QStringList Czesci(const THarm_RS& wh) const
    {
        QStringList czesci;
        for (const auto& hz : wh.ListaHZlecen)
            for (const auto& pole : hz->wHProcesuGlownego->ListaHPol) {
                QString s = pole->Ustawione ? QStringLiteral("%1-%2").arg(pole->tRozp()).arg(pole->tZakonczenia())
                                            : QStringLiteral("unplaced");
                if (Zarezerwowane(wh, pole.get()))
                    s += QStringLiteral(" booked");
                czesci << s;
            }
        return czesci;
    }

    // The first number is the position in ws_, not the workstation's Id. A breakdown of the first
    // workstation from 50 to 70 reads "0 MB 50-70 merged".
    QStringList Okresy() const
    {
        QStringList okresy;
        for (std::size_t i = 0; i < ws_.size(); ++i)
            for (const auto& okres : ws_[i]->ListaOkresowN) {
                QString s = QStringLiteral("%1 %2 %3-%4")
                                .arg(i)
                                .arg(okres->Id)
                                .arg(okres->PoczatekInt())
                                .arg(okres->KoniecInt());
                // No expected text contains " working", so a breakdown entered as working time
                // shows up as a mismatch.
                if (okres->Pozytywny)
                    s += QStringLiteral(" working");
                // A merged break covers the period when it starts no later and ends no earlier.
                // The suffix is added for every such break, so a period covered twice reads "
                // merged merged" and fails as well.
                for (const auto& scalony : ws_[i]->ListaOkresowNZbiorcza)
                    if (scalony->PoczatekInt() <= okres->PoczatekInt() && scalony->KoniecInt() >= okres->KoniecInt())
                        s += QStringLiteral(" merged");
                okresy << s;
            }
        return okresy;
    }

    // Kept in list order, which lets a test see both whether the list was replaced and how the
    // variants are ordered.
    QStringList Komentarze() const
    {
        QStringList komentarze;
        for (const auto& wh : Historia().BiezacaListaHarmonogramow())
            komentarze << wh->Komentarz;
        return komentarze;
    }

    // A current list of one schedule, as a generation run leaves it.
    void ListaPoGenerowaniu()
    {
        // The comment "wygenerowany" marks this list, so that a test can tell it from the variants
        // that replace it. The list is moved into the history, which owns the copy from then on.
        TListaHarmonogramow lista;
        lista.push_back(UtworzKopieHarmonogramu(*Historia().HarmonogramOdniesienia()));
        lista.back()->Komentarz = QStringLiteral("wygenerowany");
        Historia().SetBiezacaListaHarmonogramow(std::move(lista));
    }

    TStanPrzyPlanowaniu stan_;
};

struct PrzypadekZaklocenia {
    // Shown by PrintTo when a case fails.
    const char* opis;
    // When true, the operation of pole_ is disturbed and ws is not read.
    bool operacji;
    // The workstation of a breakdown.
    int ws;
    // May lie before time zero.
    int32_t poczatek;
    // A length, not an end: 50 with 20 covers 50-70.
    int32_t trwanie;
    // What the substitute algorithms must have seen, in the notation of TStanPrzyPlanowaniu.
    QStringList czesci;
    QStringList okresy;
};

// Found by googletest through argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const PrzypadekZaklocenia& p, std::ostream* os)
{
    *os << p.opis;
}

class ZakloceniaBazyReakcji : public BazaReakcji_, public testing::WithParamInterface<PrzypadekZaklocenia> {};

TEST_P(ZakloceniaBazyReakcji, TheModelAndTheWorkingCopyAreReadyBeforeTheVariantsAreBuilt)
{
    const PrzypadekZaklocenia& p = GetParam();
    // A marked list is in place beforehand, so finding just the two variants later proves a
    // replacement and not an addition.
    ListaPoGenerowaniu();
    const TZaklocenieSG z = p.operacji ? zorv::test::ZaklocenieOperacji(*pole_, p.poczatek, p.trwanie)
                                       : zorv::test::Awaria(ws_[p.ws]->Id, p.poczatek, p.trwanie);
    const TZdarzenie& E = Zdarzenie(z);

    EXPECT_EQ(stan_.wywolania, 1);
    EXPECT_EQ(stan_.czesci, p.czesci);
    EXPECT_EQ(stan_.okresy, p.okresy);
    // The dialogs' texts are joined into the failure message, since they tell why the variants
    // were refused.
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty()) << ScriptedDialogs().Texts().join('|').toStdString();

    // The variants are listed and become the current list; the event waits
    // for the planner's choice.
    EXPECT_EQ(Komentarze(), (QStringList{"wariant 1", "wariant 2"}));
    // Compares addresses: the base refers to the history's list and keeps no list of its own.
    EXPECT_EQ(Baza().ListaHarmonogramow(), &Historia().BiezacaListaHarmonogramow());
    const TListaHarmonogramow& warianty = Historia().BiezacaListaHarmonogramow();
    // Item 0 is the state before the disturbance, so the variant at index i of the list is item i
    // + 1 of the box.
    EXPECT_EQ(okno_->ComboBox_Warianty.Items(),
              (QStringList{"the schedule before the disturbance", OpisShort(*warianty[0], 30),
                           OpisShort(*warianty[1], 30)}));
    EXPECT_EQ(okno_->ComboBox_Warianty.ItemIndex(), 0);
    EXPECT_TRUE(okno_->ComboBox_WariantyEnabled);
    // Nr counts from 1, so the variant at index 1 has number 2.
    EXPECT_EQ(warianty[1]->Nr, 2);
    EXPECT_EQ(StanOknaGlownego().ListBox_ScheduleList.Count(), 2);
    EXPECT_EQ(okno_->SG_WskaznikiOcenyH.RowCount(), 3);
    EXPECT_FALSE(E.Zalatwione);
    ASSERT_NE(Baza().wh, nullptr);
    // The working copy stays linked to the event that ended it.
    EXPECT_EQ(Baza().wh->wZdarzeniaKonczacego, &E);
}

// A breakdown of the idle workstation adds a period but leaves 40-70 whole, and an operation
// disturbance splits the field without adding a period. The last case starts at -10 and lasts 30:
// it ends at 20 and its start is cut to 0, giving 0-20. The field at 40-70 starts after that
// breakdown, so no part of it has run and it is unplaced whole.
INSTANTIATE_TEST_SUITE_P(
    Zaklocenia, ZakloceniaBazyReakcji,
    testing::Values(
        PrzypadekZaklocenia{"a breakdown at 50 for 20 of the workstation running 40-70", false, 0, 50, 20,
                            {"40-50", "unplaced"}, {"0 MB 50-70 merged"}},
        PrzypadekZaklocenia{"a breakdown of the idle workstation", false, 1, 50, 20, {"40-70"}, {"1 MB 50-70 merged"}},
        PrzypadekZaklocenia{"an operation disturbance", true, 0, 50, 20, {"40-50", "unplaced"}, {}},
        PrzypadekZaklocenia{"a breakdown before time zero", false, 0, -10, 30, {"unplaced"}, {"0 MB 0-20 merged"}}));

TEST_F(BazaReakcji_, TheBreakdownPeriodIsAnUnavailabilityNamedByTheEvent)
{
    TZaklocenieSG z = AwariaPierwszego();
    z.opis = QStringLiteral("łożysko");
    Zdarzenie(z);

    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(ws_[0]->ListaOkresowN.size(), 1u);
    const TOkres& mb = *ws_[0]->ListaOkresowN.front();
    EXPECT_EQ(mb.Nazwa, "łożysko");
    EXPECT_FALSE(mb.Pozytywny);
    ASSERT_NE(Baza().wh->HPoleOddzielone, nullptr);
    EXPECT_FALSE(Baza().wh->HPoleOddzielone->Ustawione) << "the part split off waits to be placed again";
    // The first reaction, the one that stops a resource, remembers which workstation it was run
    // for.
    EXPECT_EQ(Baza().ListaReakcji.front()->IdStanowiska, ws_[0]->Id);
}

TEST_F(BazaReakcji_, AnUnknownWorkstationMakesNoVariants)
{
    ListaPoGenerowaniu();
    const TZdarzenie& E = Zdarzenie(zorv::test::Awaria(QStringLiteral("M99"), 50, 20));

    // The texts are compared in order: the failed lookup of M99, then the reaction that made
    // nothing, then the base giving up.
    EXPECT_EQ(ScriptedDialogs().Texts(),
              (QStringList{"TSystemProdukcyjny.StanowiskoById - Resource ID: M99 = nil",
                           "can't create any variants of TR_M_WSTRZ", "the current database can't find solutions"}));
    EXPECT_EQ(stan_.wywolania, 0);
    EXPECT_EQ(okno_->ComboBox_Warianty.Items(), QStringList{"the schedule before the disturbance"});
    // The generated list is gone although nothing replaced it; without an accepted schedule, in
    // the next test, it would have stayed.
    EXPECT_TRUE(Historia().BiezacaListaHarmonogramow().empty()) << "the variants, none, are the current list";
    EXPECT_EQ(Baza().ListaHarmonogramow(), nullptr);
    EXPECT_FALSE(E.Zalatwione);
}

TEST_F(BazaReakcji_, WithoutAnAcceptedScheduleThePlannerIsToldAndNothingChanges)
{
    ListaPoGenerowaniu();
    // The displayed schedule is a plain reference into the history, so it is cleared before the
    // history destroys its schedules.
    Historia().WyswietlanyHarmonogram = nullptr;
    Historia().HistoriaZmianHarmonogramu.clear();
    Zdarzenie(AwariaPierwszego());

    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList{"Brak zaakceptowanego harmonogramu - nie można utworzyć wariantów."});
    EXPECT_EQ(stan_.wywolania, 0);
    EXPECT_EQ(Komentarze(), QStringList{"wygenerowany"});
    EXPECT_EQ(Baza().wh, nullptr);
    // The refusal comes before the model is touched, so no breakdown period is left on the
    // workstation.
    EXPECT_TRUE(ws_[0]->ListaOkresowN.empty());
}

TEST_F(BazaReakcji_, AcceptingTheSecondVariantAddsACopyOfItValidFromTheEventTableTime)
{
    // Set before the breakdown's start at 50, so that the validity checked below can be traced to
    // the table's time and not to the event.
    UstawCzas(45);
    TZdarzenie& E = Zdarzenie(AwariaPierwszego());
    // Item 2 is the second variant, as item 0 stands for the schedule before the disturbance.
    okno_->ComboBox_Warianty.SetItemIndex(2);

    ASSERT_TRUE(Baza().ModyfikacjaH());
    // A reference to the live history, so the size check at the end sees what the second call did.
    const auto& zmiany = Historia().HistoriaZmianHarmonogramu;
    ASSERT_EQ(zmiany.size(), 2u);
    EXPECT_EQ(zmiany.back()->Komentarz, "wariant 2");
    EXPECT_NE(zmiany.back().get(), Historia().BiezacaListaHarmonogramow()[1].get()) << "a copy";
    EXPECT_EQ(zmiany.back()->ObowiazujeOd, 45);
    EXPECT_TRUE(E.Zalatwione);
    // The history box counts from 0: with two schedules the newest is at 1, and the box moves to
    // it.
    EXPECT_EQ(okno_->SpinEdit_historiaH_MaxValue, 1);
    EXPECT_EQ(okno_->SpinEdit_historiaH_Value, 1);
    EXPECT_EQ(StanOknaGlownego().Label2.Text(), " set disturbance time after: 45");
    EXPECT_EQ(okno_->SG_ListaZaklocen.Cells(8, 1), "Yes");

    // The choice in the window is unchanged, so it is the handled event that stops the same
    // variant from being added twice.
    EXPECT_FALSE(Baza().ModyfikacjaH()) << "the event is handled already";
    EXPECT_EQ(zmiany.size(), 2u);
}

TEST_F(BazaReakcji_, NothingIsAcceptedWithoutAChoiceOrACurrentEvent)
{
    struct Przypadek {
        const char* opis;
        // Applied after a valid choice has been made, so that each case spoils just one condition.
        std::function<void(TStanForm_k3&)> zmiana;
    };
    const Przypadek przypadki[] = {
        {"the schedule before the disturbance", [](TStanForm_k3& okno) { okno.ComboBox_Warianty.SetItemIndex(0); }},
        {"no item", [](TStanForm_k3& okno) { okno.ComboBox_Warianty.SetItemIndex(-1); }},
        {"no current event", [](TStanForm_k3&) { BiezaceZdarzenie = nullptr; }},
        {"no schedule window", [](TStanForm_k3&) { ZamknijOkno<TStanForm_k3>(); }},
    };
    for (const Przypadek& p : przypadki) {
        // Every round starts with a fresh window, because a case may change the choice or close
        // the window altogether. okno_ is set anew, as the old pointer dies with its window.
        ZamknijOkno<TStanForm_k3>();
        okno_ = &OtworzOkno<TStanForm_k3>();
        // Leaves the new breakdown as the table's sole event.
        TablicaZdarzen()->Czyszczenie();
        Zdarzenie(AwariaPierwszego());
        // Kept here because one of the cases sets BiezaceZdarzenie to null, and the event is still
        // checked afterwards.
        TZdarzenie* E = BiezaceZdarzenie;
        okno_->ComboBox_Warianty.SetItemIndex(1);
        p.zmiana(*okno_);
        EXPECT_FALSE(Baza().ModyfikacjaH()) << p.opis;
        EXPECT_EQ(Historia().HistoriaZmianHarmonogramu.size(), 1u) << p.opis;
        EXPECT_FALSE(E->Zalatwione) << p.opis;
    }
}

TEST_F(BazaReakcji_, ANewCurrentListMakesTheBaseForgetTheVariants)
{
    Zdarzenie(AwariaPierwszego());
    // Replaces the two variants with one unrelated schedule, which the base must not mistake for a
    // variant of the event.
    ListaPoGenerowaniu();
    // The box still offers the second variant, while the current list now holds a single schedule.
    // The choice alone therefore must not be enough for ModyfikacjaH.
    okno_->ComboBox_Warianty.SetItemIndex(2);

    EXPECT_EQ(Baza().ListaHarmonogramow(), nullptr);
    EXPECT_FALSE(Baza().ModyfikacjaH()) << "no variant of the event is left to accept";
    EXPECT_EQ(Historia().HistoriaZmianHarmonogramu.size(), 1u);
}

TEST_F(BazaReakcji_, EmptyingTheModelAfterADisturbanceFreesEveryScheduleOnce)
{
    Zdarzenie(AwariaPierwszego());
    ASSERT_EQ(Historia().BiezacaListaHarmonogramow().size(), 2u);

    // The base points at schedules the history owns and also has its working copy, so both have to
    // let go together. A second release or a later use of a freed schedule would show up here or
    // in the teardown.
    O_S->RPX_LikwidacjaStrukturObiektowych();
    EXPECT_EQ(Baza().ListaHarmonogramow(), nullptr);
    EXPECT_EQ(Baza().wh, nullptr);
    EXPECT_TRUE(Historia().BiezacaListaHarmonogramow().empty());
    EXPECT_EQ(Baza().ListaReakcji.size(), 2u) << "the reactions stay";
}

TEST_F(BazaReakcji_, TheHistoryEmptyingBeforeAModelObjectGoesTakesTheWorkingScheduleAlong)
{
    Zdarzenie(AwariaPierwszego());
    // Emptying the history alone is enough to reset the base, without going through the emptying
    // of the whole model.
    Historia().Czyszczenie();
    EXPECT_EQ(Baza().ListaHarmonogramow(), nullptr);
    EXPECT_EQ(Baza().wh, nullptr);
}

TEST_F(BazaReakcji_, TheTwoReactionsInTheirOrder)
{
    const auto& reakcje = Baza().ListaReakcji;
    ASSERT_EQ(reakcje.size(), 2u);
    EXPECT_EQ(reakcje[0]->kod, "rMa");
    EXPECT_EQ(reakcje[0]->Nazwa, "Stop the Resource");
    EXPECT_EQ(reakcje[1]->kod, "rOp");
    EXPECT_EQ(reakcje[1]->Nazwa, "Stop the operation");
    // The lookup takes a third name, neither kod nor Nazwa: TR_O_WSTRZ finds the reaction with
    // code rOp. A name that matches no reaction gives null.
    EXPECT_EQ(Baza().WskaznikReakcji(QStringLiteral("TR_O_WSTRZ")), reakcje[1].get());
    EXPECT_EQ(Baza().WskaznikReakcji(QStringLiteral("TReakcja")), nullptr);
}

// The algorithm list holds the list rule alone, which reschedules through
// the driver at the current time 50.
class ReakcjaZAlgorytmem : public ZaklocenieTest {
protected:
    void SetUp() override
    {
        ZaklocenieTest::SetUp();
        Ustawienia_INI& u = O_S->UstawieniaINI;
        // Walks the switches through pointers to members and turns them all off. The tests expect
        // exactly one variant, so an algorithm switch missing from this list would break their
        // size checks.
        for (bool Ustawienia_INI::*p :
             {&Ustawienia_INI::Algorithm_List_OP, &Ustawienia_INI::Algorithm_revList, &Ustawienia_INI::Algorithm_minPR,
              &Ustawienia_INI::Algorithm_maxPR, &Ustawienia_INI::Algorithm_EDD, &Ustawienia_INI::Algorithm_LDD,
              &Ustawienia_INI::Algorithm_ERD, &Ustawienia_INI::Algorithm_LRD, &Ustawienia_INI::Algorithm_LPT,
              &Ustawienia_INI::Algorithm_SPT, &Ustawienia_INI::Algorithm_Gupta, &Ustawienia_INI::Algorithm_Palmer,
              &Ustawienia_INI::Algorithm_Random, &Ustawienia_INI::Algorithm_Mrowkowy})
            u.*p = false;
        u.Algorithm_List = true;
        O_S->UstawieniaINI_YV.Algorithm_YV = false;
        // The same moment as the start of AwariaPierwszego, so the variants become valid from 50.
        UstawCzas(50);
    }

    // The parts of the operation of the schedule's order at position i:
    // "start-end" of the placed ones, "unplaced" for the others.
    static QStringList Czesci(const THarm_RS& wh, std::size_t i = 0)
    {
        // The order is fetched with at(), so a wrong position throws instead of reading past the
        // list.
        QStringList czesci;
        for (const auto& pole : wh.ListaHZlecen.at(i)->wHProcesuGlownego->ListaHPol)
            czesci << (pole->Ustawione ? QStringLiteral("%1-%2").arg(pole->tRozp()).arg(pole->tZak)
                                       : QStringLiteral("unplaced"));
        return czesci;
    }
};

TEST_F(ReakcjaZAlgorytmem, TheInterruptedOperationRunsAgainAfterTheBreakdown)
{
    Zdarzenie(AwariaPierwszego());

    const TListaHarmonogramow& warianty = Historia().BiezacaListaHarmonogramow();
    // Fatal, since front() below needs a variant; the dialogs' texts explain an empty list.
    ASSERT_EQ(warianty.size(), 1u) << ScriptedDialogs().Texts().join('|').toStdString();
    EXPECT_EQ(warianty.front()->NazwaAlgorytmu, "List");
    // The part that ran stays; the operation cannot be resumed, so it runs
    // whole once the workstation is back.
    EXPECT_EQ(Czesci(*warianty.front()), (QStringList{"40-50", "70-100"}));
    EXPECT_EQ(warianty.front()->ObowiazujeOd, 50);

    okno_->ComboBox_Warianty.SetItemIndex(1);
    ASSERT_TRUE(Baza().ModyfikacjaH());
    EXPECT_EQ(Historia().HistoriaZmianHarmonogramu.size(), 2u);
}

// A resumable operation goes on where it stopped: the part that ran stays
// as it was and only the work left runs once the workstation is back.
TEST_F(ReakcjaZAlgorytmem, TheRestOfAResumableOperationRunsAfterTheBreakdown)
{
    // Set before the event, as the reaction decides how much work is left when it splits the
    // field.
    pole_->wOperacjiZ->wOperacjiTech->Resumability = true;
    // Booked as placement books work: the slot does the operation's 30.
    pole_->ListaUzupelnien.front()->ZmienTermin(0, [](TTermin& termin) {
        termin.Typ = 1;
        // The whole and the fractional amount are kept equal; the work still to do is worked out
        // from what the slot has done.
        termin.tjZuzyty = 30;
        termin.tjZuzytyR = 30.0;
    });
    Zdarzenie(AwariaPierwszego());

    const TListaHarmonogramow& warianty = Historia().BiezacaListaHarmonogramow();
    ASSERT_EQ(warianty.size(), 1u) << ScriptedDialogs().Texts().join('|').toStdString();
    // By 50 the operation has done 10 of its 30 units, so 20 are left and run from 70 to 90.
    EXPECT_EQ(Czesci(*warianty.front()), (QStringList{"40-50", "70-90"}));
}

// The accepted variant is a copy in the change history: it still shows
// where its operation runs, so a disturbance of that operation then is
// taken in, and its reaction splits the operation there.
TEST_F(ReakcjaZAlgorytmem, AnOperationDisturbanceAgainstTheAcceptedCopyIsTakenIn)
{
    Zdarzenie(AwariaPierwszego());
    okno_->ComboBox_Warianty.SetItemIndex(1);
    ASSERT_TRUE(Baza().ModyfikacjaH());
    const THarm_RS& przyjety = *Historia().HistoriaZmianHarmonogramu.back();
    // The accepted copy becomes the displayed schedule, so that the next event is matched against
    // 70-100 and no longer against 40-70.
    Historia().WyswietlanyHarmonogram = Historia().HarmonogramOdniesienia();
    ASSERT_EQ(Czesci(przyjety), (QStringList{"40-50", "70-100"}));
    // Whatever the dialogs hold after this comes from the second event.
    ScriptedDialogs().Clear();

    UstawCzas(80);
    // pole_ belongs to the first accepted schedule; here it serves to name the operation, which
    // the newer copy runs at 80.
    const TZdarzenie& E = Zdarzenie(zorv::test::ZaklocenieOperacji(*pole_, 80, 5));

    EXPECT_FALSE(E.Zalatwione) << ScriptedDialogs().Texts().join('|').toStdString();
    ASSERT_NE(Baza().wh, nullptr);
    EXPECT_EQ(Czesci(*Baza().wh), (QStringList{"40-50", "70-80", "unplaced"})) << "split at the disturbance";
    const TListaHarmonogramow& warianty = Historia().BiezacaListaHarmonogramow();
    // The second run did 10 of its 30 units by 80. The stop ends at 80 + 5 = 85, and the remaining
    // 20 units end at 105.
    ASSERT_EQ(warianty.size(), 1u) << ScriptedDialogs().Texts().join('|').toStdString();
    // The rest, the work left, runs once the operation's stop of 5 is over.
    EXPECT_EQ(Czesci(*warianty.front()), (QStringList{"40-50", "70-80", "85-105"}));
}

TEST_F(ReakcjaZAlgorytmem, TheOtherOrdersAreRescheduledFromTheEventTableTime)
{
    // Another order runs 46-56 on the second workstation; the planner's
    // current time is 45, before the breakdown.
    TZlecenieProd* inne = Zlecenie({{{{ws_[1], 10}}}});
    inne->StrategiaHarm = QStringLiteral("Forward");
    // Placed before the event, so the base's copy contains both orders.
    DodajUmieszczone(inne, 46, 56);
    // One unit before the other order's start at 46, so that order has not begun and can move
    // forward to 45.
    UstawCzas(45);
    Zdarzenie(AwariaPierwszego());

    const TListaHarmonogramow& warianty = Historia().BiezacaListaHarmonogramow();
    ASSERT_EQ(warianty.size(), 1u) << ScriptedDialogs().Texts().join('|').toStdString();
    const THarm_RS& wariant = *warianty.front();
    ASSERT_EQ(wariant.ListaHZlecen.size(), 2u);
    EXPECT_EQ(Czesci(wariant, 1), QStringList{"45-55"}) << "unplaced from 45 and placed again from there";
    // The interrupted order comes out as it does when the current time is 50: its restart depends
    // on the breakdown's end, not on the table's time.
    EXPECT_EQ(Czesci(wariant, 0), (QStringList{"40-50", "70-100"}));
}

} // namespace
