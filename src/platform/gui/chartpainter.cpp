/*
 * Draws a chart model through a QPainter from back to front: background and title, axis lines and
 * labels, then grid and series clipped to the plot, and last the legend and the chart's own
 * after-draw step. PaintChart fixes that order, and the helpers set the pens and fonts they need,
 * so only the brush and the clip carry over between them. Outlines rely on the painter having no
 * brush, which is why code that sets one takes it off again. RenderChart runs the same painting
 * into an image by lending the chart another size for the time of the call.
 */
#include "platform/gui/chartpainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/pump.h"

namespace {

Qt::PenStyle ToQtPenStyle(TChartPenStyle style)
{
    switch (style) {
    case TChartPenStyle::Dash:
        return Qt::DashLine;
    case TChartPenStyle::Dot:
        return Qt::DotLine;
    case TChartPenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case TChartPenStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

// The after-paint canvas over the painter that painted the chart.
class TPainterCanvas : public TChartCanvas {
public:
    // With no brush, rectangles and ellipses come out as outlines and leave the chart under them
    // visible. The canvas only refers to the painter, which must outlive it.
    explicit TPainterCanvas(QPainter& painter) : painter_(painter) { painter_.setBrush(Qt::NoBrush); }

    void SetPen(const TChartPen& pen) override
    {
        // A width below 1 becomes 1. Qt takes a width of 0 as a pen that ignores scaling, and a
        // negative width is not valid.
        QPen p(ToQColor(pen.Colour), std::max(1, pen.Width), ToQtPenStyle(pen.Style));
        painter_.setPen(p);
    }
    void Line(int x1, int y1, int x2, int y2) override { painter_.drawLine(x1, y1, x2, y2); }
    void Rectangle(const QRect& rect) override { painter_.drawRect(rect); }
    void Ellipse(const QRect& rect) override { painter_.drawEllipse(rect); }

private:
    QPainter& painter_;
};

QFont FontOfSize(int size)
{
    QFont font;
    // A pixel size keeps the text equally tall on a screen, an image or a page whatever its
    // resolution, and agrees with the FontHeight values used to place it.
    font.setPixelSize(TChart::FontHeight(size));
    return font;
}

void PaintTitle(QPainter& painter, const TChart& chart)
{
    // An empty rectangle means there is no room or no title to show, and the painter is left
    // untouched.
    const QRect r = chart.TitleRect();
    if (r.isEmpty())
        return;
    painter.setFont(FontOfSize(chart.Title.FontSize));
    painter.setPen(Qt::black);
    painter.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, chart.Title.Text.join(QLatin1Char('\n')));
}

void PaintAxis(QPainter& painter, const TChart& chart, const TChartAxis& axis)
{
    if (!axis.Visible)
        return;
    const QRect plot = chart.PlotRect();
    painter.setPen(Qt::black);
    painter.setFont(FontOfSize(axis.LabelsFontSize));
    const int lineHeight = TChart::FontHeight(axis.LabelsFontSize);
    const int width = chart.ClientSize().width();
    for (const TAxisLabel& label : axis.Labels()) {
        const int at = axis.CalcPosValue(label.Value);
        // A time label is shown whole or not at all.
        if (axis.Horizontal()) {
            // This overload of boundingRect honours line breaks, so the width is that of the
            // widest line. A label 40 pixels wide gives half = 21: in a chart 300 wide it is
            // skipped at 20 (20 - 21 < 0) and at 280 (280 + 21 > 300), together with its tick.
            const int half = painter.fontMetrics().boundingRect(QRect(), Qt::AlignHCenter, label.Text).width() / 2 + 1;
            if (at - half < 0 || at + half > width)
                continue;
        }
        switch (axis.Kind()) {
        case TAxisKind::Bottom:
            painter.drawLine(at, plot.bottom() + 1, at, plot.bottom() + 4);
            // The box is only room for the alignment: centred on the tick and ten lines tall, so
            // that a label of several lines hangs down from just under the tick.
            painter.drawText(QRect(at - 100, plot.bottom() + 5, 200, 10 * lineHeight),
                             Qt::AlignHCenter | Qt::AlignTop, label.Text);
            break;
        case TAxisKind::Top:
            painter.drawLine(at, plot.top() - 1, at, plot.top() - 4);
            painter.drawText(QRect(at - 100, plot.top() - 5 - 10 * lineHeight, 200, 10 * lineHeight),
                             Qt::AlignHCenter | Qt::AlignBottom, label.Text);
            break;
        case TAxisKind::Left:
            painter.drawLine(plot.left() - 1, at, plot.left() - 4, at);
            // The box reaches five lines above and below the tick, so vertical centring puts the
            // text level with it. Its right edge stays clear of the tick: with the plot's left at
            // 50 the text ends by 44 and the tick starts at 46.
            painter.drawText(QRect(0, at - 5 * lineHeight, plot.left() - 5, 10 * lineHeight),
                             Qt::AlignRight | Qt::AlignVCenter, label.Text);
            break;
        case TAxisKind::Right:
            painter.drawLine(plot.right() + 1, at, plot.right() + 4, at);
            painter.drawText(QRect(plot.right() + 6, at - 5 * lineHeight, 1000, 10 * lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, label.Text);
            break;
        }
    }
    if (axis.TitleVisible && !axis.Title.isEmpty()) {
        painter.setFont(FontOfSize(axis.TitleFontSize));
        if (axis.Horizontal()) {
            // The bottom title is measured up from the client edge, not down from the labels. For
            // a height of 300, a margin of 5 and a font 12 high, y is 282 and the box of 13 rows
            // ends at 294, right above the margin.
            const int y = axis.Kind() == TAxisKind::Bottom
                              ? chart.ClientSize().height() - chart.MarginBottom -
                                    TChart::FontHeight(axis.TitleFontSize) - 1
                              : plot.top() - 1;
            painter.drawText(QRect(plot.left(), y, plot.width(), TChart::FontHeight(axis.TitleFontSize) + 1),
                             Qt::AlignHCenter | Qt::AlignTop, axis.Title);
        } else {
            // The saved state takes back the move and the turn below, which would otherwise shift
            // everything painted later.
            painter.save();
            const int x = axis.Kind() == TAxisKind::Left ? chart.MarginLeft
                                                         : chart.ClientSize().width() - chart.MarginRight;
            // The origin moves to the margin at the plot's middle height before the turn, so the
            // text's box can be centred on 0. A left title then reads upwards and a right one
            // downwards, and in both the box grows from the margin towards the plot.
            painter.translate(x, plot.center().y());
            painter.rotate(axis.Kind() == TAxisKind::Left ? -90 : 90);
            painter.drawText(QRect(-plot.height() / 2, 0, plot.height(), TChart::FontHeight(axis.TitleFontSize) + 1),
                             Qt::AlignHCenter | Qt::AlignTop, axis.Title);
            painter.restore();
        }
    }
}

// Black on a light colour, white on a dark one, by the brightness the eye
// sees (yellow is light, blue is dark).
QColor ReadableOn(TColor colour)
{
    const QColor c = ToQColor(colour);
    // The weights add up to 1000, which keeps the result within 0 to 255 in whole numbers. Yellow
    // (255, 255, 0) gives 225 and so black text; blue (0, 0, 255) gives 29 and so white text.
    const int luma = (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
    return luma >= 128 ? Qt::black : Qt::white;
}

// The label's lines cut to the width with "..." where cut; none when even
// the first character of a line does not fit.
QStringList FittedLines(const QString& text, const QFontMetrics& metrics, int width)
{
    // The text is copied first because replace changes the string it is called on.
    QStringList lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (metrics.horizontalAdvance(line) <= width)
            continue;
        line = metrics.elidedText(line, Qt::ElideRight, width);
        // One character or none means that nothing but the ellipsis is left. The whole label is
        // then given up, including lines that did fit, so a part of it never passes for the full
        // text.
        if (line.size() <= 1)
            return {};
    }
    return lines;
}

// A label on its box (white unless transparent) in black, or straight on
// the colour in black or white by the colour's lightness. A bar's label
// (inside) stays inside the bar: cut to its width, or left out when it
// cannot be cut to fit.
void PaintMark(QPainter& painter, TChartSeries& series, int index, const QRect& rect, TColor colour, bool inside)
{
    if (!series.Marks.Visible)
        return;
    const QString text = series.MarkText(index);
    if (text.isEmpty())
        return;
    const QFont font = FontOfSize(series.Marks.FontSize);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // A negative margin counts as 0; otherwise it would widen the room for the text beyond the
    // bar.
    const int margin = std::max(0, series.Marks.Margin);
    // A bar 50 wide with a margin of 3 leaves 44 pixels for each line. A mark outside a bar keeps
    // its text as it is, whatever the width of its rectangle.
    const QStringList lines = inside ? FittedLines(text, metrics, rect.width() - 2 * margin) : QStringList{text};
    if (lines.isEmpty())
        return;
    const QString shown = lines.join(QLatin1Char('\n'));
    painter.save();
    // The clip is narrowed, not replaced: a bar that runs out of the plot must not carry its label
    // over the axes. The restore at the end widens it again for the next bar.
    if (inside)
        painter.setClipRect(rect, Qt::IntersectClip);
    const bool boxed = !series.Marks.Transparent;
    if (boxed) {
        // The box follows the text as laid out, grows by the margin on all sides and is then cut
        // to the rectangle, so a large margin cannot push it past the bar.
        const QRect box = painter.boundingRect(rect, Qt::AlignCenter, shown)
                              .adjusted(-margin, -margin, margin, margin)
                              .intersected(rect);
        painter.fillRect(box, ToQColor(series.Marks.BackColour));
        if (series.Marks.Frame) {
            painter.setPen(Qt::black);
            // A one-pixel outline drawn by drawRect reaches one pixel further right and down than
            // the rectangle's size, so it is shrunk by one to stay on the filled box.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
    }
    // The contrast is taken against what really lies under the text: the box when there is one,
    // otherwise the colour passed in.
    painter.setPen(ReadableOn(boxed ? series.Marks.BackColour : colour));
    painter.drawText(rect, Qt::AlignCenter, shown);
    painter.restore();
}

// Grid lines of an axis over the plot: at its labels, or halfway between
// them and half a step beyond the first and the last.
void PaintGrid(QPainter& painter, const TChart& chart, const TChartAxis& axis)
{
    if (!axis.Visible || !axis.GridVisible)
        return;
    const std::vector<TAxisLabel> labels = axis.Labels();
    std::vector<double> at;
    if (!axis.GridCentered) {
        for (const TAxisLabel& label : labels)
            at.push_back(label.Value);
    } else if (!labels.empty()) {
        // The step comes from the first two labels and also serves beyond the last one. Labels 0,
        // 10, 20 give lines at -5, 5, 15, 25; a single label at 5 has no step to measure, takes 1
        // and gives 4.5 and 5.5.
        const double step = labels.size() > 1 ? labels[1].Value - labels[0].Value : 1;
        at.push_back(labels.front().Value - step / 2);
        for (std::size_t i = 0; i + 1 < labels.size(); ++i)
            at.push_back((labels[i].Value + labels[i + 1].Value) / 2);
        at.push_back(labels.back().Value + step / 2);
    }
    const QRect plot = chart.PlotRect();
    painter.setPen(QPen(ToQColor(axis.GridColour), 1, ToQtPenStyle(axis.GridStyle)));
    for (const double v : at) {
        // Lines may fall outside the plot, as the half steps at the ends often do; the clip set by
        // PaintChart cuts them off.
        const int p = axis.CalcPosValue(v);
        if (axis.Horizontal())
            painter.drawLine(p, plot.top(), p, plot.bottom());
        else
            painter.drawLine(plot.left(), p, plot.right(), p);
    }
}

bool OutsideHorizontally(const TChart& chart, const TChartSeries& series, const TChartValue& v)
{
    const TChartAxis& h = chart.Axis(series.HorizAxis);
    const QRect plot = chart.PlotRect();
    const double a = h.CalcPosValueF(v.X);
    // A Gantt value stretches from X to EndX; other kinds count as a single position. Taking the
    // larger and the smaller of the two below makes the test hold whichever end lies further left.
    const double b = series.Kind() == TSeriesKind::Gantt ? h.CalcPosValueF(v.EndX) : a;
    // The slack of 8 pixels keeps values whose shape reaches in from just outside. For a plot from
    // 50 to 249, a value is dropped when it ends left of 42 or starts right of 257.
    return std::max(a, b) < plot.left() - 8 || std::min(a, b) > plot.right() + 8;
}

void PaintRects(QPainter& painter, TChart& chart, TChartSeries& series)
{
    // The same 8 pixels as in OutsideHorizontally, here on all four sides, so the exact test also
    // drops bars above or below the plot.
    const QRect plot = chart.PlotRect().adjusted(-8, -8, 8, 8);
    // LastShown is the index after the last value to paint, so equal bounds mean that there is
    // nothing to paint.
    for (int i = chart.FirstShown(series), n = chart.LastShown(series); i < n; ++i) {
        // Bars out of view cost no more than this test.
        if (OutsideHorizontally(chart, series, series.Value(i)))
            continue;
        const QRect r = chart.ValueRect(series, i);
        if (!r.intersects(plot))
            continue;
        const TColor colour = series.ValueColour(i);
        // Hiding the pointer leaves out only the fill and the outline; the mark below is still
        // painted.
        if (series.PointerVisible && r.height() > 0) {
            painter.fillRect(r, ToQColor(colour));
            // The outline keeps a white bar apart from the white chart.
            if (series.PenVisible) {
                painter.setPen(Qt::black);
                painter.drawRect(r.adjusted(0, 0, -1, -1));
            }
        }
        PaintMark(painter, series, i, r, colour, true);
    }
}

// The segment between two points cut to the horizontal band [left, right],
// so that points far outside the plot never reach the painter; none when
// it lies wholly outside.
std::optional<std::pair<QPoint, QPoint>> SegmentInBand(QPoint a, QPoint b, int left, int right)
{
    // From here on a is the left end. The pair is returned in that order, not in the order of the
    // values.
    if (a.x() > b.x())
        std::swap(a, b);
    if (b.x() < left || a.x() > right)
        return std::nullopt;
    const auto yAt = [&](int x) {
        // The divisor cannot be 0: a cut is made only when one end lies beyond an edge and the
        // other does not, so the two x differ.
        const double t = (static_cast<double>(x) - a.x()) / (static_cast<double>(b.x()) - a.x());
        return static_cast<int>(std::lround(a.y() + t * (b.y() - a.y())));
    };
    if (a.x() < left)
        a = QPoint(left, yAt(left));
    // The line is measured from a as already cut, which lies on the same segment. From (0, 0) to
    // (100, 50) in the band 20 to 60, a becomes (20, 10), then b is halfway from there to (100,
    // 50), so (60, 30).
    if (b.x() > right)
        b = QPoint(right, yAt(right));
    return std::make_pair(a, b);
}

// Each segment takes the colour of the point it ends in; an area fills
// down to 0 under each segment in that colour.
void PaintLine(QPainter& painter, TChart& chart, TChartSeries& series)
{
    const TChartAxis& h = chart.Axis(series.HorizAxis);
    const TChartAxis& v = chart.Axis(series.VertAxis);
    const int first = chart.FirstShown(series);
    const int last = chart.LastShown(series);
    if (last - first < 1)
        return;
    const QRect plot = chart.PlotRect();
    const bool area = series.Kind() == TSeriesKind::Area;
    // An axis may have its ends swapped, and std::clamp is undefined when the lower bound is above
    // the upper one.
    const double lo = std::min(v.Minimum(), v.Maximum());
    const double hi = std::max(v.Minimum(), v.Maximum());
    // An area stands on 0 when the axis shows it, otherwise on the nearest end of the range: for
    // 10 to 50 that is 10, for -50 to -10 it is -10.
    const int base = v.CalcPosValue(std::clamp(0.0, lo, hi));
    const auto point = [&](int i) {
        return QPoint(h.CalcPosValue(series.Value(i).X), v.CalcPosValue(series.Value(i).Y));
    };
    // A segment needs the point before it, so a single point draws no line and gets only its mark.
    for (int i = first + 1; i < last; ++i) {
        const auto segment = SegmentInBand(point(i - 1), point(i), plot.left() - 8, plot.right() + 8);
        if (!segment)
            continue;
        const auto [a, b] = *segment;
        const QColor colour = ToQColor(series.ValueColour(i));
        // A vertical segment has no width to fill under it and is drawn as a line only.
        if (area && a.x() != b.x()) {
            // Without this the polygon would be outlined in the pen left by the previous segment
            // or grid line.
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawPolygon(QPolygon{a, b, QPoint(b.x(), base), QPoint(a.x(), base)});
            // Later rectangles, such as mark frames and the legend's border, would be filled if
            // the brush stayed.
            painter.setBrush(Qt::NoBrush);
        }
        painter.setPen(QPen(colour, 1));
        painter.drawLine(a, b);
    }
    // Marks stand above their points, dark on the chart's white.
    for (int i = first; i < last; ++i)
        PaintMark(painter, series, i, chart.ValueRect(series, i).adjusted(-20, -20, 20, -8), clWhite, false);
}

// The series' titles with their colours, in the plot's top right corner.
void PaintLegend(QPainter& painter, TChart& chart)
{
    if (!chart.Legend.Visible)
        return;
    // The entries point into the chart, so its series must not change until the legend is painted.
    // They are gathered first because the box needs the widest title and the number of rows.
    std::vector<const TChartSeries*> entries;
    int width = 0;
    for (int s = 0; s < chart.SeriesCount(); ++s) {
        const TChartSeries& series = chart.Series(s);
        if (series.Active && !series.Title.isEmpty()) {
            entries.push_back(&series);
            width = std::max(width, TChart::TextWidth(series.Title, chart.Legend.FontSize));
        }
    }
    if (entries.empty())
        return;
    const int line = TChart::FontHeight(chart.Legend.FontSize) + 2;
    const QRect plot = chart.PlotRect();
    // A row holds a square swatch and a title. With the plot's right at 300, titles up to 60 wide
    // and rows of 14, the box starts at 214 and is 84 wide, which keeps its border just inside the
    // plot; three entries make it 46 high.
    const QRect box(plot.right() - width - line - 12, plot.top() + 4, width + line + 10,
                    static_cast<int>(entries.size()) * line + 4);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(box);
    painter.setFont(FontOfSize(chart.Legend.FontSize));
    int y = box.top() + 2;
    for (const TChartSeries* series : entries) {
        painter.fillRect(QRect(box.left() + 3, y + 1, line - 2, line - 2), ToQColor(series->SeriesColour));
        painter.drawText(QRect(box.left() + line + 5, y, width + 4, line), Qt::AlignLeft | Qt::AlignVCenter,
                         series->Title);
        y += line;
    }
}

} // namespace

QColor ToQColor(TColor colour)
{
    // The colour is turned into plain red, green and blue before its channels are taken apart.
    const TColor c = ColorToRGB(colour);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

void PaintChart(QPainter& painter, TChart& chart)
{
    // It lives until the function returns, so it also spans the chart's after-draw step.
    const TPaintScope malowanie;
    const QSize size = chart.ClientSize();
    painter.fillRect(QRect(QPoint(0, 0), size), ToQColor(chart.Colour));
    PaintTitle(painter, chart);
    const QRect plot = chart.PlotRect();
    // The axis lines lie one pixel outside the plot, where the clipped grid and series cannot
    // paint over them. The bottom line starts under the left one, so the two meet in the corner.
    painter.setPen(Qt::black);
    if (chart.LeftAxis().Visible)
        painter.drawLine(plot.left() - 1, plot.top(), plot.left() - 1, plot.bottom());
    if (chart.BottomAxis().Visible)
        painter.drawLine(plot.left() - 1, plot.bottom() + 1, plot.right(), plot.bottom() + 1);
    for (const TAxisKind kind : {TAxisKind::Left, TAxisKind::Right, TAxisKind::Top, TAxisKind::Bottom})
        PaintAxis(painter, chart, chart.Axis(kind));
    // The clip holds for the grid and the series alone. The grid goes first so that bars and areas
    // cover it, and a later series covers an earlier one.
    painter.save();
    painter.setClipRect(plot);
    for (const TAxisKind kind : {TAxisKind::Left, TAxisKind::Right, TAxisKind::Top, TAxisKind::Bottom})
        PaintGrid(painter, chart, chart.Axis(kind));
    for (int s = 0; s < chart.SeriesCount(); ++s) {
        TChartSeries& series = chart.Series(s);
        if (!series.Active)
            continue;
        if (series.Kind() == TSeriesKind::Line || series.Kind() == TSeriesKind::Area)
            PaintLine(painter, chart, series);
        else
            PaintRects(painter, chart, series);
    }
    painter.restore();
    PaintLegend(painter, chart);
    // The state is saved before the canvas exists because creating it already changes the brush.
    // The caller gets the painter back without the pens set by the hook.
    painter.save();
    TPainterCanvas canvas(painter);
    chart.AfterDraw(canvas);
    painter.restore();
}

QImage RenderChart(TChart& chart, QSize size)
{
    const QSize before = chart.ClientSize();
    const bool autoRepaint = chart.AutoRepaint();
    // Repainting stays off from before the first resize until after the second, for as long as the
    // chart has a borrowed size.
    chart.SetAutoRepaint(false);
    chart.SetClientSize(size);
    // The size is read back from the chart, so image and painting agree even if the chart settled
    // on another one. The new image holds undefined pixels until PaintChart fills the background.
    QImage image(chart.ClientSize(), QImage::Format_RGB888);
    {
        // The inner block ends the painter before the image is handed out.
        QPainter painter(&image);
        PaintChart(painter, chart);
    }
    chart.SetClientSize(before);
    chart.SetAutoRepaint(autoRepaint);
    return image;
}
