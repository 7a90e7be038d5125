/*
 * Checks the controls that change the look of the schedule chart and the operation labels drawn on
 * it. Most tests open the schedule window, call one of the free functions with the text a user
 * would type, and read the chart, the settings in O_S or the stored range. The label test works on
 * the options window instead, whose grid is read back into the list of active labels. The stored
 * range is shared between tests, so the tear-down clears it along with the windows.
 */
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/opcjewykresu.h"
#include "app/stanform_k3.h"
#include "app/stanform_opcje.h"
#include "platform/tchart.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

namespace {

class ChartOptions : public zorv::test::CentralObjectTest {
protected:
    void TearDown() override
    {
        ZamknijOkno<TStanForm_k3>();
        ZamknijOkno<TStanForm_Opcje>();
        GanttStoredRange() = {};
        CentralObjectTest::TearDown();
    }
    // Opens the schedule window and hands out its chart. A test that never calls this runs with
    // the window closed, which the last chart test relies on.
    TChart& Wykres() { return OtworzOkno<TStanForm_k3>().Chart1; }
};

TEST_F(ChartOptions, BarHeightsSetTheSeriesAndSetUpBarsTakeHalfAtLeastOne)
{
    TChart& chart = Wykres();
    // Each pair is the height asked for and the height expected on series 3. Halving drops the
    // remainder, so 9 gives 4, and 1 would give 0 but is raised to 1.
    for (const auto& [wysokosc, tpz] : std::vector<std::pair<int, int>>{{9, 4}, {1, 1}, {10, 5}, {200, 100}}) {
        UstawWysokoscBara(wysokosc);
        EXPECT_EQ(O_S->UstawieniaINI_wykresy.WysokoscBara, wysokosc);
        EXPECT_EQ(chart.Series(1).PointerVertSize, wysokosc);
        EXPECT_EQ(chart.Series(3).PointerVertSize, tpz) << wysokosc;
    }
    UstawWysokoscBaraPrzerwy(7);
    EXPECT_EQ(O_S->UstawieniaINI_wykresy.WysokoscBaraPrzerwy, 7);
    EXPECT_EQ(chart.Series(4).PointerVertSize, 7);
}

TEST_F(ChartOptions, FixViewStoresTheShownRangeAndTheTimeWindowShowsFromItsStart)
{
    TChart& chart = Wykres();
    chart.BottomAxis().SetMinMax(10, 50);
    // Automatic scaling is switched on after the limits are set, so that fixing the view has
    // something to switch off.
    chart.BottomAxis().SetAutomatic(true);
    UstawFixView(true);
    EXPECT_TRUE(O_S->UstawieniaINI_wykresy.FixView);
    EXPECT_FALSE(chart.BottomAxis().Automatic());
    EXPECT_EQ(GanttStoredRange().Minimum, 10);
    EXPECT_EQ(GanttStoredRange().Maximum, 50);

    // The time window starts at the stored minimum and adds the typed width: 10 + 20 = 30. It also
    // releases the fixed view.
    UstawOknoCzasowe(QStringLiteral("20"));
    EXPECT_FALSE(O_S->UstawieniaINI_wykresy.FixView);
    EXPECT_EQ(chart.BottomAxis().Minimum(), 10);
    EXPECT_EQ(chart.BottomAxis().Maximum(), 30);
    // Text that is no number falls back to a width of 100, hence 10 + 100 = 110.
    UstawOknoCzasowe(QStringLiteral("abc"));
    EXPECT_EQ(chart.BottomAxis().Maximum(), 110);
}

TEST_F(ChartOptions, FixViewOverDatesStoresTimeUnitsFromTimeZero)
{
    // With a unit of one hour and time zero at midnight on 1 January, 6:00 is stored as 6 and the
    // following midnight as 24. The tolerance absorbs the rounding of dates held as floating point
    // values.
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kGodzina, 1});
    O_S->SetCzasZero(EncodeDateTime(2020, 1, 1, 0, 0, 0, 0));
    TChart& chart = Wykres();
    chart.BottomAxis().DateTime = true;
    chart.BottomAxis().SetMinMax(EncodeDateTime(2020, 1, 1, 6, 0, 0, 0).Value(),
                                 EncodeDateTime(2020, 1, 2, 0, 0, 0, 0).Value());
    UstawFixView(true);
    EXPECT_NEAR(GanttStoredRange().Minimum, 6, 1e-6);
    EXPECT_NEAR(GanttStoredRange().Maximum, 24, 1e-6);
}

TEST_F(ChartOptions, MovingTheRangeTwiceLaterAndTwiceEarlierReturnsToTheStart)
{
    TChart& chart = Wykres();
    chart.BottomAxis().SetMinMax(0, 100);
    chart.TopAxis().SetMinMax(0, 100);
    PrzesunZakresCzasu(QStringLiteral("10"), true);
    EXPECT_EQ(chart.BottomAxis().Minimum(), 10);
    EXPECT_EQ(chart.TopAxis().Maximum(), 110);
    // Unreadable text still moves the range, by the same 10. The start therefore goes 0, 10, 20,
    // 10, 0, and two steps back are enough to undo both moves. Both axes have to move together, so
    // the top one is checked as well.
    PrzesunZakresCzasu(QStringLiteral("x"), true);
    PrzesunZakresCzasu(QStringLiteral("10"), false);
    PrzesunZakresCzasu(QStringLiteral("10"), false);
    EXPECT_NEAR(chart.BottomAxis().Minimum(), 0, 1e-9);
    EXPECT_NEAR(chart.BottomAxis().Maximum(), 100, 1e-9);
    EXPECT_NEAR(chart.TopAxis().Minimum(), 0, 1e-9);
}

TEST_F(ChartOptions, PointsPerPageTellTheOldCountThenTakeTheNew)
{
    TChart& chart = Wykres();
    // The message gives the count from before the change, here 0. Since "x" is no number, the
    // chart then takes 10.
    UstawPunktyNaStronie(QStringLiteral("x"));
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().value(0),
              QStringLiteral("form_k3.Chart1.MaxPointsPerPage = 0"));
    EXPECT_EQ(chart.MaxPointsPerPage(), 10);
    UstawPunktyNaStronie(QStringLiteral("3"));
    EXPECT_EQ(chart.MaxPointsPerPage(), 3);
}

TEST_F(ChartOptions, UnreadableNumbersShowTheConversionMessageAndChangeNothing)
{
    TChart& chart = Wykres();
    // Receives the chart and the number already converted; it must not run when the conversion
    // fails, which the unchanged size of 12 shows below.
    const auto rozmiar = [](TChart& c, int32_t n) { c.Series(1).Marks.FontSize = n; };
    NaWykresieLiczba(QStringLiteral("12"), rozmiar);
    EXPECT_EQ(chart.Series(1).Marks.FontSize, 12);
    NaWykresieLiczba(QStringLiteral("1a"), rozmiar);
    EXPECT_EQ(chart.Series(1).Marks.FontSize, 12);
    ASSERT_EQ(zorv::test::ScriptedDialogs().Texts().size(), 1);
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts()[0].contains(QStringLiteral("'1a'")));
}

TEST_F(ChartOptions, WithTheScheduleWindowClosedTheLookControlsDoNothing)
{
    // Recognisable values are put in the stored range first, so that fixing the view without a
    // chart would be noticed if it overwrote them.
    GanttStoredRange() = TGanttStoredRange{1, 2};
    UstawWysokoscBara(9);
    UstawFixView(true);
    UstawOknoCzasowe(QStringLiteral("20"));
    PrzesunZakresCzasu(QStringLiteral("10"), true);
    UstawPunktyNaStronie(QStringLiteral("3"));
    // Even unreadable text gives no message here: with no chart to change, the function neither
    // converts the text nor runs the callback.
    NaWykresieLiczba(QStringLiteral("x"), [](TChart&, int32_t) { FAIL(); });
    PoZmianieUstawieniaWykresu(TSkutekUstawienia::Odmaluj);
    PoZmianieUstawieniaWykresu(TSkutekUstawienia::Przerysuj);
    PoZmianieUstawieniaWykresu(TSkutekUstawienia::PrzerysujCalosc);
    EXPECT_EQ(O_S->UstawieniaINI_wykresy.WysokoscBara, 9) << "the setting is kept";
    EXPECT_EQ(GanttStoredRange().Minimum, 1);
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
}

// The label grid's items by row: 1 order id, 3 process id, 7 operation
// number, 9 operation code, 11 strategy.
TEST_F(ChartOptions, LabelPresetsAndReadBackBuildTheActiveListAndPattern)
{
    // The options have to exist before the window is filled from them, so the order is defaults,
    // window, data.
    O_S->UtworzDomyslneOznaczenia();
    TStanForm_Opcje& stan = OtworzOkno<TStanForm_Opcje>();
    O_S->DaneDoFormOpcje();
    // Reads the list anew at each call, because every preset and read-back rebuilds it.
    const auto aktywne = [] {
        std::vector<int32_t> nr;
        for (const TPozycjaOpisuOp* p : O_S->ListaOznaczenOperacji)
            nr.push_back(p->NrOpcji);
        return nr;
    };

    // This preset uses the operation code (9) and breaks the line after the process id, so row 3
    // carries "t" and the label text spans two lines. The other preset uses the operation number
    // (7) on one line.
    stan.DomyslneOznaczenia(true);
    EXPECT_EQ(aktywne(), (std::vector<int32_t>{1, 3, 9, 11}));
    EXPECT_EQ(stan.SG_OznaczeniaOperacjiNaGancie.Cells(5, 3), QStringLiteral("t"));
    EXPECT_EQ(stan.Label_TrescOznaczeniaOperacji.Text(),
              QStringLiteral("Treść oznaczenia:\r\n<idZl>.<idP>\r\n<kodOp>.<f/b/c/d>"));

    stan.DomyslneOznaczenia(false);
    EXPECT_EQ(aktywne(), (std::vector<int32_t>{1, 3, 7, 11}));
    EXPECT_EQ(stan.Label_TrescOznaczeniaOperacji.Text(),
              QStringLiteral("Treść oznaczenia:\r\n<idZl>.<idP>.<nrOp>.<f/b/c/d>"));

    // Only "t" ends a line, separators keep 10 characters, equal positions
    // keep list order, a non-number position is 0.
    TStringGrid& sg = stan.SG_OznaczeniaOperacjiNaGancie;
    // Row 1 moves to position 2, level with row 3, and still comes first. Row 7 gets a position
    // that is no number and so leaves the active list.
    sg.SetCells(3, 1, QStringLiteral("2"));
    sg.SetCells(5, 1, QStringLiteral("y"));
    sg.SetCells(4, 3, QStringLiteral("abcdefghijklm"));
    sg.SetCells(5, 3, QStringLiteral("T"));
    sg.SetCells(3, 7, QStringLiteral("x"));
    stan.UstawOznaczenia();
    EXPECT_EQ(aktywne(), (std::vector<int32_t>{1, 3, 11}));
    // The read-back also writes the cleaned values into the grid: the separator is cut, and the
    // rejected "y" and "x" become empty cells.
    EXPECT_EQ(sg.Cells(4, 3), QStringLiteral("abcdefghij"));
    EXPECT_EQ(sg.Cells(5, 1), QString());
    EXPECT_EQ(sg.Cells(3, 7), QString());

    stan.WyczyscOznaczenia();
    EXPECT_TRUE(aktywne().empty());
    // With no active option the label keeps its heading and line break alone.
    EXPECT_EQ(stan.Label_TrescOznaczeniaOperacji.Text(), QStringLiteral("Treść oznaczenia:\r\n"));
}

} // namespace
