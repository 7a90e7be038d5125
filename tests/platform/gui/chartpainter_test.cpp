// Charts painted off screen and in their window, checked by pixels at the
// places the model maps values to, and written as picture files.
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "platform/gui/chartpainter.h"
#include "platform/gui/chartpictures.h"
#include "platform/gui/tchartwidget.h"
#include "platform/tchart.h"

namespace {

// Gives a colour in the form QImage::pixel returns for an opaque image, with full alpha, so the
// two can be compared directly.
QRgb Rgb(TColor c) { return ToQColor(c).rgb(); }

// Mouse events as the window system delivers them.
void Send(QWidget& widget, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    // Qt reports in buttons() what is held after the event, so a release must not list its own
    // button, while a press or a double click does.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    // sendEvent delivers at once, so the widget's callbacks have run by the time this returns and
    // the tests can check results without an event loop. It also lets the event live on the stack.
    QCoreApplication::sendEvent(&widget, &event);
}

void Press(QWidget& w, Qt::MouseButton b, QPoint at) { Send(w, QEvent::MouseButtonPress, b, at); }
void Release(QWidget& w, Qt::MouseButton b, QPoint at) { Send(w, QEvent::MouseButtonRelease, b, at); }
void Click(QWidget& w, Qt::MouseButton b, QPoint at)
{
    Press(w, b, at);
    Release(w, b, at);
}

// Three bars on two rows of a 400 x 200 chart, the row axis inverted from
// 0.5 to 2.5, time from 0 to 100, an after-paint line at time 50.
struct ThreeBars {
    TChart chart;
    // Initialised from chart, so it must stay declared after it: members are built in order of
    // declaration.
    TChartSeries& bars = chart.AddSeries(TSeriesKind::Gantt, QStringLiteral("bars"));

    ThreeBars()
    {
        chart.SetClientSize(QSize(400, 200));
        chart.LeftAxis().SetInverted(true);
        // Rows 1 and 2 each get a band one unit high, and 1.5 falls between them, where the tests
        // look for background or grid lines. Inverting the axis puts row 1 above row 2.
        chart.LeftAxis().SetMinMax(0.5, 2.5);
        chart.BottomAxis().SetMinMax(0, 100);
        bars.PointerVertSize = 12;
        bars.Marks.Visible = false;
        // Plain fills here; the outline has its own test.
        bars.PenVisible = false;
        // The arguments are start, end, row, label and colour. Bars 1 and 2 both span time 50, so
        // the after-paint line crosses them.
        bars.AddGantt(5, 30, 1, {}, clBlue);
        bars.AddGantt(40, 70, 1, {}, clGreen);
        bars.AddGantt(20, 70, 2, {}, clRed);
        // The callback holds this object's address, so the fixture must not be copied or moved.
        // Positions are worked out when it runs and so follow the axes at that moment.
        chart.OnAfterDraw = [this](TChartCanvas& canvas) {
            canvas.SetPen({clFuchsia, 1, TChartPenStyle::Solid});
            canvas.Line(X(50), chart.PlotRect().top(), X(50), chart.PlotRect().bottom());
        };
    }
    // X and Y ask the axes afresh on each call, so a pixel position kept from before a resize or
    // zoom no longer fits.
    int X(double v) const { return chart.BottomAxis().CalcPosValue(v); }
    int Y(double v) const { return chart.LeftAxis().CalcPosValue(v); }
    QPoint Centre(int i) const
    {
        // Midway between start and end on the bar's row. Bars 1 and 2 have their centres at times
        // 55 and 45, which keeps these samples off the line at 50.
        const TChartValue& v = bars.Value(i);
        return QPoint(X((v.X + v.EndX) / 2), Y(v.Y));
    }
};

int ColouredRunHeight(const QImage& image, QPoint from, QRgb colour)
{
    // Walks up and then down from the given point while the colour matches, stopping at the image
    // edges. The starting pixel is counted without being tested, so the result is at least 1 and a
    // caller should start on the colour it means to measure.
    int top = from.y();
    while (top > 0 && image.pixel(from.x(), top - 1) == colour)
        --top;
    int bottom = from.y();
    while (bottom + 1 < image.height() && image.pixel(from.x(), bottom + 1) == colour)
        ++bottom;
    return bottom - top + 1;
}

TEST(ChartPainter, BarsLandWhereTheModelMapsThem)
{
    ThreeBars t;
    // The image has the chart's own size, so positions taken from the axes can be used as pixel
    // positions in it.
    const QImage image = RenderChart(t.chart, QSize(400, 200));
    ASSERT_EQ(image.size(), QSize(400, 200));
    EXPECT_EQ(image.pixel(t.Centre(0)), Rgb(clBlue));
    EXPECT_EQ(image.pixel(t.Centre(1)), Rgb(clGreen));
    EXPECT_EQ(image.pixel(t.Centre(2)), Rgb(clRed));
    // Between the rows, and left of the first bar: the background.
    EXPECT_EQ(image.pixel(t.X(35), t.Y(1.5)), Rgb(clWhite));
    // Time 2 lies before the first bar's start at 5.
    EXPECT_EQ(image.pixel(t.X(2), t.Y(1)), Rgb(clWhite));
    // The bar's height is twice its pointer size.
    EXPECT_EQ(ColouredRunHeight(image, t.Centre(2), Rgb(clRed)), 24);
    // The after-paint line at its value, over the bars.
    EXPECT_EQ(image.pixel(t.X(50), t.Y(1.5)), Rgb(clFuchsia));
    EXPECT_EQ(image.pixel(t.X(50), t.Y(2)), Rgb(clFuchsia));
    // Two pixels beside the line the bar is still red, so the line covers a narrow strip and
    // leaves the rest of the bar alone.
    EXPECT_EQ(image.pixel(t.X(50) + 2, t.Y(2)), Rgb(clRed));
    // The model keeps its own size.
    EXPECT_EQ(t.chart.ClientSize(), QSize(400, 200));
}

TEST(ChartPainter, EachBarTakesTheHeightItsCallbackGives)
{
    ThreeBars t;
    // The callback writes to the series, not to a single bar. Bars 0 and 1 share a row and still
    // come out 4 and 20 pixels high, which works if the size is read again after the call for each
    // bar.
    t.bars.OnGetPointerStyle = [](TChartSeries& s, int i) { s.PointerVertSize = i == 0 ? 2 : 10; };
    const QImage image = RenderChart(t.chart, QSize(400, 200));
    EXPECT_EQ(ColouredRunHeight(image, t.Centre(0), Rgb(clBlue)), 4);
    EXPECT_EQ(ColouredRunHeight(image, t.Centre(1), Rgb(clGreen)), 20);
}

TEST(ChartPainter, AHiddenLabelLeavesItsBarPlain)
{
    ThreeBars t;
    t.bars.Marks.Visible = true;
    t.bars.Marks.Transparent = true;
    t.bars.Marks.FontSize = 12;
    t.bars.PointerVertSize = 16;
    for (int i = 0; i < 3; ++i)
        t.bars.SetValueColour(i, clNavy);
    // Long labels of dark text on every bar; the callback hides bar 1's.
    TChartSeries& s = t.bars;
    // Clearing drops the fixture's bars, so the indices below count the two added here.
    s.Clear();
    s.AddGantt(5, 30, 1, QStringLiteral("WWWW"), clNavy);
    s.AddGantt(40, 70, 1, QStringLiteral("WWWW"), clNavy);
    // The label arrives by reference, and emptying it is how the callback suppresses it.
    s.OnGetMarkText = [](TChartSeries&, int i, QString& label) {
        if (i == 1)
            label.clear();
    };
    const QImage image = RenderChart(t.chart, QSize(400, 200));
    // Counts pixels in the bar's rectangle that are not its fill. Column 50 is skipped because the
    // after-paint line crosses bar 1, which runs from 40 to 70, and would be counted as a label.
    auto nonBar = [&](int i) {
        const QRect r = t.chart.ValueRect(s, i);
        int count = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixel(x, y) != Rgb(clNavy) && x != t.X(50))
                    ++count;
        return count;
    };
    // Bar 0 is the control: it shows that labels are painted at all, without which the zero for
    // bar 1 would prove nothing.
    EXPECT_GT(nonBar(0), 10);
    EXPECT_EQ(nonBar(1), 0);
}

// The outline keeps a white bar apart from the white chart; without it
// the bar is gone.
TEST(ChartPainter, AnOutlinedWhiteBarShowsOnWhite)
{
    ThreeBars t;
    t.bars.SetValueColour(0, clWhite);
    t.bars.PenVisible = true;
    // QRect's right() and bottom() are the last pixels inside the rectangle, so the outline is
    // expected on the bar's own border pixels and not around them. Bar 0 ends at 30, clear of the
    // line at 50.
    const QRect r = t.chart.ValueRect(t.bars, 0);
    QImage image = RenderChart(t.chart, QSize(400, 200));
    for (const QPoint edge : {QPoint(r.left(), r.center().y()), QPoint(r.center().x(), r.top()),
                              QPoint(r.right(), r.center().y()), QPoint(r.center().x(), r.bottom())})
        EXPECT_EQ(image.pixel(edge), Rgb(clBlack)) << edge.x() << "," << edge.y();
    EXPECT_EQ(image.pixel(r.center()), Rgb(clWhite));
    // The same border pixel is sampled again without the outline, and must now match the
    // background.
    t.bars.PenVisible = false;
    image = RenderChart(t.chart, QSize(400, 200));
    EXPECT_EQ(image.pixel(r.left(), r.center().y()), Rgb(clWhite));
}

// Grid lines at the time labels and, centred, between the rows, in grey.
TEST(ChartPainter, GridLinesAtTheLabelsAndBetweenTheRows)
{
    ThreeBars t;
    // Without bars, nothing hides the grid or adds colours of its own along the sampled rows and
    // columns.
    t.bars.Clear();
    TChartAxis& x = t.chart.BottomAxis();
    // Labels fall at 0, 25, 50, 75 and 100; column 25 is sampled because the fuchsia line covers
    // 50.
    x.Increment = 25;
    x.GridVisible = true;
    x.GridStyle = TChartPenStyle::DashDotDot;
    TChartAxis& y = t.chart.LeftAxis();
    y.Increment = 1;
    y.GridVisible = true;
    // Centring moves the lines from the row values 1 and 2 to halfway between them, hence the
    // search at 1.5 and the demand for none at 1.
    y.GridCentered = true;
    const QImage image = RenderChart(t.chart, QSize(400, 200));
    const QRect plot = t.chart.PlotRect();
    const auto grey = [&](QPoint p) { return image.pixel(p) == Rgb(clGray); };
    int column = 0;
    for (int py = plot.top(); py <= plot.bottom(); ++py)
        column += grey(QPoint(t.X(25), py)) ? 1 : 0;
    // The two bounds together describe a broken line: more than a third of the column is grey, but
    // not all of it. A solid line would reach the full height.
    EXPECT_GT(column, plot.height() / 3) << "a broken line down the label 25";
    EXPECT_LT(column, plot.height()) << "broken, not solid";
    int between = 0;
    int onRow = 0;
    for (int px = plot.left(); px <= plot.right(); ++px) {
        between += grey(QPoint(px, t.Y(1.5))) ? 1 : 0;
        // The vertical lines also cross row 1 and may be grey there, so their columns are left out
        // of the count.
        const bool naLinii = px == t.X(0) || px == t.X(25) || px == t.X(50) || px == t.X(75) || px == t.X(100);
        onRow += grey(QPoint(px, t.Y(1))) && !naLinii ? 1 : 0;
    }
    EXPECT_GT(between, plot.width() / 4);
    EXPECT_EQ(onRow, 0);
}

// Labels on bars: on their white box in black, or straight on the bar in
// black on a light colour and white on a dark one; a label too long for its
// bar is cut at the bar's end and never reaches the gap beside it; one that
// cannot be cut to fit is left out.
TEST(ChartPainter, LabelsAreReadableAndStayInsideTheirBars)
{
    ThreeBars t;
    TChartSeries& s = t.bars;
    s.Clear();
    s.Marks.Visible = true;
    s.Marks.FontSize = 10;
    s.PointerVertSize = 14;
    // Each bar stands for one case: dark and wide, light and wide, too narrow for its whole label,
    // and one unit wide with no room for a usable piece of text.
    s.AddGantt(5, 45, 1, QStringLiteral("WWWW"), clNavy);
    s.AddGantt(55, 95, 1, QStringLiteral("WWWW"), clYellow);
    s.AddGantt(5, 15, 2, QStringLiteral("WWWWWWWWWWWWWWWWWWWW"), clNavy);
    s.AddGantt(20, 21, 2, QStringLiteral("WWWWWWWW"), clNavy);
    // Counts the pixels of a rectangle that satisfy the given test, so one loop serves for light
    // text, dark text and stray colours.
    const auto count = [&](const QImage& image, const QRect& r, auto&& test) {
        int n = 0;
        for (int py = r.top(); py <= r.bottom(); ++py)
            for (int px = r.left(); px <= r.right(); ++px)
                n += test(image.pixelColor(px, py)) ? 1 : 0;
        return n;
    };
    // The limits leave out both bar colours: yellow has a lightness of 127 and navy 64, so neither
    // counts as above 200 or below 60. What is counted must come from a label.
    const auto light = [](const QColor& c) { return c.lightness() > 200; };
    const auto dark = [](const QColor& c) { return c.lightness() < 60; };
    // Taking two pixels off each side keeps border pixels out of the count.
    const auto inner = [&](int i) { return t.chart.ValueRect(s, i).adjusted(2, 2, -2, -2); };

    s.Marks.Transparent = true;
    QImage image = RenderChart(t.chart, QSize(400, 200));
    EXPECT_GT(count(image, inner(0), light), 10) << "white text on navy";
    EXPECT_GT(count(image, inner(1), dark), 10) << "black text on yellow";
    const QRect narrow = t.chart.ValueRect(s, 2);
    // Runs from the first pixel after the narrow bar to two before the start of the next, so
    // neither bar's own edge is counted. Any pixel here that is not white would be label text
    // spilling over.
    const QRect gap(narrow.right() + 1, narrow.top(), t.X(20) - narrow.right() - 2, narrow.height());
    EXPECT_EQ(count(image, gap, [](const QColor& c) { return c != QColor(Qt::white); }), 0);
    // The label must leave some light pixels inside the bar, or the clear gap could just mean that
    // it was dropped.
    EXPECT_GT(count(image, narrow.adjusted(1, 1, -1, -1), light), 0) << "cut, not left out";
    const QRect tiny = t.chart.ValueRect(s, 3);
    EXPECT_EQ(count(image, tiny, [](const QColor& c) { return c != ToQColor(clNavy); }), 0) << "left out";
    // Six pixels beyond the tiny bar are checked too, since a label could be missing inside and
    // still show outside.
    EXPECT_EQ(count(image, QRect(tiny.right() + 1, tiny.top(), 6, tiny.height()),
                    [](const QColor& c) { return c != QColor(Qt::white); }),
              0);

    // The second half repeats the checks with a box behind the text. Size and axes have not
    // changed, so the rectangles worked out above still hold.
    s.Marks.Transparent = false;
    s.Marks.Margin = 3;
    image = RenderChart(t.chart, QSize(400, 200));
    const QRect navy = inner(0);
    // Pure white inside a navy bar can come from the box alone, and the dark count that follows
    // then has to be the text on it.
    EXPECT_GT(count(image, navy, [](const QColor& c) { return c == QColor(Qt::white); }), 20) << "the white box";
    EXPECT_GT(count(image, navy, dark), 10) << "black text on the box";
    // The box has to be cut along with its text, so the gap must stay white in this mode as well.
    EXPECT_EQ(count(image, gap, [](const QColor& c) { return c != QColor(Qt::white); }), 0);
}

// An area over 0 .. 100 on a 400 x 200 chart: 20 units from 10 to 40 in
// blue, 0 from 40 to 60 in white, 30 from 60 to 2e9 in red.
TEST(ChartPainter, AnAreaTakesEachPointsColourAndFarPointsStayDrawable)
{
    TChart chart;
    chart.SetClientSize(QSize(400, 200));
    chart.BottomAxis().SetMinMax(0, 100);
    chart.LeftAxis().SetMinMax(0, 40);
    TChartSeries& area = chart.AddSeries(TSeriesKind::Area, QStringLiteral("area"));
    area.Marks.Visible = false;
    // Two points at the same x make a vertical step: at 40 the height drops from 20 to 0, and at
    // 60 it rises to 30. The last point lies 20 million axis lengths to the right, so its segment
    // has to be clipped before it can be drawn.
    const struct {
        double x;
        double y;
        TColor colour;
    } points[] = {{10, 20, clBlue}, {40, 20, clBlue}, {40, 0, clWhite}, {60, 0, clWhite}, {60, 30, clRed},
                  {2e9, 30, clRed}};
    for (const auto& p : points)
        area.AddXY(p.x, p.y, {}, p.colour);
    const QImage image = RenderChart(chart, chart.ClientSize());
    // Takes a position in axis values and returns the painted pixel. It relies on the image having
    // the chart's client size.
    const auto at = [&](double x, double y) {
        return image.pixel(chart.BottomAxis().CalcPosValue(x), chart.LeftAxis().CalcPosValue(y));
    };
    // Height 10 is inside the area, whose top is at 20 here. The same height at 50 must be white,
    // because the area has dropped to 0.
    EXPECT_EQ(at(25, 10), Rgb(clBlue));
    EXPECT_EQ(at(25, 30), Rgb(clWhite)) << "above the area";
    EXPECT_EQ(at(50, 10), Rgb(clWhite));
    EXPECT_EQ(at(80, 15), Rgb(clRed)) << "a segment ending far off the plot is cut, not lost";
    EXPECT_EQ(at(5, 10), Rgb(clWhite)) << "nothing before the first point";
}

TEST(ChartPainter, TheLegendListsTheSeriesInTheirColours)
{
    TChart chart;
    chart.SetClientSize(QSize(400, 200));
    chart.BottomAxis().SetMinMax(0, 100);
    chart.LeftAxis().SetMinMax(0, 10);
    // Neither series gets any points, so its colour can appear in the picture through the legend
    // alone.
    for (const TColor colour : {clGreen, clFuchsia}) {
        TChartSeries& s = chart.AddSeries(TSeriesKind::Area, QStringLiteral("s"));
        s.Title = QStringLiteral("grupa");
        s.SeriesColour = colour;
    }
    // Renders again on each call, so a change to the legend between two counts takes effect.
    const auto count = [&](TColor colour) {
        const QImage image = RenderChart(chart, chart.ClientSize());
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == Rgb(colour) ? 1 : 0;
        return n;
    };
    // The baseline: with the legend hidden there is no green at all, which ties the later count to
    // the legend.
    EXPECT_EQ(count(clGreen), 0);
    chart.Legend.Visible = true;
    EXPECT_GT(count(clGreen), 0);
    EXPECT_GT(count(clFuchsia), 0);
}

TEST(ChartPainter, PicturesGoOutInEveryFormat)
{
    ThreeBars t;
    // Removed with its contents when the test ends, so the pictures need no clean-up.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("chart.png"));
    ASSERT_TRUE(SaveChartAsPng(t.chart, png));
    const QImage back(png);
    const QImage painted = RenderChart(t.chart, t.chart.ClientSize());
    ASSERT_EQ(back.size(), QSize(400, 200));
    // QImage counts pictures of different formats as unequal, so the one read back is converted
    // first. PNG loses nothing, which allows an exact comparison.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB888), painted);

    const QString bmp = dir.filePath(QStringLiteral("chart.bmp"));
    ASSERT_TRUE(SaveChartPicture(t.chart, bmp, TChartPictureFormat::Bmp));
    QFile bmpFile(bmp);
    ASSERT_TRUE(bmpFile.open(QIODevice::ReadOnly));
    // Thirty bytes reach just past the two-byte field at offset 28. It is stored low byte first,
    // so the byte at 28 holds the whole value 24.
    const QByteArray header = bmpFile.read(30);
    ASSERT_EQ(header.left(2), QByteArray("BM"));
    EXPECT_EQ(static_cast<unsigned char>(header[28]), 24u); // bits per pixel
    EXPECT_EQ(QImage(bmp).pixel(t.Centre(2)), Rgb(clRed));

    const QString svg = dir.filePath(QStringLiteral("chart.svg"));
    ASSERT_TRUE(SaveChartPicture(t.chart, svg, TChartPictureFormat::Svg));
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    QDomDocument doc;
    // Parsing shows that the file is well-formed XML and not cut short. The cast accepts
    // setContent's result whether Qt returns a bool or a result object.
    EXPECT_TRUE(static_cast<bool>(doc.setContent(svgFile.readAll())));
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("svg"));

    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    ASSERT_TRUE(SaveChartPicture(t.chart, pdf, TChartPictureFormat::Pdf));
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdfFile.readAll().startsWith("%PDF"));

    // An unwritable place: an error, and nothing left there.
    QString error;
    // The folders no and no/such do not exist, so the file cannot be created.
    EXPECT_FALSE(SaveChartAsPng(t.chart, dir.filePath(QStringLiteral("no/such/chart.png")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ChartPainter, TheClipboardGetsThePicture)
{
    ThreeBars t;
    CopyChartToClipboard(t.chart);
    // Some platforms, such as an offscreen one, may hand back no image. That is treated as a skip
    // and not a failure.
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull())
        GTEST_SKIP() << "no clipboard on this platform";
    EXPECT_EQ(image.size(), QSize(400, 200));
}

// As a base, ThreeBars is built before the widget and destroyed after it, so the chart pointer
// given to SetChart stays valid for the widget's whole life.
struct Widget : ThreeBars {
    TChartWidget widget;
    Widget()
    {
        widget.resize(400, 200);
        widget.SetChart(&chart);
        widget.show();
    }
};

TEST(TChartWidget, PaintsTheModelAtItsOwnSize)
{
    Widget w;
    w.widget.resize(500, 240);
    // Lets pending show and resize events arrive before the chart's size is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.chart.ClientSize(), QSize(500, 240));
    const QImage grab = w.widget.grab().toImage();
    // Centre is worked out after the resize, so it points at the bar's new place in the 500 x 240
    // window.
    EXPECT_EQ(grab.pixel(w.Centre(2)), Rgb(clRed));
    // A change asks the window to repaint.
    const int before = w.chart.RepaintCount();
    w.bars.SetValueColour(2, clLime);
    EXPECT_EQ(w.chart.RepaintCount(), before + 1);
    EXPECT_EQ(w.widget.grab().toImage().pixel(w.Centre(2)), Rgb(clLime));
}

TEST(TChartWidget, ClicksNameTheBarAxisOrTitle)
{
    Widget w;
    // Set before any position is read, since the title rectangle, plot and bar centres used below
    // come from the chart as it then stands.
    w.chart.Title.Text = QStringList{QStringLiteral("Plan")};
    w.chart.Invalidate();
    TChartSeries* series = nullptr;
    // Starts at a number that is no bar index and also differs from -1, so an index that was not
    // set shows up in the check.
    int index = -2;
    Qt::MouseButton button = Qt::NoButton;
    TChartAxis* axis = nullptr;
    int titles = 0;
    int background = 0;
    w.widget.OnClickSeries = [&](TChartSeries& s, int i, Qt::MouseButton b, QPoint) {
        series = &s;
        index = i;
        button = b;
    };
    w.widget.OnClickAxis = [&](TChartAxis& a, Qt::MouseButton, QPoint) { axis = &a; };
    w.widget.OnClickTitle = [&](Qt::MouseButton, QPoint) { ++titles; };
    w.widget.OnClickBackground = [&](Qt::MouseButton, QPoint) { ++background; };
    Click(w.widget, Qt::RightButton, w.Centre(1));
    EXPECT_EQ(series, &w.bars);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(button, Qt::RightButton);
    const QRect plot = w.chart.PlotRect();
    // Five pixels below the plot is the bottom axis's own area.
    Click(w.widget, Qt::LeftButton, QPoint(plot.center().x(), plot.bottom() + 5));
    EXPECT_EQ(axis, &w.chart.BottomAxis());
    Click(w.widget, Qt::LeftButton, w.chart.TitleRect().center());
    EXPECT_EQ(titles, 1);
    // Time 35 at height 1.5 lies between the bars and between the rows, so no bar is hit. A count
    // of exactly 1 also shows that the earlier clicks on a bar, the axis and the title were not
    // reported as background.
    Click(w.widget, Qt::LeftButton, QPoint(w.X(35), w.Y(1.5)));
    EXPECT_EQ(background, 1);
    int doubles = 0;
    w.widget.OnDoubleClick = [&](QPoint) { ++doubles; };
    Send(w.widget, QEvent::MouseButtonDblClick, Qt::LeftButton, w.Centre(0));
    EXPECT_EQ(doubles, 1);
}

TEST(TChartWidget, TheWheelAndAMiddleDragZoom)
{
    Widget w;
    int zooms = 0;
    w.widget.OnZoom = [&] { ++zooms; };
    const QPoint centre = w.chart.PlotRect().center();
    // An angle delta of 120 is one notch of an ordinary wheel. It narrows the visible range by a
    // factor of 1.1, so 100 units become about 90.91.
    QWheelEvent in(centre, w.widget.mapToGlobal(centre), {}, QPoint(0, 120), Qt::NoButton, {},
                   Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&w.widget, &in);
    EXPECT_NEAR(w.chart.BottomAxis().Maximum() - w.chart.BottomAxis().Minimum(), 100 / 1.1, 1e-9);
    // Back to 0 to 100, so the drag positions below are worked out on the original axes and
    // Zoomed() starts out false.
    w.chart.UndoZoom();
    // A drag shorter than 10 pixels does nothing.
    Press(w.widget, Qt::MiddleButton, QPoint(w.X(20), w.Y(1)));
    // Nine pixels each way stays below the limit on both axes.
    Release(w.widget, Qt::MiddleButton, QPoint(w.X(20) + 9, w.Y(1) + 9));
    EXPECT_FALSE(w.chart.Zoomed());
    const QPoint from(w.X(20), w.Y(1));
    const QPoint to(w.X(60), w.Y(2));
    Press(w.widget, Qt::MiddleButton, from);
    Release(w.widget, Qt::MiddleButton, to);
    EXPECT_TRUE(w.chart.Zoomed());
    // The limits come from whole pixels. The plot is at most 400 pixels wide for 100 units, so one
    // pixel is worth a quarter of a unit or more, and the tolerance of 1 allows for that.
    EXPECT_NEAR(w.chart.BottomAxis().Minimum(), 20, 1);
    EXPECT_NEAR(w.chart.BottomAxis().Maximum(), 60, 1);
    // The wheel and the long drag. Neither the short drag nor UndoZoom called on the chart reports
    // a zoom.
    EXPECT_EQ(zooms, 2);
}

} // namespace
