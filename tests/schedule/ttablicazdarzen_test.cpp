/*
 * Checks how the event table turns grid rows into disturbance events, orders them, picks the next
 * one and hands it on. Dodaj writes a disturbance to a grid, lets the table read it and sorts the
 * list. ZdarzenieDoSystemu then takes the first unhandled event: an accepted one becomes
 * BiezaceZdarzenie and fires the reaction hook, a rejected one is marked handled and reported in a
 * dialog. The fixture counts hook calls in reakcje_, which tells acceptance from rejection.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "app/stanyokien.h"
#include "platform/formatdatetime.h"
#include "platform/tstringgrid.h"
#include "schedule/terminygraniczne.h"
#include "schedule/thistoriars.h"
#include "schedule/ttablicazdarzen.h"
#include "support/harmonogramrecznyfixture.h"
#include "support/testenvironment.h"
#include "support/zaklocenia.h"

namespace {

using zorv::test::Awaria;
using zorv::test::ScriptedDialogs;
using zorv::test::TZaklocenieSG;
using zorv::test::ZaklocenieOperacji;

class TablicaZdarzen_ : public zorv::test::HarmonogramRecznyTest {
protected:
    void SetUp() override
    {
        HarmonogramRecznyTest::SetUp();
        // The hook captures this test object, so it may stay set only while the object lives;
        // TearDown clears it.
        PowiazaniaTablicyZdarzen().TworzenieListyWariantowH = [this] { ++reakcje_; };
    }
    void TearDown() override
    {
        PowiazaniaTablicyZdarzen().TworzenieListyWariantowH = nullptr;
        HarmonogramRecznyTest::TearDown();
    }

    TTablicaZdarzen& Tablica() const { return *TablicaZdarzen(); }

    // The returned reference stays good through later additions and sorts, because ListaZdarzen
    // holds pointers and sorting moves those, not the events.
    TZdarzenie& Dodaj(const TZaklocenieSG& z)
    {
        TStringGrid sg;
        zorv::test::Wpisz(sg, z);
        TZdarzenie& E = Tablica().DodajZdarzenie(sg);
        Tablica().SortujZdarzenia();
        return E;
    }

    QString Ws(std::size_t i) const { return ws_[i]->Id; }

    int reakcje_ = 0;
};

TEST_F(TablicaZdarzen_, AnEventTakesTheGridsValuesAndItsNumber)
{
    TZaklocenieSG z = ZaklocenieOperacji(PoleA(1), 12, 4);
    z.opis = QStringLiteral("awaria narzędzia");
    const TZdarzenie& E = Dodaj(z);
    EXPECT_EQ(E.IdZakl, "D1");
    EXPECT_EQ(E.TypZaklocenia, "Operation dist.");
    EXPECT_EQ(E.IdHStanowiska, Ws(1));
    EXPECT_EQ(E.IdHZlecenia, zA_->Id);
    EXPECT_EQ(E.IdHProcesu, z.proces);
    EXPECT_EQ(E.IdOperacji, z.operacja);
    EXPECT_EQ(E.CzasWystapienia, 12);
    EXPECT_EQ(E.PrzewCzasTrwZakl, 4);
    EXPECT_EQ(E.Opis, "awaria narzędzia");
    EXPECT_FALSE(E.Zalatwione);
    // Stops the test when the hook is unset, since the next line calls it; the end is 12 + 4 = 16.
    ASSERT_TRUE(KoniecZaklocenia());
    EXPECT_EQ(KoniecZaklocenia()(E), 16) << "the table tells when a disturbance is over";
}

TEST_F(TablicaZdarzen_, EventsStaySortedByTimeAndNumberingGoesOnAfterEmptying)
{
    // Entered as D1@30, D2@10, D3@20, D4@10 and sorted after each entry, so D4 must come in behind
    // the equal D2.
    for (int32_t t : {30, 10, 20, 10})
        Dodaj(Awaria(Ws(0), t, 5));
    QStringList kolejnosc;
    for (const auto& E : Tablica().ListaZdarzen)
        kolejnosc << E->IdZakl + QLatin1Char('@') + QString::number(E->CzasWystapienia);
    EXPECT_EQ(kolejnosc, (QStringList{"D2@10", "D4@10", "D3@20", "D1@30"})) << "equal times keep their order of entry";

    // Makes D2 current first, so that emptying the table has a pointer to reset.
    ASSERT_TRUE(Tablica().ZdarzenieDoSystemu());
    EXPECT_EQ(BiezaceZdarzenie, Tablica().ListaZdarzen.front().get());
    Tablica().Czyszczenie();
    EXPECT_TRUE(Tablica().ListaZdarzen.empty());
    EXPECT_EQ(BiezaceZdarzenie, nullptr) << "the current event went with the others";
    // Emptying does not reset the numbering: four events were made before, so this one is D5
    // although the list is empty.
    EXPECT_EQ(Dodaj(Awaria(Ws(0), 40, 5)).IdZakl, "D5");
}

TEST_F(TablicaZdarzen_, NextEventIsTheFirstUnhandled)
{
    EXPECT_EQ(Tablica().ZnajdzZdarzenieNiez(), nullptr);
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty()) << "an empty table says nothing";

    TStanForm_k3& okno = OtworzOkno<TStanForm_k3>();
    TZdarzenie& pierwsze = Dodaj(Awaria(Ws(0), 10, 5));
    TZdarzenie& drugie = Dodaj(Awaria(Ws(0), 20, 5));
    // The window flag tells whether another event follows the one found: on for the first of two,
    // off for the second.
    EXPECT_EQ(Tablica().ZnajdzZdarzenieNiez(), &pierwsze);
    EXPECT_TRUE(okno.WprowadzZdarzenieEnabled);
    pierwsze.Zalatwione = true;
    EXPECT_EQ(Tablica().ZnajdzZdarzenieNiez(), &drugie);
    EXPECT_FALSE(okno.WprowadzZdarzenieEnabled) << "the last event: nothing comes after it";

    // Set by hand so that the false below must come from the call that finds nothing.
    okno.WprowadzZdarzenieEnabled = true;
    drugie.Zalatwione = true;
    EXPECT_EQ(Tablica().ZnajdzZdarzenieNiez(), nullptr);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"TTablicaZdarzen.ZnajdzZdarzenieNiez = false"});
    EXPECT_FALSE(okno.WprowadzZdarzenieEnabled);
}

TEST_F(TablicaZdarzen_, MachineBreakdownIsAlwaysAccepted)
{
    Dodaj(Awaria(Ws(0), 10, 5));
    EXPECT_TRUE(Tablica().ZdarzenieDoSystemu()) << "no displayed schedule is needed";
    EXPECT_EQ(reakcje_, 1);
    EXPECT_FALSE(BiezaceZdarzenie->Zalatwione) << "the reaction base marks what it takes up";
}

TEST_F(TablicaZdarzen_, OperationDisturbanceIsAcceptedOnlyWhereTheDisplayedScheduleRunsIt)
{
    HistoriaRS()->WyswietlanyHarmonogram = &wh_;
    Dodaj(ZaklocenieOperacji(PoleA(1), 5, 3));  // Op2 runs 10-25
    TZdarzenie& trafione = Dodaj(ZaklocenieOperacji(PoleA(1), 12, 3));

    // One call settles one event: the rejection of the event at 5 ends this call, and the one at
    // 12 waits for the next.
    EXPECT_FALSE(Tablica().ZdarzenieDoSystemu());
    EXPECT_TRUE(Tablica().ListaZdarzen.front()->Zalatwione);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"zdarzenie nr 1 nie zostało uwzględnione"});
    EXPECT_EQ(reakcje_, 0);

    EXPECT_TRUE(Tablica().ZdarzenieDoSystemu());
    EXPECT_EQ(BiezaceZdarzenie, &trafione);
    EXPECT_EQ(reakcje_, 1);
}

TEST_F(TablicaZdarzen_, WithoutADisplayedScheduleAnOperationDisturbanceIsRejected)
{
    // The breakdown at 5 sorts first and is already handled, so the search passes over it and the
    // disturbance stands second.
    Dodaj(Awaria(Ws(0), 5, 3));
    Tablica().ListaZdarzen.front()->Zalatwione = true;
    Dodaj(ZaklocenieOperacji(PoleA(1), 12, 3));
    ASSERT_EQ(HistoriaRS()->WyswietlanyHarmonogram, nullptr);

    EXPECT_FALSE(Tablica().ZdarzenieDoSystemu());
    EXPECT_TRUE(Tablica().ListaZdarzen.back()->Zalatwione);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"zdarzenie nr 2 nie zostało uwzględnione"})
        << "reported by its position";
    EXPECT_EQ(reakcje_, 0);
}

TEST_F(TablicaZdarzen_, EventListText)
{
    EXPECT_EQ(Tablica().ListaZdarzenDoMemo(), (QStringList{"...", "There are no Events!", "..."}));
    // Handled prints as -1, and tF is the length 5, not the end 15. A breakdown leaves the order
    // and process empty; the first HZ carries the event number.
    Dodaj(Awaria(Ws(0), 10, 5)).Zalatwione = true;
    EXPECT_EQ(Tablica().ListaZdarzenDoMemo(),
              (QStringList{"...", " TZ:Machine Breakdown HZ:D1 HS:" + Ws(0) + " HZ: HP: tB:10 tF:5 zal:-1", "..."}));
}

TEST_F(TablicaZdarzen_, TheCurrentTimeIsShownInTheDisturbancePanel)
{
    // The status bar shows the moment once a model has set time zero.
    O_S->SetCzasZero(EncodeDateTime(2026, 12, 14, 0, 0, 0, 0));
    Tablica().SetCzas(90);
    const QString czas = "(90) " + DateTimeToStr(Tablica().CzasDT());
    const TStanOknaGlownego& okno = StanOknaGlownego();
    // The expected texts go through DateTimeToStr as well, so the test does not depend on the date
    // format.
    EXPECT_EQ(Tablica().OpisCzasu(), czas);
    EXPECT_EQ(okno.Label5.Text(), "Teraz: " + czas);
    EXPECT_EQ(okno.Edit_DateTimeInt.Text(), "90");
    EXPECT_EQ(okno.Edit_DateTime.Text(), DateTimeToStr(Tablica().CzasDT()));
    EXPECT_EQ(okno.StatusPanels[3], "Bieżący czas: " + czas);
}

} // namespace
