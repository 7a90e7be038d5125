// The schedule window's chart handlers on the hand-made schedule drawn at
// 600 x 400: bar marks, axis menus and labels, scrolling and zooming.
#include <gtest/gtest.h>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanform_opcje.h"
#include "app/stanoknaglownego.h"
#include "app/wykresharmonogramu.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/regionalsettings.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thstanowisko.h"
#include "schedule/tuzupelnieniehpola.h"
#include "support/ganttharmonogramufixture.h"
#include "views/ganttharmonogramu.h"

namespace {

// Attaches the chart to its handlers, makes the hand-made schedule the displayed one and draws it
// in full before each test. The drawing has to come first, as the helpers look up bars in series 1
// by the index kept with each field's term.
class WykresHarmonogramu : public zorv::test::GanttHarmonogramuTest {
protected:
    void SetUp() override
    {
        GanttHarmonogramuTest::SetUp();
        UstawWykresHarmonogramu(*Okno<TStanForm_k3>());
        HakRysujGantta() = [](THarm_RS& wh, bool calosc) { RysujGantta(&wh, calosc); };
        HistoriaRS()->WyswietlanyHarmonogram = &wh_;
        RysujGantta(&wh_, true);
    }
    void TearDown() override
    {
        // The hooks are global and one test stores a lambda that refers to its local variable, so
        // both are cleared before the base class takes the window down.
        HakRysujGantta() = nullptr;
        HakDatyWOknieOpcji() = nullptr;
        GanttHarmonogramuTest::TearDown();
    }

    // The centre pixel of a field's bar in series 1.
    QPoint Srodek(THStanowisko& whs, THPole& pole) const
    {
        return Chart().ValueRect(Chart().Series(1), Uzup(whs, pole).ListaZajmowanychTerminow.front()->IdNaGancie)
            .center();
    }
    // Acts as a left click on the bar of a field: it passes the bar's index in the series and the
    // pixel at its centre, both taken from the field's first term.
    void Kliknij(THStanowisko& whs, THPole& pole)
    {
        const int i = Uzup(whs, pole).ListaZajmowanychTerminow.front()->IdNaGancie;
        Chart1ClickSeries(Chart().Series(1), i, true, Srodek(whs, pole));
    }
    // The bar of a field of order B on the second workstation, used to see whether marking a field
    // of order A dims the others.
    int IndeksB() const
    {
        THPole& dol = *ProcesB(diament_.dol).ListaHPol.front();
        return Uzup(*whs2_, dol).ListaZajmowanychTerminow.front()->IdNaGancie;
    }
    std::vector<std::unique_ptr<TWhpoWuzTermin>>& Znaki() { return wh_.ListaZaznaczonychNaGancie_Whut; }
};

TEST_F(WykresHarmonogramu, AClickMarksABarASecondUnmarksItAndOtherOrdersDim)
{
    int rysunki = Chart().RepaintCount();
    Kliknij(*whs1_, PoleA(0));
    EXPECT_EQ(Chart().RepaintCount(), rysunki + 1);
    ASSERT_EQ(Znaki().size(), 1u);
    EXPECT_EQ(Znaki().front()->whpo, &PoleA(0));
    // Besides being marked, the clicked field becomes the one that later commands such as the
    // split work on.
    EXPECT_EQ(wh_.HPoleZmieniane, &PoleA(0));
    EXPECT_TRUE(IsGanttBarDimmed(1, IndeksB()));
    EXPECT_FALSE(ZoomWykresuWlaczony());

    // A second field of the same order is added to the marks. Clicking it again takes only that
    // one away, so the mark on the first field must remain.
    Kliknij(*whs1_, PoleA(2));
    EXPECT_EQ(wh_.HPoleZmieniane, &PoleA(2));
    rysunki = Chart().RepaintCount();
    Kliknij(*whs1_, PoleA(2));
    EXPECT_EQ(Chart().RepaintCount(), rysunki + 1);
    ASSERT_EQ(Znaki().size(), 1u);
    EXPECT_EQ(Znaki().front()->whpo, &PoleA(0));

    // The double click drops all marks at once, ends the dimming and brings the second tab to the
    // front.
    Chart1DblClick();
    EXPECT_TRUE(Znaki().empty());
    EXPECT_FALSE(IsGanttBarDimmed(1, IndeksB()));
    EXPECT_EQ(StanOknaGlownego().PageControl_PN_ActivePageIndex, TStanOknaGlownego::kTabSheet2);
}

TEST_F(WykresHarmonogramu, AClickWithoutADisplayedScheduleOrWithTheRightButtonOnlyRepaints)
{
    const int rysunki = Chart().RepaintCount();
    // The false says that the button was not the left one. Nothing else is missing here, as a
    // schedule is still displayed.
    Chart1ClickSeries(Chart().Series(1), 0, false, Srodek(*whs1_, PoleA(0)));
    HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    Kliknij(*whs1_, PoleA(0));
    EXPECT_TRUE(Znaki().empty());
    // Each of the two clicks repainted once, although neither left a mark.
    EXPECT_EQ(Chart().RepaintCount(), rysunki + 2);
}

TEST_F(WykresHarmonogramu, AxisMenusListTheirItemsWithTheCurrentSettingTicked)
{
    // The count of five below is meant for a system without entries in this list, so the condition
    // is checked first.
    ASSERT_TRUE(SystemProdukcyjny() == nullptr || SystemProdukcyjny()->ListaPracownikow.empty());
    O_S->UstawieniaINI.iWybranejNazwyStanowiska_WykresGantta = 1;
    const std::vector<TPozycjaMenuOsi> lewa = MenuOsiGantta(TAxisKind::Left);
    ASSERT_EQ(lewa.size(), 5u);
    EXPECT_EQ(lewa[0].Napis, QStringLiteral("Opis wierszy - stanowiska"));
    // The first item is a heading and not a choice, hence a tag outside the range of the others.
    EXPECT_EQ(lewa[0].Tag, -1);
    // Tag 100 + n selects name n. The setting is 1, so the item with tag 101 is the one ticked.
    const int tagi[] = {100, 101, 102, 103};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lewa[static_cast<std::size_t>(i + 1)].Tag, tagi[i]);
        EXPECT_EQ(lewa[static_cast<std::size_t>(i + 1)].Zaznaczona, i == 1) << i;
    }
    EXPECT_EQ(MenuOsiGantta(TAxisKind::Right).size(), lewa.size());
    O_S->UstawieniaINI_wykresy.DateTimeFormat = true;
    const std::vector<TPozycjaMenuOsi> dol = MenuOsiGantta(TAxisKind::Bottom);
    ASSERT_EQ(dol.size(), 3u);
    EXPECT_EQ(dol[0].Napis, QStringLiteral("Oś czasu"));
    EXPECT_EQ(dol[1].Napis, QStringLiteral("Jednostki czasu"));
    // The two entries exclude each other: with dates switched on, time units lose the tick and tag
    // 301 has it.
    EXPECT_FALSE(dol[1].Zaznaczona);
    EXPECT_EQ(dol[2].Tag, 301);
    EXPECT_TRUE(dol[2].Zaznaczona);
}

TEST_F(WykresHarmonogramu, NameItemRelabelsTheRowsAndDatesGoThroughTheOpenOptionsWindow)
{
    // The new name differs from the workstation's id, so the label shows which of the two the menu
    // item has selected.
    ws_[0]->Nazwa = QStringLiteral("Tokarka");
    ListaKopii(1);
    Okno<TStanForm_k3>()->ComboBox_Warianty.SetItemIndex(1);
    MenuOsiGanttaClick(101);
    EXPECT_EQ(O_S->UstawieniaINI.iWybranejNazwyStanowiska_WykresGantta, 1);
    // The displayed schedule was wh_ until now; the click takes the one chosen in the combo box
    // instead.
    EXPECT_EQ(HistoriaRS()->WyswietlanyHarmonogram, HistoriaRS()->BiezacaListaHarmonogramow().front().get());
    EXPECT_EQ(Chart().Series(0).Value(0).Label, QStringLiteral("Tokarka"));
    MenuOsiGanttaClick(100);
    EXPECT_EQ(Chart().Series(0).Value(0).Label, ws_[0]->Id);

    // The options window takes the change and draws itself.
    bool poprosil = false;
    // Stores the requested value and returns it, so the test sees that the click asked for dates
    // and did not just call the hook.
    HakDatyWOknieOpcji() = [&poprosil](bool daty) { return poprosil = daty; };
    OtworzOkno<TStanForm_Opcje>();
    const int rysunki = Chart().RepaintCount();
    MenuOsiGanttaClick(301);
    EXPECT_TRUE(poprosil);
    // While the options window is open the handler only passes the request on. It must not change
    // the setting or draw by itself, or the work would be done twice.
    EXPECT_FALSE(O_S->UstawieniaINI_wykresy.DateTimeFormat);
    EXPECT_EQ(Chart().RepaintCount(), rysunki);
    ZamknijOkno<TStanForm_Opcje>();
    // Without it the chart is drawn again with dates.
    MenuOsiGanttaClick(301);
    EXPECT_TRUE(O_S->UstawieniaINI_wykresy.DateTimeFormat);
    EXPECT_TRUE(Chart().BottomAxis().DateTime);
}

TEST(FormatAxisNumber, GroupsTheIntegerDigitsAndReadsLabelsBack)
{
    struct Przypadek {
        const char* tekst;
        const char* wynik;
    };
    // Labels are read with the Polish separators, space and comma, but written with comma and
    // point: 12 345,5 becomes 12,345.5.
    const TScopedFormatSettings polskie(PolishFormatSettings());
    const Przypadek przypadki[] = {
        {"12 345,5", "12,345.5"}, {"1234567,5", "1,234,567.5"}, {"-1234", "-1,234"}, {"999", "999"},
        {"-100", "-100"},         {"0", "0"},                   {"abc", "abc"},     {"", ""},
    };
    TChart chart;
    for (const Przypadek& p : przypadki) {
        QString t = QString::fromUtf8(p.tekst);
        Chart1GetAxisLabel(chart.BottomAxis(), t);
        EXPECT_EQ(t, QString::fromUtf8(p.wynik)) << p.tekst;
    }
    EXPECT_EQ(FormatAxisNumber(1234567.5), QStringLiteral("1,234,567.5"));
    EXPECT_EQ(FormatAxisNumber(-1234567), QStringLiteral("-1,234,567"));
    // Only the bottom axis.
    QString lewa = QStringLiteral("12 345,5");
    Chart1GetAxisLabel(chart.LeftAxis(), lewa);
    EXPECT_EQ(lewa, QStringLiteral("12 345,5"));
}

TEST_F(WykresHarmonogramu, ScrollingMovesTheTimeAxisAndStoresTheRange)
{
    TChartAxis& os = Chart().BottomAxis();
    // The range is 30 wide, so scrolling to 10 must move it to 10 - 40 without changing the width.
    os.SetMinMax(0, 30);
    ScrollBar1Scroll(10);
    EXPECT_DOUBLE_EQ(os.Minimum(), 10);
    EXPECT_DOUBLE_EQ(os.Maximum(), 40);
    EXPECT_DOUBLE_EQ(GanttStoredRange().Minimum, 10);
    EXPECT_DOUBLE_EQ(GanttStoredRange().Maximum, 40);
    const TUstawieniaPaska& pasek = Okno<TStanForm_k3>()->ScrollBar1.Value();
    // The page follows the visible width of 30, and a large step is four fifths of it, 24, so that
    // neighbouring pages overlap.
    EXPECT_EQ(pasek.PageSize, 30);
    EXPECT_EQ(pasek.LargeChange, 24);

    // With a fixed view a redraw keeps the scrolled range.
    O_S->UstawieniaINI_wykresy.FixView = true;
    RysujGantta(&wh_, false);
    EXPECT_DOUBLE_EQ(os.Minimum(), 10);
    EXPECT_DOUBLE_EQ(os.Maximum(), 40);
}

TEST_F(WykresHarmonogramu, ScrollingADateAxisCountsUnitsFromTimeZero)
{
    O_S->UstawieniaINI_wykresy.DateTimeFormat = true;
    RysujGantta(&wh_, true);
    TChartAxis& os = Chart().BottomAxis();
    // On a date axis the limits are date values, while the scroll position and the stored range
    // count time units from this moment.
    const double zero = O_S->CzasZero().Value();
    os.SetMinMax(zero, O_S->IncJednostkeCzasu(O_S->CzasZero(), 20).Value());
    ScrollBar1Scroll(5);
    // Position 5 is stored as it is. The end, 5 + 20 = 25, has been through the date conversion,
    // hence the tolerance.
    EXPECT_DOUBLE_EQ(GanttStoredRange().Minimum, 5);
    EXPECT_NEAR(GanttStoredRange().Maximum, 25, 1e-6);
    EXPECT_NEAR(os.Minimum(), O_S->IncJednostkeCzasu(O_S->CzasZero(), 5).Value(), 1e-9);
    EXPECT_NEAR(os.Maximum() - os.Minimum(), O_S->IncJednostkeCzasu(O_S->CzasZero(), 20).Value() - zero, 1e-9);
}

// The scroll bar follows the time axis where the axis changes; a paint
// leaves it alone.
TEST_F(WykresHarmonogramu, ThePositionFollowsTheAxisAndAZeroHorizonGivesZero)
{
    TStanForm_k3& okno = *Okno<TStanForm_k3>();
    TUstawieniaPaska pasek = okno.ScrollBar1.Value();
    pasek.Max = 100;
    // A position that does not match the axis, so an unwanted update during painting would be
    // noticed.
    pasek.Position = 50;
    okno.ScrollBar1.Set(pasek);
    TRecordingCanvas nic;
    Chart().BottomAxis().SetMinMax(7.4, 20);
    Chart1AfterDraw(nic);
    EXPECT_EQ(okno.ScrollBar1.Value().Position, 50);
    PasekZaOsiaCzasu(wh_);
    // Without dates the position is the axis minimum as a whole number: 7.4 gives 7.
    EXPECT_EQ(okno.ScrollBar1.Value().Position, 7);

    O_S->UstawieniaINI_wykresy.DateTimeFormat = true;
    // With dates the position is worked out as a share of the schedule's end, so an end of 0 would
    // mean dividing by zero; the expected result is 0.
    wh_.ObowiazujeDo = 0;
    RysujGantta(&wh_, true);
    Chart().BottomAxis().SetMinMax(O_S->IncJednostkeCzasu(O_S->CzasZero(), 8).Value(),
                                   O_S->IncJednostkeCzasu(O_S->CzasZero(), 20).Value());
    PasekZaOsiaCzasu(wh_);
    EXPECT_EQ(okno.ScrollBar1.Value().Position, 0);
    wh_.ObowiazujeDo = 40;
    pasek = okno.ScrollBar1.Value();
    pasek.Max = 80;
    okno.ScrollBar1.Set(pasek);
    PasekZaOsiaCzasu(wh_);
    // The axis still starts at unit 8. Of an end of 40 that is one fifth, and one fifth of the
    // bar's maximum of 80 is 16.
    EXPECT_EQ(okno.ScrollBar1.Value().Position, 16);
}

// The expected widths fit a division: 201 / 1.005 = 200 going in and 199 / 0.995 = 200 going out.
// The two steps do not quite cancel: a width of 200 taken in and out again ends near 200.005.
TEST_F(WykresHarmonogramu, TheWheelZoomsByHalfAPercent)
{
    TChartAxis& os = Chart().BottomAxis();
    os.SetMinMax(0, 201);
    Chart1MouseWheel(true);
    EXPECT_NEAR(os.Maximum() - os.Minimum(), 200, 1e-9);
    os.SetMinMax(0, 199);
    Chart1MouseWheel(false);
    EXPECT_NEAR(os.Maximum() - os.Minimum(), 200, 1e-9);
}

} // namespace
