// The schedule window's list commands over a current list of three copies
// of the hand-made schedule: which schedule the chart shows, accepting one
// into the history, copying, deleting, splitting and checking.
#include <gtest/gtest.h>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/listyharmonogramow.h"
#include "app/stanform_k3.h"
#include "app/stanformreport.h"
#include "app/stanformscheduledetails.h"
#include "app/stanoknaglownego.h"
#include "app/wariantyharmonogramu.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "support/ganttharmonogramufixture.h"
#include "support/testenvironment.h"
#include "views/ganttharmonogramu.h"

namespace {

// Connects the chart's redraw hook to the real drawing routine and gives each test a current list
// of three schedules. Item 0 of the combo box means no schedule, so item i stands for list entry i
// - 1: item 2 is Blh()[1].
class WariantyHarmonogramu : public zorv::test::GanttHarmonogramuTest {
protected:
    void SetUp() override
    {
        GanttHarmonogramuTest::SetUp();
        HakRysujGantta() = [](THarm_RS& wh, bool calosc) { RysujGantta(&wh, calosc); };
        ListaKopii(3);
    }
    void TearDown() override
    {
        // The split test stores a lambda here that holds a reference to its local counter, so it
        // must be dropped once the test body has ended. Both hooks are reached through global
        // accessors and would otherwise carry over into the next test.
        SlotyReharmonogramowania().ReHarmonogramowanie = nullptr;
        HakRysujGantta() = nullptr;
        GanttHarmonogramuTest::TearDown();
    }

    static TListaHarmonogramow& Blh() { return HistoriaRS()->BiezacaListaHarmonogramow(); }
    static TListaHarmonogramow& Historia() { return HistoriaRS()->HistoriaZmianHarmonogramu; }
    static THarm_RS* Wyswietlany() { return HistoriaRS()->WyswietlanyHarmonogram; }
    static TStanForm_k3& K3() { return *Okno<TStanForm_k3>(); }
    // Setting the index alone is not taken as a user's choice; the change handler has to be called
    // after it, as it reads the index.
    static void Wybierz(int i)
    {
        K3().ComboBox_Warianty.SetItemIndex(i);
        ComboBox_WariantyChange();
    }
    // Adds up the fields over the orders and processes of the displayed schedule, so a schedule
    // must be displayed when it is called.
    int Pola() const
    {
        int n = 0;
        for (const auto& hz : Wyswietlany()->ListaHZlecen)
            for (const auto& hp : hz->ListaHProcesow)
                n += static_cast<int>(hp->ListaHPol.size());
        return n;
    }
};

TEST_F(WariantyHarmonogramu, TheChosenItemDrawsItsScheduleAndItemZeroEmptiesTheChart)
{
    OtworzOkno<TStanFormScheduleDetails>();
    Wybierz(2);
    EXPECT_EQ(Wyswietlany(), Blh()[1].get());
    EXPECT_GT(Chart().Series(1).Count(), 0);
    EXPECT_FALSE(Chart().Title.Text.isEmpty());
    // The list box has no empty entry, so its index is the list position 1 while the combo box
    // stands at 2.
    EXPECT_EQ(StanOknaGlownego().ListBox_ScheduleList.ItemIndex(), 1);
    // The details grid lists the drawn schedule's two orders.
    EXPECT_EQ(Okno<TStanFormScheduleDetails>()->SG_HZlecenia.RowCount(), 3);

    // Set before the chart is emptied, to show that item 0 leaves the schedule it takes off the
    // chart unchanged.
    Wyswietlany()->HPoleZmieniane = &PoleA(0);
    Wybierz(0);
    EXPECT_EQ(Wyswietlany(), nullptr);
    for (int k = 0; k < kGanttSeriesCount; ++k)
        EXPECT_EQ(Chart().Series(k).Count(), 0) << k;
    EXPECT_TRUE(Chart().Title.Text.isEmpty());
    // With no schedule drawn the grid goes down to two rows, not to zero or one.
    EXPECT_EQ(Okno<TStanFormScheduleDetails>()->SG_HZlecenia.RowCount(), 2);
    EXPECT_EQ(Blh()[1]->HPoleZmieniane, &PoleA(0)) << "only the schedule chosen loses its chosen field";
    ZamknijOkno<TStanFormScheduleDetails>();
}

TEST_F(WariantyHarmonogramu, AcceptingAScheduleEndsThePreviousPlanWhereTheNewOneStarts)
{
    // The earlier plan runs from 0 and the new one from 17, so accepting must set the end of the
    // first to 17 and leave no gap or overlap.
    Historia().push_back(HistoriaRS()->UtworzHarmonogramRS(&wh_));
    Historia().back()->ObowiazujeOd = 0;
    Blh()[2]->ObowiazujeOd = 17;
    // Just the index is set, without the change handler, so the command has to take the schedule
    // from the combo box: item 3 is Blh()[2].
    K3().ComboBox_Warianty.SetItemIndex(3);
    Wybranyharmonogram1Click();
    ASSERT_EQ(Historia().size(), 2u);
    EXPECT_EQ(Historia()[0]->ObowiazujeDo, 17);
    EXPECT_EQ(Historia()[1]->ObowiazujeOd, 17);
    // The history gets an object of its own, and that object, not the list's entry, becomes the
    // displayed one.
    EXPECT_NE(Historia()[1].get(), Blh()[2].get());
    EXPECT_EQ(Wyswietlany(), Historia()[1].get());
    // The spin edit counts from zero, so two entries give a maximum of 1.
    EXPECT_EQ(K3().SpinEdit_historiaH_MaxValue, 1);
    EXPECT_EQ(K3().SpinEdit_historiaH_Value, 1);
    EXPECT_FALSE(K3().ComboBox_WariantyEnabled);

    // Out of range goes to the first entry.
    for (const int wartosc : {5, -1}) {
        // With valid values 0 and 1, the value 5 goes to 0 as well; it is not cut down to the
        // nearest valid value.
        SpinEdit_historiaHChange(wartosc);
        EXPECT_EQ(K3().SpinEdit_historiaH_Value, 0);
        EXPECT_EQ(Wyswietlany(), Historia()[0].get());
    }
}

TEST_F(WariantyHarmonogramu, AcceptingWithNoScheduleChosenOnlyAsks)
{
    K3().ComboBox_Warianty.SetItemIndex(0);
    Wybranyharmonogram1Click();
    EXPECT_TRUE(Historia().empty());
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts(), QStringList{QStringLiteral("wybierz harmonogram!")});
}

TEST_F(WariantyHarmonogramu, ACopyFollowsTheDisplayedScheduleAndIsChosenWithoutDrawing)
{
    Wybierz(2);
    // Counted after the choice has been drawn, so that a repaint caused by copying would show up
    // in the comparison below.
    const int rysunki = Chart().RepaintCount();
    Copyschedule1Click();
    ASSERT_EQ(Blh().size(), 4u);
    // The displayed schedule is at position 1, so its copy goes in at 2, which is item 3 of the
    // combo box.
    THarm_RS* kopia = Blh()[2].get();
    EXPECT_EQ(kopia->KomentarzKrotki, QStringLiteral("*"));
    EXPECT_EQ(K3().ComboBox_Warianty.ItemIndex(), 3);
    EXPECT_EQ(K3().ComboBox_Warianty.Items()[3], OpisShort(*kopia, 30));
    // The combo box already names the copy while the chart still shows the original; the two
    // differ until an item is chosen.
    EXPECT_EQ(Wyswietlany(), Blh()[1].get());
    EXPECT_EQ(Chart().RepaintCount(), rysunki);

    // A displayed schedule outside the list puts its copy first.
    HistoriaRS()->WyswietlanyHarmonogram = &wh_;
    Copyschedule1Click();
    EXPECT_EQ(Blh()[0]->KomentarzKrotki, QStringLiteral("*"));
    EXPECT_EQ(K3().ComboBox_Warianty.ItemIndex(), 1);
}

TEST_F(WariantyHarmonogramu, ADeletedScheduleStaysShownUntilAnotherIsChosen)
{
    Wybierz(2);
    // This pointer is read again after the deletion, so the schedule has to outlive its removal
    // from the list.
    THarm_RS* usuniety = Wyswietlany();
    Deleteschedule1Click();
    ASSERT_EQ(Blh().size(), 2u);
    // Two schedules are left, plus item 0.
    EXPECT_EQ(K3().ComboBox_Warianty.Count(), 3);
    EXPECT_EQ(Wyswietlany(), usuniety);
    // Still alive: the chart and its description read it (ASan watches).
    EXPECT_EQ(OpisShort(*Wyswietlany(), 30), OpisShort(*usuniety, 30));
    Chart().Repaint();
    Wybierz(1);
    EXPECT_EQ(Wyswietlany(), Blh()[0].get());
    // The deleted schedule is no longer held once another one has taken its place on the chart.
    EXPECT_EQ(HistoriaRS()->UsunietyWyswietlany, nullptr);
    // A schedule not in the list is not deleted.
    HistoriaRS()->WyswietlanyHarmonogram = &wh_;
    Deleteschedule1Click();
    EXPECT_EQ(Blh().size(), 2u);
}

TEST_F(WariantyHarmonogramu, SplitCutsTheChosenFieldOnlyAtATimeInsideItAndAlwaysReschedules)
{
    int przebiegi = 0;
    // Takes the place of the rescheduling: it counts its calls and reports success each time.
    SlotyReharmonogramowania().ReHarmonogramowanie = [&przebiegi](THarm_RS&, bool) { return ++przebiegi > 0; };
    Wybierz(1);
    THProces& proces = *Wyswietlany()->ListaHZlecen.front()->ListaHProcesow.front();
    Wyswietlany()->HPoleZmieniane = proces.ListaHPol[1].get(); // 10 - 25
    const int pola = Pola();
    struct Przypadek {
        const char* odpowiedz;
        // The text is not a number, and 10 and 25 are the ends of the field; 17 alone lies
        // strictly inside and adds one field. It must come last, because after the cut the chosen
        // field would no longer span 10 to 25.
        int nowych;
    } przypadki[] = {{"xxx", 0}, {"10", 0}, {"25", 0}, {"17", 1}};
    for (const Przypadek& p : przypadki) {
        const int przed = Pola();
        TDialogAnswer odp;
        odp.Text = QString::fromLatin1(p.odpowiedz);
        // The answer has to be queued before the click, which asks for it during the call.
        zorv::test::ScriptedDialogs().Answer(odp);
        SplitOperation1Click();
        EXPECT_EQ(Pola() - przed, p.nowych) << p.odpowiedz;
    }
    EXPECT_EQ(Pola(), pola + 1);
    // Four answers give four runs, so the three refused times reschedule too.
    EXPECT_EQ(przebiegi, 4);

    // Without a chosen field nothing is asked.
    Wyswietlany()->HPoleZmieniane = nullptr;
    // The earlier questions are removed, so that a record found afterwards can only come from the
    // next click.
    zorv::test::ScriptedDialogs().Clear();
    SplitOperation1Click();
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Records().isEmpty());
    EXPECT_EQ(przebiegi, 4);
}

TEST_F(WariantyHarmonogramu, CheckingWritesItsThreeLinesToTheReportWindow)
{
    Wybierz(1);
    Checkschedule1Click();
    const TStanFormReport* raport = Okno<TStanFormReport>();
    ASSERT_NE(raport, nullptr);
    // Only the end of the memo is looked at, since the window may hold lines from before.
    const QStringList linie = raport->Memo1.Lines().mid(raport->Memo1.Lines().size() - 3);
    ASSERT_EQ(linie.size(), 3);
    EXPECT_TRUE(linie[0].startsWith(OpisShort(*Wyswietlany(), 50)));
    // Either verdict passes: the test fixes the form of the line, not whether the schedule is
    // correct.
    EXPECT_TRUE(linie[0].endsWith(QStringLiteral(" seems to be correct")) ||
                linie[0].endsWith(QStringLiteral(" is incorrect")));
    EXPECT_TRUE(linie[1].startsWith(QStringLiteral("LiczbaZakIRozpHPol = ")));
    EXPECT_TRUE(linie[2].startsWith(QStringLiteral("LiczbaZakIRozpHPol w HS = ")));
    ZamknijOkno<TStanFormReport>();
}

TEST_F(WariantyHarmonogramu, ShowGanttTakesTheLastAcceptedElseTheFirstOfTheList)
{
    // The history is still empty here, so the command falls back to the first of the list and
    // moves the combo box to item 1.
    rysuj1Click();
    EXPECT_EQ(Wyswietlany(), Blh()[0].get());
    EXPECT_EQ(K3().ComboBox_Warianty.ItemIndex(), 1);
    Historia().push_back(HistoriaRS()->UtworzHarmonogramRS(&wh_));
    rysuj1Click();
    EXPECT_EQ(Wyswietlany(), Historia().back().get());
    // An accepted schedule is not an entry of the current list, so the combo box goes to item 0.
    EXPECT_EQ(K3().ComboBox_Warianty.ItemIndex(), 0);
}

} // namespace
