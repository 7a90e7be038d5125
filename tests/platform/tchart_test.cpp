// The chart model: value-to-pixel mapping, the bar under a pixel, zoom with
// its history, pan, pages, repaint hold, labels and the after-paint hook.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/tchart.h"

namespace {

// A 400 x 200 chart with its left axis inverted over two rows and a time
// axis from 0 to 100, as a Gantt chart sets it up.
struct GanttChart {
    // chart is declared before bars because members are initialised in that order and bars binds
    // to a series that chart has to create first.
    TChart chart;
    TChartSeries& bars = chart.AddSeries(TSeriesKind::Gantt, QStringLiteral("bars"));

    GanttChart()
    {
        chart.SetClientSize(QSize(400, 200));
        chart.LeftAxis().SetInverted(true);
        // Rows 1 and 2 sit in the middle of two equal halves: 0.5 to 1.5 belongs to row 1 and 1.5
        // to 2.5 to row 2.
        chart.LeftAxis().SetMinMax(0.5, 2.5);
        chart.BottomAxis().SetMinMax(0, 100);
        // Counted from the row's centre line outwards, so 10 gives a bar 20 pixels tall.
        bars.PointerVertSize = 10;
    }
};

// Ties the mapping to the plot rectangle's edges first and then checks that a value survives the
// trip to a pixel and back within the width of one pixel.
TEST(TChart, MapsValuesToPixelsAndBackOnBothAxes)
{
    GanttChart g;
    const QRect plot = g.chart.PlotRect();
    // The tolerances below divide by these sizes, so a plot that shrank to almost nothing would
    // make them too loose to prove anything. Above 200 pixels, one pixel is worth less than 0.5 on
    // the time axis.
    ASSERT_GT(plot.width(), 200);
    ASSERT_GT(plot.height(), 100);
    const TChartAxis& x = g.chart.BottomAxis();
    const TChartAxis& y = g.chart.LeftAxis();
    EXPECT_EQ(x.CalcPosValue(0), plot.left());
    // The maximum lands on left + width, which is one pixel past QRect::right(), since right() is
    // left + width - 1.
    EXPECT_EQ(x.CalcPosValue(100), plot.left() + plot.width());
    // The F form keeps the fraction of a pixel, hence the tolerance close to zero here and exact
    // integers above.
    EXPECT_NEAR(x.CalcPosValueF(25), plot.left() + plot.width() * 0.25, 1e-9);
    // Inverted: the minimum at the top.
    EXPECT_EQ(y.CalcPosValue(0.5), plot.top());
    EXPECT_EQ(y.CalcPosValue(2.5), plot.top() + plot.height());
    EXPECT_LT(y.CalcPosValue(1), y.CalcPosValue(2));
    // y refers to this same axis, so it sees the flip at once. The axis is turned back afterwards
    // because the loops below run on the inverted one.
    g.chart.LeftAxis().SetInverted(false);
    EXPECT_EQ(y.CalcPosValue(0.5), plot.top() + plot.height());
    g.chart.LeftAxis().SetInverted(true);

    // CalcPosValue() rounds to a whole pixel, so the value read back may differ by what one pixel
    // covers, 100 / width.
    for (const double v : {0.0, 12.5, 50.0, 99.0}) {
        const int px = x.CalcPosValue(v);
        EXPECT_NEAR(x.CalcPosPoint(px), v, 100.0 / plot.width()) << v;
    }
    for (const double v : {0.5, 1.0, 1.75, 2.5})
        EXPECT_NEAR(y.CalcPosPoint(y.CalcPosValue(v)), v, 2.0 / plot.height()) << v;
    // The axis spans two units, so one unit takes half the height. A size has no direction: -1.0
    // gives the same positive length, even on an inverted axis.
    EXPECT_NEAR(y.CalcSizeValue(1.0), plot.height() / 2.0, 1e-9);
    EXPECT_NEAR(y.CalcSizeValue(-1.0), plot.height() / 2.0, 1e-9);
}

// With equal minimum and maximum there is no span to divide by. Positions then fall on the plot's
// left edge, pixels read back as the minimum, and sizes are 0.
TEST(TChart, AnAxisWithoutRangeMapsEverythingToItsStart)
{
    TChart chart;
    chart.BottomAxis().SetMinMax(5, 5);
    EXPECT_EQ(chart.BottomAxis().CalcPosValue(7), chart.PlotRect().left());
    EXPECT_EQ(chart.BottomAxis().CalcPosPoint(200), 5);
    EXPECT_EQ(chart.BottomAxis().CalcSizeValue(3), 0);
}

TEST(TChart, AutomaticAxesFollowTheShownValues)
{
    TChart chart;
    TChartSeries& s = chart.AddSeries(TSeriesKind::Gantt, QStringLiteral("s"));
    // This range is set before the axis turns automatic so that there is something to fall back on
    // once no series is shown.
    chart.BottomAxis().SetMinMax(0, 10);
    chart.BottomAxis().SetAutomatic(true);
    s.AddGantt(20, 30, 1);
    // The bar is given backwards, from 50 to 45. Both ends count towards the range, so the maximum
    // is 50, taken from the start value. The left axis takes its range from the rows 1 and 3.
    s.AddGantt(50, 45, 3);
    EXPECT_EQ(chart.BottomAxis().Minimum(), 20);
    EXPECT_EQ(chart.BottomAxis().Maximum(), 50);
    EXPECT_EQ(chart.LeftAxis().Minimum(), 1);
    EXPECT_EQ(chart.LeftAxis().Maximum(), 3);
    // Inactive series give nothing; the range set stays.
    s.Active = false;
    // Active is assigned directly, so the chart is told of the change before its ranges are read
    // again.
    chart.DataChanged();
    EXPECT_EQ(chart.BottomAxis().Minimum(), 0);
    EXPECT_EQ(chart.BottomAxis().Maximum(), 10);
}

// QPoint holds integers, so the row is stored times ten: 15 stands for 1.5, the gap between rows 1
// and 2.
struct HitCase {
    const char* name;
    QPoint pixelOf; // x: time value, y: row (in tenths)
    int expected;
};

// Clicked() looks in one given series and HitTest() in the whole chart; with a single series both
// have to name the same bar. A miss is index -1, and for HitTest() also a null series.
TEST(TChart, TheBarUnderAPixelIsTheLastDrawnOrNone)
{
    GanttChart g;
    g.bars.AddGantt(10, 40, 1);     // 0
    g.bars.AddGantt(30, 60, 1);     // 1 overlaps 0 over 30..40
    g.bars.AddGantt(70, 90, 2);     // 2
    g.bars.AddGantt(80, 85, 2);     // 3 inside 2
    // The gap case is a clear miss: the plot is over 100 pixels high for two rows, so 1.5 lies at
    // least 25 pixels from either row while a bar reaches 10.
    const HitCase cases[] = {
        {"first bar alone", {20, 10}, 0},
        {"overlap gives the later bar", {35, 10}, 1},
        {"second bar alone", {55, 10}, 1},
        {"bar inside a bar", {82, 20}, 3},
        {"outer bar beside it", {75, 20}, 2},
        {"between the rows", {35, 15}, -1},
        {"past the ends", {95, 20}, -1},
        {"before the start", {5, 10}, -1},
    };
    for (const HitCase& c : cases) {
        // Pixels are worked out from the axes instead of being written down, so the cases hold
        // whatever room the margins take from the plot.
        const QPoint px(g.chart.BottomAxis().CalcPosValue(c.pixelOf.x()),
                        g.chart.LeftAxis().CalcPosValue(c.pixelOf.y() / 10.0));
        EXPECT_EQ(g.chart.Clicked(g.bars, px), c.expected) << c.name;
        const TChartHit hit = g.chart.HitTest(px);
        EXPECT_EQ(hit.Index, c.expected) << c.name;
        EXPECT_EQ(hit.Series, c.expected < 0 ? nullptr : &g.bars) << c.name;
    }
}

// The callback runs before the rectangle is built and may change the size on the series itself, so
// a bar's height is known only after its callback has run.
TEST(TChart, ABarsRectangleFollowsThePointerSizeItsCallbackSets)
{
    GanttChart g;
    g.bars.AddGantt(10, 20, 1);
    g.bars.AddGantt(30, 40, 1);
    std::vector<int> asked;
    g.bars.OnGetPointerStyle = [&](TChartSeries& s, int i) {
        asked.push_back(i);
        // The size stays on the series after the call, so both branches set it; a callback that
        // set it for bar 0 alone would leave bar 1 with the 2 as well.
        s.PointerVertSize = i == 0 ? 2 : 10;
    };
    const int row = g.chart.LeftAxis().CalcPosValue(1);
    const QRect a = g.chart.ValueRect(g.bars, 0);
    const QRect b = g.chart.ValueRect(g.bars, 1);
    // Size 2 reaches two pixels either way from the row: top is row - 2 and the height is 4.
    EXPECT_EQ(a.height(), 4);
    EXPECT_EQ(b.height(), 20);
    EXPECT_EQ(a.top(), row - 2);
    EXPECT_EQ(b.top(), row - 10);
    EXPECT_EQ(a.left(), g.chart.BottomAxis().CalcPosValue(10));
    // right() is the last column inside a QRect, so the column of the end value belongs to the
    // bar.
    EXPECT_EQ(a.right(), g.chart.BottomAxis().CalcPosValue(20));
    // One call per rectangle asked for, in the order they were asked.
    EXPECT_EQ(asked, (std::vector<int>{0, 1}));
}

// Zooming divides the span by percent / 100 around its centre, and undo brings back stored ranges
// one step at a time.
TEST(TChart, ZoomPercentAndUndoRestoreTheRanges)
{
    GanttChart g;
    g.chart.ZoomPercent(105);
    EXPECT_TRUE(g.chart.Zoomed());
    // The span of 100 becomes 100 / 1.05 = 95.24, so the half is 47.62 and the axis shows about
    // 2.38 to 97.62.
    const double half = 50 * 100.0 / 105;
    EXPECT_DOUBLE_EQ(g.chart.BottomAxis().Minimum(), 50 - half);
    EXPECT_DOUBLE_EQ(g.chart.BottomAxis().Maximum(), 50 + half);
    EXPECT_DOUBLE_EQ(g.chart.LeftAxis().Maximum() - g.chart.LeftAxis().Minimum(), 2 * 100.0 / 105);
    // Below 100 the range widens. 95 does not cancel 105: the span ends at about 100.25, which is
    // why going back needs the history and not an opposite zoom.
    g.chart.ZoomPercent(95);
    EXPECT_DOUBLE_EQ(g.chart.BottomAxis().Maximum() - g.chart.BottomAxis().Minimum(),
                     100 * (100.0 / 105) * (100.0 / 95));
    g.chart.UndoZoom();
    EXPECT_DOUBLE_EQ(g.chart.BottomAxis().Minimum(), 50 - half);
    g.chart.UndoZoom();
    EXPECT_FALSE(g.chart.Zoomed());
    // Compared exactly, since undo has to put back the stored numbers and not recompute them.
    EXPECT_EQ(g.chart.BottomAxis().Minimum(), 0);
    EXPECT_EQ(g.chart.BottomAxis().Maximum(), 100);
    EXPECT_EQ(g.chart.LeftAxis().Minimum(), 0.5);
    EXPECT_EQ(g.chart.LeftAxis().Maximum(), 2.5);
    g.chart.UndoZoom(); // nothing left to undo
    EXPECT_EQ(g.chart.BottomAxis().Maximum(), 100);
    // Automatic ranges come back automatic.
    g.chart.BottomAxis().SetAutomatic(true);
    // Zooming needs a fixed range, so it switches the automatic mode off; the history has to
    // remember the mode along with the numbers.
    g.chart.ZoomPercent(200);
    EXPECT_FALSE(g.chart.BottomAxis().Automatic());
    g.chart.UndoZoom();
    EXPECT_TRUE(g.chart.BottomAxis().Automatic());
    // Nonsense is ignored.
    g.chart.ZoomPercent(0);
    // Zero would divide by zero and a negative percent would swap the ends. Neither may leave an
    // entry in the history, so the chart still counts as not zoomed.
    g.chart.ZoomPercent(-5);
    EXPECT_FALSE(g.chart.Zoomed());
}

// The axis outside the chosen direction keeps its range. At 200 percent the span halves around the
// centre: 0..100 becomes 25..75, and 0.5..2.5 becomes 1..2.
TEST(TChart, ZoomDirectionChoosesTheAxes)
{
    GanttChart g;
    g.chart.ZoomDirection = TZoomDirection::Horizontal;
    g.chart.ZoomPercent(200);
    EXPECT_DOUBLE_EQ(g.chart.BottomAxis().Minimum(), 25);
    EXPECT_DOUBLE_EQ(g.chart.BottomAxis().Maximum(), 75);
    EXPECT_EQ(g.chart.LeftAxis().Minimum(), 0.5);
    g.chart.UndoZoom();
    // The undo before this line matters: without it the time axis would still show 25..75 and the
    // check for 100 would fail.
    g.chart.ZoomDirection = TZoomDirection::Vertical;
    g.chart.ZoomPercent(200);
    EXPECT_EQ(g.chart.BottomAxis().Maximum(), 100);
    EXPECT_DOUBLE_EQ(g.chart.LeftAxis().Minimum(), 1);
    EXPECT_DOUBLE_EQ(g.chart.LeftAxis().Maximum(), 2);
}

// The pixel corners are turned back into axis values, so the result is exact to within a few
// pixels and not to the value.
TEST(TChart, ZoomRectTakesTheValuesUnderThePixels)
{
    GanttChart g;
    const TChartAxis& x = g.chart.BottomAxis();
    const TChartAxis& y = g.chart.LeftAxis();
    // Dragged from bottom right to top left: the same rectangle.
    const QRect r(QPoint(x.CalcPosValue(80), y.CalcPosValue(2)), QPoint(x.CalcPosValue(20), y.CalcPosValue(1)));
    // Read before ZoomRect(), because x refers to the live axis and would answer with the new
    // range afterwards.
    const double lo = x.CalcPosPoint(x.CalcPosValue(20));
    const double hi = x.CalcPosPoint(x.CalcPosValue(80));
    g.chart.ZoomRect(r);
    // With more than 200 pixels for 100 units a pixel is worth under 0.5, so 1.0 allows about two
    // pixels. On the rows a pixel is under 0.02, hence 0.05.
    EXPECT_NEAR(x.Minimum(), lo, 1.0);
    EXPECT_NEAR(x.Maximum(), hi, 1.0);
    EXPECT_NEAR(y.Minimum(), 1, 0.05);
    EXPECT_NEAR(y.Maximum(), 2, 0.05);
    // The rows run downwards on the screen, and the zoom must keep that direction while its
    // minimum stays below its maximum.
    EXPECT_TRUE(y.Inverted());
    // A rectangle without height zooms nothing while rows are zoomed too.
    g.chart.UndoZoom();
    // A QRect built from two corners includes both, so equal y values give height 1. Moving the
    // bottom up by one makes the height a true 0.
    g.chart.ZoomRect(QRect(QPoint(50, 60), QPoint(150, 60)).adjusted(0, 0, 0, -1));
    EXPECT_FALSE(g.chart.Zoomed());
    g.chart.ZoomDirection = TZoomDirection::Horizontal;
    // When the zoom is horizontal the rectangle's height plays no part, so a flat drag is enough
    // and the rows keep their range.
    g.chart.ZoomRect(QRect(QPoint(x.CalcPosValue(20), 60), QPoint(x.CalcPosValue(30), 60)));
    EXPECT_TRUE(g.chart.Zoomed());
    EXPECT_EQ(y.Minimum(), 0.5);
}

// A step is a percentage of the visible span. Panning leaves the span at 100, so a step stays 10
// in both directions and equal steps cancel out.
TEST(TChart, PanningThereAndBackReturnsToTheStart)
{
    GanttChart g;
    // The direction limits panning as well as zooming: the left axis must not move.
    g.chart.ZoomDirection = TZoomDirection::Horizontal;
    g.chart.PanPercent(10);
    EXPECT_DOUBLE_EQ(g.chart.BottomAxis().Minimum(), 10);
    EXPECT_DOUBLE_EQ(g.chart.BottomAxis().Maximum(), 110);
    g.chart.PanPercent(10);
    EXPECT_DOUBLE_EQ(g.chart.BottomAxis().Minimum(), 20);
    g.chart.PanPercent(-10);
    g.chart.PanPercent(-10);
    EXPECT_DOUBLE_EQ(g.chart.BottomAxis().Minimum(), 0);
    EXPECT_DOUBLE_EQ(g.chart.BottomAxis().Maximum(), 100);
    EXPECT_EQ(g.chart.LeftAxis().Minimum(), 0.5);
}

// Page numbers start at 1, and FirstShown() and LastShown() form a half-open range of indexes, so
// page 1 of ten points is 0 to 10 with 10 left out.
TEST(TChart, PagesShowTheirShareOfThePoints)
{
    TChart chart;
    TChartSeries& s = chart.AddSeries(TSeriesKind::Gantt, QStringLiteral("s"));
    for (int i = 0; i < 25; ++i)
        s.AddGantt(i * 10, i * 10 + 5, 1);
    EXPECT_EQ(chart.NumPages(), 1);
    chart.SetMaxPointsPerPage(10);
    // 25 points at ten to a page make two full pages and one of five.
    EXPECT_EQ(chart.NumPages(), 3);
    EXPECT_EQ(chart.FirstShown(s), 0);
    EXPECT_EQ(chart.LastShown(s), 10);
    chart.NextPage();
    EXPECT_EQ(chart.Page(), 2);
    EXPECT_EQ(chart.FirstShown(s), 10);
    EXPECT_EQ(chart.LastShown(s), 20);
    // The automatic time axis covers bars 10-19 only.
    EXPECT_EQ(chart.BottomAxis().Minimum(), 100);
    // Bar 19 is the last on the page and runs from 190 to 195, so the bars' ends count towards the
    // range as well as their starts.
    EXPECT_EQ(chart.BottomAxis().Maximum(), 195);
    // Time 122 falls in bar 12, which runs from 120 to 125. The index returned counts from the
    // start of the series, not of the page.
    const QPoint onBar12(chart.BottomAxis().CalcPosValue(122), chart.LeftAxis().CalcPosValue(1));
    EXPECT_EQ(chart.Clicked(s, onBar12), 12);
    chart.NextPage();
    chart.NextPage(); // stays on the last page
    EXPECT_EQ(chart.Page(), 3);
    EXPECT_EQ(chart.LastShown(s), 25);
    // Three steps back from page 3 are one more than there are pages before it; the last must stay
    // on page 1.
    chart.PreviousPage();
    chart.PreviousPage();
    chart.PreviousPage();
    EXPECT_EQ(chart.Page(), 1);
    // Zero turns paging off, and the series is shown to its end again.
    chart.SetMaxPointsPerPage(0);
    EXPECT_EQ(chart.LastShown(s), 25);
}

// While a hold lives, changes are noted but not painted. Its destructor paints once if something
// changed and puts back the earlier repaint state.
TEST(TChart, AHeldRepaintGivesOneRepaintForManyChanges)
{
    GanttChart g;
    int repaints = 0;
    // The callback stands in for painting: it counts how often the chart asks for it.
    g.chart.OnRepaint = [&] { ++repaints; };
    for (int i = 0; i < 5; ++i)
        g.bars.AddGantt(i, i + 1, 1, {}, clRed);
    EXPECT_EQ(repaints, 5);
    repaints = 0;
    {
        // Five colours and one axis range change inside this block, six repaints without the hold.
        TChartRepaintHold hold(g.chart);
        for (int i = 0; i < 5; ++i)
            g.bars.SetValueColour(i, clBlue);
        g.chart.BottomAxis().SetMinMax(0, 50);
        EXPECT_EQ(repaints, 0);
    }
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(g.chart.AutoRepaint());
    // Nothing changed under the hold: no repaint.
    { TChartRepaintHold hold(g.chart); }
    EXPECT_EQ(repaints, 1);
    // A hold inside a hold repaints only when the outer one ends.
    {
        TChartRepaintHold outer(g.chart);
        {
            // The inner hold ends with a change pending. It must pass that on to the outer one:
            // painting here would break the outer hold, and dropping the change would lose the
            // repaint.
            TChartRepaintHold inner(g.chart);
            g.bars.SetValueColour(0, clRed);
        }
        EXPECT_EQ(repaints, 1);
    }
    EXPECT_EQ(repaints, 2);
    // An exception leaving the hold still restores it.
    try {
        TChartRepaintHold hold(g.chart);
        g.bars.SetValueColour(0, clBlue);
        // Unwinding destroys the hold before the handler runs, so the pending change is painted
        // and automatic repaint is back on by the checks below.
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(repaints, 3);
    EXPECT_TRUE(g.chart.AutoRepaint());
}

// A bar added without a colour takes the series colour, while one added with its own keeps it.
TEST(TChart, ValueColoursFallBackToTheSeriesColour)
{
    GanttChart g;
    g.bars.SeriesColour = clGreen;
    g.bars.AddGantt(1, 2, 1);
    g.bars.AddGantt(1, 2, 1, {}, clNavy);
    EXPECT_EQ(g.bars.ValueColour(0), clGreen);
    EXPECT_EQ(g.bars.ValueColour(1), clNavy);
    // Neither index exists among the two bars. The calls must change nothing and must not throw.
    g.bars.SetValueColour(7, clRed); // outside: ignored
    g.bars.SetValueColour(-1, clRed);
    EXPECT_EQ(g.bars.ValueColour(1), clNavy);
}

// The add methods return the index where the point ended up, which in an ordered series need not
// be the end.
TEST(TChart, OrderedSeriesInsertByXAndUnorderedOnesAppend)
{
    TChart chart;
    TChartSeries& line = chart.AddSeries(TSeriesKind::Line, QStringLiteral("line"));
    EXPECT_TRUE(line.XValuesOrdered());
    EXPECT_EQ(line.AddXY(5, 1), 0);
    // X 1 goes in front of the existing 5, which moves to index 1; an index kept from an earlier
    // add is therefore no longer valid in an ordered series.
    EXPECT_EQ(line.AddXY(1, 2), 0);
    EXPECT_EQ(line.AddXY(5, 3), 2); // after the equal one
    // The order is now (1, 2), (5, 1), (5, 3), so points with equal X keep the order in which they
    // were added.
    EXPECT_EQ(line.Value(1).Y, 1);
    TChartSeries& gantt = chart.AddSeries(TSeriesKind::Gantt, QStringLiteral("g"));
    EXPECT_FALSE(gantt.XValuesOrdered());
    EXPECT_EQ(gantt.AddGantt(5, 6, 1), 0);
    // The smaller start time still goes last, so a Gantt index stays the order of adding.
    EXPECT_EQ(gantt.AddGantt(1, 2, 1), 1);
}

// The callback gets the stored label by reference and may change it. Leaving it alone, as for
// index 0, keeps the stored text.
TEST(TChart, MarkTextGoesThroughTheCallback)
{
    GanttChart g;
    g.bars.AddGantt(1, 2, 1, QStringLiteral("A1"));
    g.bars.AddGantt(1, 2, 1, QStringLiteral("B2"));
    EXPECT_EQ(g.bars.MarkText(0), QStringLiteral("A1"));
    g.bars.OnGetMarkText = [](TChartSeries&, int i, QString& label) {
        if (i == 1)
            label.clear();
    };
    EXPECT_EQ(g.bars.MarkText(0), QStringLiteral("A1"));
    // A cleared label stays empty; the stored "B2" must not come back in its place.
    EXPECT_EQ(g.bars.MarkText(1), QString());
}

// Covers the two sources of labels in turn: the points of a series, then steps of Increment, with
// thinning and date texts.
TEST(TChart, AxisLabelsComeFromASeriesOrFromTheIncrement)
{
    GanttChart g;
    TChartSeries& names = g.chart.AddSeries(TSeriesKind::Gantt, QStringLiteral("names"));
    // For labels only the row and the text of a point count, so both times are 0.
    names.AddGantt(0, 0, 1, QStringLiteral("M1"));
    names.AddGantt(0, 0, 2, QStringLiteral("M2"));
    names.AddGantt(0, 0, 7, QStringLiteral("far"));
    g.chart.LeftAxis().LabelsSource = &names;
    const auto rows = g.chart.LeftAxis().Labels();
    // Row 7 lies outside the axis range 0.5 to 2.5, so its label is left out.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Text, QStringLiteral("M1"));
    EXPECT_EQ(rows[1].Value, 2);

    TChartAxis& x = g.chart.BottomAxis();
    x.Increment = 25;
    const auto ticks = x.Labels();
    // Both ends of the range get a label: 0, 25, 50, 75 and 100.
    ASSERT_EQ(ticks.size(), 5u);
    EXPECT_EQ(ticks[1].Value, 25);
    EXPECT_EQ(ticks[4].Text, QStringLiteral("100"));
    // A decimal value takes the regional separator.
    x.SetMinMax(0, 1);
    x.Increment = 0.25;
    EXPECT_EQ(x.Labels()[1].Text, QStringLiteral("0,25"));
    // An increment too small for the axis's width is the least step: the
    // labels are thinned to a multiple of it instead of overlapping.
    x.SetMinMax(0, 250);
    x.Increment = 1;
    const auto rzadkie = x.Labels();
    ASSERT_GE(rzadkie.size(), 3u);
    EXPECT_LT(rzadkie.size(), 40u) << "400 pixels hold no 251 labels side by side";
    const double krok = rzadkie[1].Value - rzadkie[0].Value;
    EXPECT_GT(krok, 1);
    // The thinned step has to remain a whole multiple of Increment, which is 1 here, so it must be
    // a whole number.
    EXPECT_EQ(krok, std::round(krok));
    for (std::size_t i = 1; i < rzadkie.size(); ++i) {
        EXPECT_EQ(rzadkie[i].Value - rzadkie[i - 1].Value, krok);
        // Four pixels a character is a low estimate of the text's width; labels closer than that
        // would surely overlap.
        EXPECT_GT(x.CalcPosValue(rzadkie[i].Value) - x.CalcPosValue(rzadkie[i - 1].Value),
                  rzadkie[i].Text.size() * 4);
    }
    // An increment far too small for the range is not followed.
    x.SetMinMax(0, 1e9);
    // Followed literally this would make a billion labels. The bound is a ceiling on the work
    // done, not an expected count.
    x.Increment = 1;
    EXPECT_LE(x.Labels().size(), 2001u);
    // Dates, on two lines when multi-line.
    x.SetMinMax(45000, 45002);
    x.Increment = 1;
    x.DateTime = true;
    x.DateTimeFormat = QStringLiteral("dd.mm.yy hh:nn");
    EXPECT_EQ(x.Labels()[0].Text, QStringLiteral("15.03.23 00:00"));
    x.LabelsMultiLine = true;
    // The space between date and time becomes the line break.
    EXPECT_EQ(x.Labels()[0].Text, QStringLiteral("15.03.23\n00:00"));
    x.LabelsVisible = false;
    EXPECT_TRUE(x.Labels().empty());
}

// A date axis steps in whole units chosen for its width (never a tenth of
// a day, 2 h 24 min), each label on a whole multiple of its step and weeks
// on Mondays.
TEST(TChart, DateAxisStepsAreWholeUnits)
{
    GanttChart g;
    TChartAxis& x = g.chart.BottomAxis();
    x.DateTime = true;
    x.DateTimeFormat = QStringLiteral("dd.mm.yy hh:nn:ss");
    x.LabelsMultiLine = true;
    constexpr double h = 1.0 / 24;
    // Steps in seconds, from one second up to four weeks (2419200). Longer steps are accepted
    // below if they are whole weeks.
    const std::set<long long> whole{1,       2,       5,        10,       15,        30,        60,
                                    120,     300,     600,      900,      1800,      3600,      7200,
                                    14400,   28800,   86400,    172800,   604800,    1209600,   2419200};
    const struct {
        double od;
        // Start and length of the range in days. Two starts have a fraction, so the first label
        // cannot simply sit on the axis minimum.
        double dlugosc;
    } przypadki[] = {{45000.3, 2 * h}, {45000, 1}, {45000.5, 3}, {45000, 12}, {45000, 60}, {45000, 400}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.dlugosc);
        x.SetMinMax(p.od, p.od + p.dlugosc);
        const auto etykiety = x.Labels();
        ASSERT_GE(etykiety.size(), 2u);
        // Labels are fractions of a day, which binary cannot hold exactly, so differences are
        // rounded to whole seconds before they are compared.
        const long long krok = std::llround((etykiety[1].Value - etykiety[0].Value) * 86400);
        EXPECT_TRUE(whole.count(krok) > 0 || krok % 604800 == 0) << krok;
        for (std::size_t i = 1; i < etykiety.size(); ++i) {
            EXPECT_EQ(std::llround((etykiety[i].Value - etykiety[i - 1].Value) * 86400), krok);
            // On two lines the widest part has 8 characters, as in "15.03.23"; at 6 pixels each
            // that is 48 pixels.
            EXPECT_GT(x.CalcPosValue(etykiety[i].Value) - x.CalcPosValue(etykiety[i - 1].Value), 8 * 6);
        }
        for (const TAxisLabel& e : etykiety) {
            const long long sekundy = std::llround(e.Value * 86400);
            // Day 0, 1899-12-30, is a Saturday, so Mondays are the days that leave 2 when divided
            // by 7. Taking two days off first makes them divide evenly: 45005, Monday 20 March
            // 2023, gives 45003 = 7 * 6429.
            EXPECT_EQ((krok >= 604800 ? sekundy - 2 * 86400 : sekundy) % krok, 0) << e.Text.toStdString();
        }
    }
}

// The title takes its height from its lines and pushes the plot down; the axis bands lie just
// outside the plot's edges.
TEST(TChart, TheTitleAndAxisBandsAreFoundByPixel)
{
    GanttChart g;
    g.chart.Title.Text = QStringList{QStringLiteral("Plan"), QStringLiteral("week 2")};
    const QRect title = g.chart.TitleRect();
    // Two lines of text at size 10 plus 4 pixels in total, not 4 for each line.
    EXPECT_EQ(title.height(), 2 * TChart::FontHeight(10) + 4);
    EXPECT_GE(g.chart.PlotRect().top(), title.bottom());
    const QRect plot = g.chart.PlotRect();
    EXPECT_EQ(g.chart.AxisAt(QPoint(plot.center().x(), plot.bottom() + 3)), &g.chart.BottomAxis());
    EXPECT_EQ(g.chart.AxisAt(QPoint(plot.left() - 2, plot.center().y())), &g.chart.LeftAxis());
    EXPECT_EQ(g.chart.AxisAt(plot.center()), nullptr);
    g.chart.Title.Visible = false;
    // Visible is assigned directly, so the layout is marked as outdated before the rectangle is
    // asked for again. A hidden title takes no room.
    g.chart.Invalidate();
    EXPECT_TRUE(g.chart.TitleRect().isEmpty());
}

// The hook draws on a canvas that records shapes instead of painting them, so the test can read
// back what was drawn and in what order.
TEST(TChart, TheAfterPaintHookDrawsOnTheCanvasItIsGiven)
{
    GanttChart g;
    g.chart.OnAfterDraw = [&](TChartCanvas& canvas) {
        canvas.SetPen({clBlue, 3, TChartPenStyle::Solid});
        const int x = g.chart.BottomAxis().CalcPosValue(50);
        canvas.Line(x, g.chart.PlotRect().top(), x, g.chart.PlotRect().bottom());
        // A pen applies to the shapes drawn after it. The line keeps the solid pen it was drawn
        // with, and the rectangle gets the dashed one.
        canvas.SetPen({clBlack, 1, TChartPenStyle::Dash});
        canvas.Rectangle(QRect(1, 2, 3, 4));
        canvas.Ellipse(QRect(5, 6, 7, 8));
    };
    TRecordingCanvas canvas;
    // Runs the hook directly; no window or paint event is needed.
    g.chart.AfterDraw(canvas);
    ASSERT_EQ(canvas.Shapes().size(), 3u);
    const TChartShape& line = canvas.Shapes()[0];
    EXPECT_EQ(line.Kind, TChartShapeKind::Line);
    EXPECT_EQ(line.Rect.left(), g.chart.BottomAxis().CalcPosValue(50));
    EXPECT_EQ(line.Pen, (TChartPen{clBlue, 3, TChartPenStyle::Solid}));
    EXPECT_EQ(canvas.Shapes()[1].Kind, TChartShapeKind::Rectangle);
    EXPECT_EQ(canvas.Shapes()[1].Pen.Style, TChartPenStyle::Dash);
    EXPECT_EQ(canvas.Shapes()[2].Rect, QRect(5, 6, 7, 8));
}

} // namespace

namespace {

// The axis holds a plain pointer to the series it takes labels from, so removing the series has to
// clear that pointer too.
TEST(TChart, RemovingAllSeriesLeavesNoAxisTakingLabelsFromOne)
{
    GanttChart g;
    g.bars.AddGantt(10, 20, 1, QStringLiteral("Op1"));
    g.chart.LeftAxis().LabelsSource = &g.bars;
    // From here on g.bars refers to a series that is gone and must not be touched; the checks
    // below go through the chart.
    g.chart.RemoveAllSeries();
    EXPECT_EQ(g.chart.SeriesCount(), 0);
    EXPECT_EQ(g.chart.LeftAxis().LabelsSource, nullptr);
    EXPECT_EQ(g.chart.HitTest(QPoint(100, 50)).Series, nullptr);
    // Labels are numbers again and nothing points at a freed series.
    EXPECT_FALSE(g.chart.LeftAxis().Labels().empty());
}

} // namespace
