// The Gantt chart bookkeeping over the schedule window's chart: bar tables,
// palette, bar heights and labels, highlighting of the selected orders and
// the set-up of the axes.
#include <gtest/gtest.h>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanformganttprac.h"
#include "schedule/thistoriars.h"
#include "support/ganttfixture.h"
#include "support/harmonogramrecznyfixture.h"

namespace {

using zorv::test::GanttChartTest;
using zorv::test::HarmonogramRecznyTest;

// Opens the schedule window's state and gives its chart 600 by 400 pixels. The height matters to
// the tests that compare pixels: bar heights are worked out from it.
class GanttSeries : public GanttChartTest {
protected:
    void SetUp() override
    {
        GanttChartTest::SetUp();
        okno_ = &OtworzOkno<TStanForm_k3>();
        Chart().SetClientSize(QSize(600, 400));
    }
    TChart& Chart() const { return okno_->Chart1; }
    TChartSeries& Series(int k) const { return Chart().Series(k); }
    Ustawienia_INI_wykresy& Wykresy() const { return O_S->UstawieniaINI_wykresy; }

    TStanForm_k3* okno_ = nullptr;
};

TEST_F(GanttSeries, TheScheduleChartHasItsFiveSeriesInOrder)
{
    const char* const names[] = {"Series1", "Series2", "Series3", "Series4", "Series5"};
    ASSERT_EQ(Chart().SeriesCount(), 5);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Series(k).Name(), QString::fromLatin1(names[k]));
        EXPECT_EQ(GanttSeriesIndex(Chart().SeriesByName(QString::fromLatin1(names[k]))), k);
    }
    EXPECT_EQ(Series(0).VertAxis, TAxisKind::Left);
    EXPECT_EQ(Series(4).VertAxis, TAxisKind::Right);
    TChart other;
    // A series of another chart gets -1 although its name matches, so the index depends on
    // belonging to the schedule chart and not on the name alone.
    EXPECT_EQ(GanttSeriesIndex(&other.AddSeries(TSeriesKind::Gantt, QStringLiteral("Series2"))), -1);
    ZamknijOkno<TStanForm_k3>();
    EXPECT_EQ(GanttChart(), nullptr);
    EXPECT_EQ(GanttSeriesIndex(nullptr), -1);
}

TEST_F(GanttSeries, TablesGrowGeometricallyWithTheirDefaults)
{
    // The references are taken once and read after each change, so the checks below see the tables
    // as they grow.
    const auto& sizes = GanttBarSizes()[1];
    const auto& orders = GanttBarOrders()[1];
    const auto& colours = GanttBarColours()[1];
    // The first write to an empty table makes 256 entries even for index 10, and the entries not
    // written hold a height of 0.
    SetGanttBarSize(1, 10, 0.5);
    ASSERT_EQ(sizes.size(), 256u);
    EXPECT_EQ(sizes[10], 0.5);
    EXPECT_EQ(sizes[9], 0.0);
    EXPECT_EQ(sizes[255], 0.0);
    // A made-up address: the tables store and compare order pointers, so this one must not be
    // dereferenced.
    auto* order = reinterpret_cast<THZlecenie*>(0x10);
    SetGanttBarOrderColour(1, 10, order, clRed);
    ASSERT_EQ(orders.size(), 256u);
    ASSERT_EQ(colours.size(), 256u);
    EXPECT_EQ(orders[10], order);
    EXPECT_EQ(orders[11], nullptr);
    EXPECT_EQ(colours[10], clRed);
    EXPECT_EQ(colours[0], 0x1FFFFFFFu);

    // A table that is too short grows to twice its length or to index + 1, whichever is larger.
    // From 256, index 300 gives 512; from 512, index 1500 gives 1501 because 1024 would not reach
    // it.
    const struct {
        int index;
        std::size_t length;
    } growth[] = {
        {255, 256},  // fits
        {300, 512},  // twice the length
        {1500, 1501}, // the index itself
    };
    for (const auto& g : growth) {
        SetGanttBarSize(1, g.index, 1);
        EXPECT_EQ(sizes.size(), g.length) << g.index;
        EXPECT_EQ(sizes[static_cast<std::size_t>(g.index)], 1.0);
    }
    EXPECT_EQ(sizes[10], 0.5) << "entries survive growth";

    // Ignored: a negative bar, a series outside 0-4.
    SetGanttBarSize(1, -1, 9);
    SetGanttBarSize(5, 3, 9);
    SetGanttBarSize(-1, 3, 9);
    SetGanttBarOrderColour(1, -4, order, clBlue);
    SetGanttBarOrderColour(5, 4, order, clBlue);
    EXPECT_EQ(sizes.size(), 1501u);
    EXPECT_EQ(orders.size(), 256u);
    // The ignored calls must not land in a neighbouring series either, so the tables of the other
    // four are still empty.
    for (int k : {0, 2, 3, 4})
        EXPECT_TRUE(GanttBarSizes()[k].empty() && GanttBarOrders()[k].empty()) << k;
    // The order and colour tables grow together.
    SetGanttBarOrderColour(3, 700, order, clBlue);
    // Index 700 is past the first length of 256, so the new tables get exactly 701 entries, both
    // of them in one call.
    EXPECT_EQ(GanttBarOrders()[3].size(), 701u);
    EXPECT_EQ(GanttBarColours()[3].size(), 701u);
}

TEST_F(GanttSeries, ClearingEmptiesTablesAndSeriesAndPreparesThem)
{
    Series(1).AddGantt(1, 2, 1);
    Series(0).AddGantt(0, 0, 1, QStringLiteral("M1"));
    SetGanttBarSize(1, 0, 0.4);
    SetGanttBarOrderColour(3, 0, nullptr, clRed);
    // The palette is filled while the chart is cleared, so the setting has to be changed before
    // the call to have an effect.
    Wykresy().KoloryPol = false;
    ClearGanttChart();
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Series(k).Count(), 0) << k;
        EXPECT_TRUE(GanttBarSizes()[k].empty());
        EXPECT_TRUE(GanttBarColours()[k].empty());
        EXPECT_FALSE(Series(k).XValuesOrdered());
        EXPECT_FALSE(Series(k).XValuesDateTime);
        // Series 1, 3 and 4 hold bars and get the handlers that size them and filter their labels.
        // Series 0 with the row labels and series 2 stay without.
        EXPECT_EQ(static_cast<bool>(Series(k).OnGetPointerStyle), k == 1 || k == 3 || k == 4) << k;
        EXPECT_EQ(static_cast<bool>(Series(k).OnGetMarkText), k == 1 || k == 3 || k == 4) << k;
    }
    EXPECT_FALSE(Chart().LeftAxis().Automatic());
    EXPECT_FALSE(Chart().RightAxis().Automatic());
    for (TColor c : GanttPalette())
        EXPECT_EQ(c, clWhite);

    Wykresy().KoloryPol = true;
    Wykresy().DateTimeFormat = true;
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 1});
    ClearGanttChart();
    EXPECT_EQ(GanttPalette()[0], clBlue);
    EXPECT_EQ(GanttPalette()[2], clMaroon);
    // The palette has entries that repeat, such as blue at 0 and 12. It is counted from 0, so
    // entry 13 is what a chart file calls colour 14.
    EXPECT_EQ(GanttPalette()[12], clBlue);
    EXPECT_EQ(GanttPalette()[13], clFuchsia);
    EXPECT_TRUE(Series(2).XValuesDateTime);
    EXPECT_EQ(Chart().BottomAxis().DateTimeFormat, QStringLiteral("dd.mm.yy hh:mm:ss"));
    EXPECT_TRUE(Chart().BottomAxis().LabelsMultiLine);
    EXPECT_EQ(Chart().MarginBottom, 20);
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kDzien, 1});
    // After a change of unit this call alone renews the format, without clearing the chart. A day
    // needs just the date on one line, so the bottom margin shrinks from 20 to 4; minutes need the
    // time as well and a second line.
    SetTimeAxisDateFormat(Chart());
    EXPECT_EQ(Chart().BottomAxis().DateTimeFormat, QStringLiteral("dd.mm.yyyy"));
    EXPECT_FALSE(Chart().BottomAxis().LabelsMultiLine);
    EXPECT_EQ(Chart().MarginBottom, 4);
}

TEST_F(GanttSeries, LightenColourGoesThreeQuartersToWhiteHalvesToEven)
{
    // Each channel c becomes 191.25 + c/4, rounded to the nearest whole number. So 100 gives
    // 216.25 and then 216, while 255 stays 255, which is why white does not change.
    const struct {
        TColor in;
        TColor out;
    } cases[] = {
        {0x000000, 0xBFBFBF},           // 191.25
        {RGBToColor(5, 0, 255), RGBToColor(192, 191, 255)}, // 192.5 to the even 192
        {RGBToColor(1, 2, 3), RGBToColor(192, 192, 192)},   // 192.5, 191.75, 192
        {RGBToColor(7, 100, 254), RGBToColor(193, 216, 255)}, // 193, 216.25, 254.75
        {clWhite, clWhite},
        {clWindow, clWhite}, // a system colour is resolved first
    };
    for (const auto& c : cases)
        EXPECT_EQ(LightenColour(c.in), c.out) << std::hex << c.in;
}

TEST_F(GanttSeries, BarHeightsCountRowsBelowOneAsOne)
{
    const struct {
        int height;
        int rows;
        int bar;
    } cases[] = {{400, 2, 50}, {400, 3, 34}, {400, 0, 100}, {401, 0, 101}, {400, -3, 100}, {10, 4, 1}};
    // The height is the chart height divided by four times the rows, rounded up, with the rows
    // taken as at least 1. So 400 and 3 rows give 400/12 = 33.3 and then 34, and 401 with 0 rows
    // gives 101.
    for (const auto& c : cases) {
        Chart().SetClientSize(QSize(300, c.height));
        EXPECT_EQ(GanttBarHeight(Chart(), c.rows), c.bar) << c.height << " " << c.rows;
        // The call also stores its result in the settings, where the axis test further down reads
        // it.
        EXPECT_EQ(Wykresy().WysokoscBara, c.bar);
    }
}

TEST_F(GanttSeries, HalfHeightsFollowTheRecordedSizeOrTheDefaults)
{
    ClearGanttChart();
    SetupGanttAxes(false, 4, 0, 100);
    // Heights are recorded in rows, and the right axis turns them into pixels.
    const double rowPixels = Chart().RightAxis().CalcSizeValue(1);
    ASSERT_GT(rowPixels, 50);
    // The full height is rounded to whole pixels before it is halved, and the order matters. At 90
    // pixels a row, 0.56 gives 50.4, then 50, then 25.
    auto half = [&](double rows) { return static_cast<int>(std::lround(rows * rowPixels)) / 2; };
    Series(1).AddGantt(0, 10, 1);
    Series(3).AddGantt(0, 10, 1);
    Series(3).AddGantt(0, 10, 2);
    // Without a recorded size a bar of series 1 takes 0.56 of a row and one of series 3 half of
    // that, 0.28.
    EXPECT_EQ(GanttBarHalfHeight(Series(1), 0), half(0.56));
    EXPECT_EQ(GanttBarHalfHeight(Series(3), 0), half(0.28));
    SetGanttBarSize(3, 1, 0.8);
    EXPECT_EQ(GanttBarHalfHeight(Series(3), 1), half(0.8));
    EXPECT_EQ(GanttBarHalfHeight(Series(3), 7), half(0.28)) << "outside the table";
    SetGanttBarSize(3, 1, 0.0001);
    EXPECT_EQ(GanttBarHalfHeight(Series(3), 1), 1) << "at least one pixel";
    // The pointer-style event sizes each bar before it is painted.
    SetGanttBarSize(3, 1, 0.8);
    SeriesGetPointerStyle(Series(3), 1);
    EXPECT_EQ(Series(3).PointerVertSize, half(0.8));
    // Bar 0 has its own default height although the event last ran for bar 1, so the rectangle
    // does not reuse the size left behind in the series.
    EXPECT_EQ(Chart().ValueRect(Series(3), 0).height(), 2 * half(0.28));
}

TEST_F(GanttSeries, MarksAreHiddenWhenTheyDoNotFitOrTheBarIsDimmed)
{
    ClearGanttChart();
    SetupGanttAxes(false, 4, 0, 100);
    // A label is shown when the bar is at least as high as its lines together, so three lines need
    // three font heights.
    const int font = TChart::FontHeight(Series(1).Marks.FontSize);
    // Bar 0 is just under three font heights high, bar 1 just over.
    const double rowPixels = Chart().RightAxis().CalcSizeValue(1);
    Series(1).AddGantt(0, 10, 1);
    Series(1).AddGantt(0, 10, 2);
    // Dividing by the pixels of a row turns the wanted height into the unit of the table. The
    // margin of 2 pixels outlasts the halving, which can lose one pixel of an odd height; the two
    // assertions below confirm it.
    SetGanttBarSize(1, 0, (3 * font - 2) / rowPixels);
    SetGanttBarSize(1, 1, (3 * font + 2) / rowPixels);
    ASSERT_LT(2 * GanttBarHalfHeight(Series(1), 0), 3 * font);
    ASSERT_GE(2 * GanttBarHalfHeight(Series(1), 1), 3 * font);
    const QString threeLines = QStringLiteral("a\nb\nc");
    const struct {
        int bar;
        QString label;
        QString shown;
    } cases[] = {
        {0, threeLines, QString()},
        {1, threeLines, threeLines},
        {0, QStringLiteral("one"), QStringLiteral("one")},
        {0, QString(), QString()},
    };
    for (const auto& c : cases) {
        // The handler changes the text in place and empties it to hide the label, so it gets a
        // copy and the table keeps the original.
        QString label = c.label;
        SeriesGetMarkText(Series(1), c.bar, label);
        EXPECT_EQ(label, c.shown) << c.bar << " " << c.label.toStdString();
    }
    // A bar of an order outside the selection shows no label.
    auto* a = reinterpret_cast<THZlecenie*>(0x10);
    auto* b = reinterpret_cast<THZlecenie*>(0x20);
    SetGanttBarOrderColour(1, 1, a, clRed);
    // Bar 1 belongs to a while b alone is selected, so the bar is dimmed and loses its label
    // although it is high enough. Once a is selected too, the label comes back.
    SelectedGanttOrders().push_back(b);
    QString label = QStringLiteral("x");
    SeriesGetMarkText(Series(1), 1, label);
    EXPECT_TRUE(label.isEmpty());
    SelectedGanttOrders().push_back(a);
    label = QStringLiteral("x");
    SeriesGetMarkText(Series(1), 1, label);
    EXPECT_EQ(label, QStringLiteral("x"));
}

TEST_F(GanttSeries, TheBarUnderAPixelOnlyOnBarSeries)
{
    ClearGanttChart();
    SetupGanttAxes(false, 2, 0, 100);
    // The two bars share row 1 and overlap from 30 to 40, so a point at 35 lies in both.
    Series(1).AddGantt(10, 40, 1);
    Series(1).AddGantt(30, 60, 1);
    Series(0).AddGantt(0, 100, 1);
    const TChartAxis& x = Chart().BottomAxis();
    const TChartAxis& y = Chart().RightAxis();
    const int row = y.CalcPosValue(1);
    const int half = GanttBarHalfHeight(Series(1), 0);
    const struct {
        int series;
        QPoint at;
        // The -7 is the caller's own answer for "no bar", passed as the last argument and returned
        // unchanged. Series 0 does have a bar under the point tested, but it holds row labels and
        // so gives -7 as well.
        int expected;
    } cases[] = {
        {1, {x.CalcPosValue(20), row}, 0},
        {1, {x.CalcPosValue(35), row}, 1},           // overlap: the last
        {1, {x.CalcPosValue(35), row - half}, 1},    // the edge counts
        {1, {x.CalcPosValue(35), row - half - 1}, -7},
        {1, {x.CalcPosValue(70), row}, -7},
        {0, {x.CalcPosValue(20), row}, -7},          // row labels never
        {2, {x.CalcPosValue(20), row}, -7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GanttBarAt(Series(c.series), c.at.x(), c.at.y(), -7), c.expected)
            << c.series << " " << c.at.x() << "," << c.at.y();
}

TEST_F(GanttSeries, UnitAxesRunFromTheStartToTheHorizon)
{
    ClearGanttChart();
    SetupGanttAxes(false, 3, 0, 200);
    EXPECT_EQ(Chart().BottomAxis().Minimum(), 0);
    EXPECT_EQ(Chart().BottomAxis().Maximum(), 200);
    EXPECT_EQ(Chart().BottomAxis().Increment, 1);
    EXPECT_EQ(Chart().LeftAxis().Minimum(), 0.5);
    EXPECT_EQ(Chart().LeftAxis().Maximum(), 3.5);
    EXPECT_EQ(Chart().RightAxis().Minimum(), 0.5);
    EXPECT_EQ(Chart().RightAxis().Maximum(), 3.5);
    EXPECT_TRUE(Chart().LeftAxis().Inverted());
    const int bar = Wykresy().WysokoscBara;
    // This is 400/12 rounded up in whole numbers, 411/12 = 34, the same as the bar height for
    // three rows. Series 4 and 3 get half of it, 17, and series 3 at least 1.
    EXPECT_EQ(bar, (400 + 11) / 12);
    EXPECT_EQ(Series(1).PointerVertSize, bar);
    EXPECT_EQ(Series(4).PointerVertSize, bar / 2);
    EXPECT_EQ(Series(3).PointerVertSize, std::max(bar / 2, 1));
    EXPECT_FALSE(Series(0).Marks.Visible);
    const TUstawieniaPaska pasek = okno_->ScrollBar1.Value();
    EXPECT_TRUE(pasek.Visible);
    // The scroll bar runs to the horizon and starts at its far end, 200, when the view is not
    // fixed.
    EXPECT_EQ(pasek.Max, 200);
    EXPECT_EQ(pasek.Position, 200);
    EXPECT_EQ(pasek.PageSize, 1);
    EXPECT_EQ(pasek.SmallChange, 1);
    EXPECT_EQ(pasek.LargeChange, 1);

    // Not from zero: the axis starts at the schedule's start.
    SetupGanttAxes(false, 3, 40, 200);
    EXPECT_EQ(Chart().BottomAxis().Minimum(), 40);
    EXPECT_EQ(Chart().BottomAxis().Maximum(), 200);
    SetupGanttAxes(false, 3, 300, 200);
    // A start after the horizon pulls the end up to 300 as well, so the axis minimum does not pass
    // its maximum.
    EXPECT_EQ(Chart().BottomAxis().Minimum(), 300);
    EXPECT_EQ(Chart().BottomAxis().Maximum(), 300);
    Wykresy().OdZera = true;
    SetupGanttAxes(false, 3, 40, 200);
    EXPECT_EQ(Chart().BottomAxis().Minimum(), 0);

    // A horizon of 0 hides the scroll bar.
    SetupGanttAxes(false, 3, 0, 0);
    EXPECT_FALSE(okno_->ScrollBar1.Value().Visible);
    EXPECT_EQ(okno_->ScrollBar1.Value().Position, 0);
    EXPECT_EQ(okno_->ScrollBar1.Value().Max, 0);

    // A fixed view keeps the stored range, moved by the start.
    Wykresy().FixView = true;
    // OdZera is still on from above, yet the axis starts at 15: a fixed view goes before it. The
    // start of 5 is added to both ends, so 10 to 30 becomes 15 to 35.
    GanttStoredRange() = {10, 30};
    SetupGanttAxes(false, 3, 5, 200);
    EXPECT_EQ(Chart().BottomAxis().Minimum(), 15);
    EXPECT_EQ(Chart().BottomAxis().Maximum(), 35);
}

TEST_F(GanttSeries, DateAxesAfterUnitAxesKeepTheViewInUnits)
{
    // With a unit of one hour and dates counted in days, a unit is 1/24 of an axis step, and the
    // horizon of 48 lies two days after time zero.
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kGodzina, 1});
    const TDateTime zero = EncodeDateTime(2024, 3, 1, 0, 0, 0, 0);
    O_S->SetCzasZero(zero);
    ClearGanttChart();
    SetupGanttAxes(false, 2, 0, 48);
    EXPECT_FALSE(GanttLastDateTimeMode());
    SetupGanttAxes(true, 2, 0, 48);
    // The mode of the last set-up is remembered because a fixed view is read back from the axis,
    // whose numbers are dates or units depending on that mode.
    EXPECT_TRUE(GanttLastDateTimeMode());
    EXPECT_DOUBLE_EQ(Chart().BottomAxis().Minimum(), zero.Value());
    EXPECT_DOUBLE_EQ(Chart().BottomAxis().Maximum(), zero.Value() + 2);
    EXPECT_TRUE(Chart().BottomAxis().DateTime);
    EXPECT_EQ(Chart().BottomAxis().Increment, 0);
    EXPECT_EQ(okno_->ScrollBar1.Value().Position, 0);
    // Not from zero on dates: the start rounded to whole units.
    SetupGanttAxes(true, 2, 5.6, 48);
    EXPECT_NEAR(Chart().BottomAxis().Minimum(), zero.Value() + 6.0 / 24, 1e-9);
    // A fixed view: the date range of the previous set-up read back as
    // whole units and shown as dates again; the scroll bar at its start.
    Wykresy().FixView = true;
    // Set after a set-up in date mode, so the next call takes these numbers as dates. In hours
    // from time zero they are 10.5 and 20.2 and come back as 10 and 20; the scroll bar then goes
    // to 10.
    Chart().BottomAxis().SetMinMax(zero.Value() + 10.5 / 24, zero.Value() + 20.2 / 24);
    Wykresy().OdZera = true;
    SetupGanttAxes(true, 2, 0, 48);
    EXPECT_NEAR(Chart().BottomAxis().Minimum(), zero.Value() + 10.0 / 24, 1e-9);
    EXPECT_NEAR(Chart().BottomAxis().Maximum(), zero.Value() + 20.0 / 24, 1e-9);
    EXPECT_EQ(okno_->ScrollBar1.Value().Position, 10);
    // And from dates back to units.
    SetupGanttAxes(false, 2, 0, 48);
    EXPECT_FALSE(GanttLastDateTimeMode());
}

TEST_F(GanttSeries, PanningTheTimeAxesThereAndBack)
{
    ClearGanttChart();
    SetupGanttAxes(false, 2, 0, 100);
    // The argument is a percentage of the visible span. On 0 to 100 this equals units, but on the
    // row axis below, 50 moves the start from 0.5 by half of the span of 2, to 1.5. The span stays
    // the same, so equal steps back cancel the earlier ones.
    PanGanttTimeAxes(10);
    EXPECT_DOUBLE_EQ(Chart().BottomAxis().Minimum(), 10);
    PanGanttTimeAxes(10);
    PanGanttTimeAxes(-10);
    PanGanttTimeAxes(-10);
    EXPECT_DOUBLE_EQ(Chart().BottomAxis().Minimum(), 0);
    EXPECT_DOUBLE_EQ(Chart().BottomAxis().Maximum(), 100);
    PanAxis(Chart().LeftAxis(), 50);
    EXPECT_DOUBLE_EQ(Chart().LeftAxis().Minimum(), 1.5);
}

TEST_F(GanttSeries, ResourceChartAxesHaveAtLeastTwoRows)
{
    SetupResourceGanttAxes(1, false, 50); // closed window: nothing
    auto& prac = OtworzOkno<TStanFormGanttPrac>();
    prac.Series1.AddGantt(1, 2, 1);
    SetupResourceGanttAxes(1, false, 50);
    EXPECT_EQ(prac.ChartPrac.LeftAxis().Minimum(), 0.5);
    // One row is counted as two, which gives 2.5 rather than 1.5.
    EXPECT_EQ(prac.ChartPrac.LeftAxis().Maximum(), 2.5);
    EXPECT_EQ(prac.ChartPrac.RightAxis().Maximum(), 2.5);
    EXPECT_EQ(prac.ChartPrac.BottomAxis().Maximum(), 50);
    SetupResourceGanttAxes(5, true, 24);
    // Five rows were asked for, but a set-up with dates changes the time axis alone, so the row
    // axis keeps the 2.5 of the call before.
    EXPECT_EQ(prac.ChartPrac.LeftAxis().Maximum(), 2.5) << "dates leave the rows";
    EXPECT_DOUBLE_EQ(prac.ChartPrac.BottomAxis().Minimum(), O_S->CzasZero().Value());
    Wykresy().FixView = true;
    GanttStoredRange() = {3.5, 7.2};
    SetupResourceGanttAxes(5, false, 24);
    // The stored range is used as it is, neither rounded nor moved, since this set-up takes no
    // start. Without dates the rows count again, and five of them give 5.5.
    EXPECT_EQ(prac.ChartPrac.BottomAxis().Minimum(), 3.5);
    EXPECT_EQ(prac.ChartPrac.BottomAxis().Maximum(), 7.2);
    EXPECT_EQ(prac.ChartPrac.LeftAxis().Maximum(), 5.5);
    ClearResourceGantt();
    EXPECT_EQ(prac.Series1.Count(), 0);
}

// Highlighting over a displayed schedule with selection marks.
class GanttHighlight : public HarmonogramRecznyTest {
protected:
    void SetUp() override
    {
        HarmonogramRecznyTest::SetUp();
        // Drops the tables and the selection left from earlier drawings, so that the bars added
        // below match their entries from index 0.
        ReleaseGanttChartState();
        okno_ = &OtworzOkno<TStanForm_k3>();
        HistoriaRS()->WyswietlanyHarmonogram = &wh_;
        ClearGanttChart();
        // Series 1: A, B, no order, A; series 3: B; series 4: a break of
        // B's colour; series 0: a row label.
        Bar(1, hzA_, clRed);
        Bar(1, hzB_, clGreen);
        Bar(1, nullptr, clBlue);
        Bar(1, hzA_, clNavy);
        Bar(3, hzB_, clTeal);
        Bar(4, hzB_, clGray);
        Chart().Series(0).AddGantt(0, 0, 1, QStringLiteral("M1"), clYellow);
        // A bar past the tables is left alone.
        Chart().Series(1).AddGantt(0, 1, 1, {}, clOlive);
    }
    void TearDown() override
    {
        // The history holds a bare pointer to the fixture's schedule, so it is cleared before the
        // base class tears that schedule's data down. The chart state, which keeps order
        // addresses, goes before it too.
        HistoriaRS()->WyswietlanyHarmonogram = nullptr;
        ReleaseGanttChartState();
        HarmonogramRecznyTest::TearDown();
    }
    TChart& Chart() const { return okno_->Chart1; }
    // Uses the index returned by AddGantt for the table entry, which keeps the bar and its record
    // together. The colour goes both to the bar and into the table: highlighting repaints the
    // first and restores it from the second.
    void Bar(int k, THZlecenie* order, TColor colour)
    {
        const int i = Chart().Series(k).AddGantt(0, 10, 1, {}, colour);
        SetGanttBarOrderColour(k, i, order, colour);
    }
    // Adds a selection mark with just its field set, as the highlighting takes the order from
    // there. The list owns the mark; a null field is allowed and selects nothing.
    void Mark(THPole* pole)
    {
        auto mark = std::make_unique<TWhpoWuzTermin>();
        mark->whpo = pole;
        wh_.ListaZaznaczonychNaGancie_Whut.push_back(std::move(mark));
    }
    // Returns the colours the bars have now, in bar order, which may differ from the recorded ones
    // while an order is selected.
    std::vector<TColor> Colours(int k) const
    {
        std::vector<TColor> colours;
        for (int i = 0; i < Chart().Series(k).Count(); ++i)
            colours.push_back(Chart().Series(k).ValueColour(i));
        return colours;
    }

    TStanForm_k3* okno_ = nullptr;
};

TEST_F(GanttHighlight, MarksOfOneOrderLightenTheOthersAndNoMarksRestore)
{
    Mark(&PoleA(0));
    Mark(&PoleA(1)); // the same order again
    Mark(nullptr);
    Mark(&Przerwa(*whs1_, 40, 50)); // breaks select nothing
    const int before = Chart().RepaintCount();
    HighlightSelectedOrdersOnGantt();
    EXPECT_EQ(Chart().RepaintCount(), before + 1);
    // Four marks lead to one selected order: the repeated A is taken once, and the null field and
    // the break add nothing.
    EXPECT_EQ(SelectedGanttOrders(), (std::vector<THZlecenie*>{hzA_}));
    // Only B's bar is lightened. A's two bars keep their colours, and so do the bar without an
    // order and the olive one, which has no table entry.
    EXPECT_EQ(Colours(1), (std::vector<TColor>{clRed, LightenColour(clGreen), clBlue, clNavy, clOlive}));
    EXPECT_EQ(Colours(3), (std::vector<TColor>{LightenColour(clTeal)}));
    // This bar belongs to B too, but series 4 holds breaks and keeps its colours, as do the row
    // labels of series 0.
    EXPECT_EQ(Colours(4), (std::vector<TColor>{clGray}));
    EXPECT_EQ(Colours(0), (std::vector<TColor>{clYellow}));
    EXPECT_TRUE(IsGanttBarDimmed(1, 1));
    EXPECT_FALSE(IsGanttBarDimmed(1, 0));
    EXPECT_FALSE(IsGanttBarDimmed(1, 2)) << "no order";
    EXPECT_FALSE(IsGanttBarDimmed(1, 4000)) << "outside the table";
    EXPECT_FALSE(IsGanttBarDimmed(7, 0));
    QString label = QStringLiteral("B");
    SeriesGetMarkText(Chart().Series(1), 1, label);
    EXPECT_TRUE(label.isEmpty());

    // Highlighting twice does not lighten twice.
    HighlightSelectedOrdersOnGantt();
    // The lighter colour is worked out from the recorded one, not from the one on the chart, so
    // repeated calls end with the same result.
    EXPECT_EQ(Colours(1)[1], LightenColour(clGreen));

    wh_.ListaZaznaczonychNaGancie_Whut.clear();
    HighlightSelectedOrdersOnGantt();
    // Each of the three calls repaints once, even the second, which changes no colour.
    EXPECT_EQ(Chart().RepaintCount(), before + 3);
    EXPECT_TRUE(SelectedGanttOrders().empty());
    EXPECT_EQ(Colours(1), (std::vector<TColor>{clRed, clGreen, clBlue, clNavy, clOlive}));
    EXPECT_EQ(Colours(3), (std::vector<TColor>{clTeal}));
    EXPECT_FALSE(IsGanttBarDimmed(1, 1));
}

TEST_F(GanttHighlight, WithoutADisplayedScheduleEveryBarHasItsOwnColour)
{
    Mark(&PoleA(0));
    HighlightSelectedOrdersOnGantt();
    // The mark on A is still in the schedule's list, but with no schedule displayed it is not
    // looked at, so B's bar gets its recorded green back.
    HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    HighlightSelectedOrdersOnGantt();
    EXPECT_EQ(Colours(1)[1], clGreen);
    ZamknijOkno<TStanForm_k3>();
    HighlightSelectedOrdersOnGantt(); // no window: nothing
}

} // namespace
