/*
 * Works out where a chart's series, axes and title land in pixels, and answers hits, zooming,
 * panning and paging from that geometry. The layout is built on first need and cached:
 * CurrentLayout calls ComputeLayout, which settles the axis ranges, then the label bands, then the
 * plot rectangle left between them. Invalidate drops the cache and asks for a repaint, so a change
 * of range, size or points has to pass through it, while Repaint alone keeps the cache.
 * TChartRepaintHold gathers the requests of a change in several steps into one repaint.
 */
#include "platform/tchart.h"

#include <algorithm>
#include <cmath>

#include "platform/formatdatetime.h"
#include "platform/formatfloat.h"
#include "platform/rounding.h"

namespace {

// Pixels a visible axis's band starts from, before labels and title add to it.
constexpr int kTick = 4;
constexpr std::array<TAxisKind, 4> kAxes{TAxisKind::Left, TAxisKind::Right, TAxisKind::Top, TAxisKind::Bottom};

int LineCount(const QString& text) { return static_cast<int>(text.count(QLatin1Char('\n'))) + 1; }

// 1, 2 or 5 times a power of ten, at least raw.
double NiceStep(double raw)
{
    // Written as a negation so that NaN, which fails every comparison, is turned away too.
    if (!(raw > 0) || !std::isfinite(raw))
        return 1;
    // For raw 37, mag is 10 and the candidates 10, 20 and 50 give 50. The tolerance keeps a raw
    // that rounding left a hair above 20 at 20 instead of sending it to 50.
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * mag >= raw * (1 - 1e-12))
            return m * mag;
    return 10 * mag;
}

// A step of a date axis in whole units, at least raw days: seconds,
// minutes, hours, shifts of 8 hours, days and weeks.
double DateStep(double raw)
{
    constexpr double s = 1.0 / 86400;
    constexpr double m = 60 * s;
    constexpr double h = 60 * m;
    constexpr double steps[] = {s,     2 * s, 5 * s, 10 * s, 15 * s, 30 * s, m, 2 * m, 5 * m, 10 * m, 15 * m,
                                30 * m, h,     2 * h, 4 * h,  8 * h,  1,      2, 7,     14,    28};
    for (const double step : steps)
        if (step >= raw * (1 - 1e-12))
            return step;
    // Past 28 days the step stays a whole number of weeks: raw 40 is 5.7 weeks, NiceStep makes it
    // 10, and the step is 70 days.
    return 7 * NiceStep(raw / 7);
}

// Week steps start on Mondays (day 2 of the date scale is one).
constexpr double kMonday = 2;

// The most labels an axis gets, whatever its increment asks.
constexpr double kMaxLabels = 2000;

} // namespace

// The result of one layout pass. The arrays are indexed by the value of TAxisKind; a hidden axis
// still has its range here, but a band of no thickness.
struct TChart::Layout {
    std::array<double, 4> Lo{};
    std::array<double, 4> Hi{};
    std::array<QRect, 4> Bands{};
    QRect Plot;
    QRect Title;
};

TChart::TChart()
{
    for (const TAxisKind kind : kAxes)
        axes_[static_cast<std::size_t>(kind)] = std::make_unique<TChartAxis>(*this, kind);
    // These go through the pointers filled by the loop above, so they must follow it.
    RightAxis().Visible = false;
    TopAxis().Visible = false;
}

TChart::~TChart() = default;

// The reference stays good as more series are added, because the list holds pointers and only
// those move; it ends with RemoveAllSeries.
TChartSeries& TChart::AddSeries(TSeriesKind kind, const QString& name)
{
    series_.push_back(std::make_unique<TChartSeries>(*this, kind, name));
    DataChanged();
    return *series_.back();
}

void TChart::RemoveAllSeries()
{
    // The axes hold plain pointers to their label series, so these are cleared before the series
    // are freed and before the repaint that follows.
    for (const auto& axis : axes_)
        axis->LabelsSource = nullptr;
    series_.clear();
    DataChanged();
}

int TChart::SeriesIndex(const TChartSeries* series) const
{
    for (std::size_t i = 0; i < series_.size(); ++i)
        if (series_[i].get() == series)
            return static_cast<int>(i);
    return -1;
}

TChartSeries* TChart::SeriesByName(const QString& name) const
{
    for (const auto& s : series_)
        if (s->Name() == name)
            return s.get();
    return nullptr;
}

void TChart::SetClientSize(QSize size)
{
    size_ = QSize(std::max(1, size.width()), std::max(1, size.height()));
    Invalidate();
}

int TChart::FontHeight(int fontSize)
{
    // Points at 96 pixels to the inch: size 10 is 13.33 and gives 13 pixels.
    return std::max<int>(1, static_cast<int>(RoundHalfEven(fontSize * 96.0 / 72.0)));
}

int TChart::TextWidth(const QString& text, int fontSize)
{
    // The longest line sets the width: nine characters at size 10 take 0.6 * 13 * 9 = 70.2,
    // rounded up to 71 pixels.
    qsizetype longest = 0;
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n')))
        longest = std::max(longest, line.size());
    return static_cast<int>(Ceil(0.6 * FontHeight(fontSize) * static_cast<double>(longest)));
}

// --- Layout ---

bool TChart::DataRange(const TChartAxis& axis, double& lo, double& hi) const
{
    bool any = false;
    lo = 0;
    hi = 0;
    auto take = [&](double v) {
        if (!std::isfinite(v))
            return;
        // The first finite value starts the range and later ones widen it, so the zeros set above
        // do not count as data.
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    };
    for (const auto& s : series_) {
        if (!s->Active || (axis.Horizontal() ? s->HorizAxis : s->VertAxis) != axis.Kind())
            continue;
        const bool bars = s->Kind() == TSeriesKind::Bar || s->Kind() == TSeriesKind::Area;
        // Only points of the current page count, so turning a page refits an automatic axis to
        // what is shown.
        for (int i = FirstShown(*s), n = LastShown(*s); i < n; ++i) {
            const TChartValue& v = s->Value(i);
            if (axis.Horizontal()) {
                take(v.X);
                if (s->Kind() == TSeriesKind::Gantt)
                    take(v.EndX);
            } else {
                // Bars and areas bring zero into the range as well: values from 5 to 9 give 0 to
                // 9.
                take(v.Y);
                if (bars)
                    take(0);
            }
        }
    }
    return any;
}

void TChart::EffectiveRange(const TChartAxis& axis, double& lo, double& hi) const
{
    // May compute the whole layout first. Nothing that runs inside ComputeLayout may come here,
    // since the cache is still empty then and the calls would recurse without end.
    const Layout& layout = CurrentLayout();
    lo = layout.Lo[static_cast<std::size_t>(axis.Kind())];
    hi = layout.Hi[static_cast<std::size_t>(axis.Kind())];
}

std::vector<TAxisLabel> TChart::AxisLabels(const TChartAxis& axis, double lo, double hi, int pixels) const
{
    // The callback changes a label's text after its position is settled. It also runs while
    // AxisBand measures the labels inside ComputeLayout, so a handler must not ask the chart for
    // its layout.
    std::vector<TAxisLabel> labels = PlainAxisLabels(axis, lo, hi, pixels);
    if (axis.OnGetLabel)
        for (TAxisLabel& label : labels)
            axis.OnGetLabel(axis, label.Text);
    return labels;
}

std::vector<TAxisLabel> TChart::PlainAxisLabels(const TChartAxis& axis, double lo, double hi, int pixels) const
{
    std::vector<TAxisLabel> labels;
    if (!axis.LabelsVisible)
        return labels;
    if (lo > hi)
        std::swap(lo, hi);
    // With a source series the labels are its own points on the current page that lie in the
    // range; no step is worked out and none are thinned.
    if (const TChartSeries* source = axis.LabelsSource) {
        for (int i = FirstShown(*source), n = LastShown(*source); i < n; ++i) {
            const TChartValue& v = source->Value(i);
            const double at = axis.Horizontal() ? v.X : v.Y;
            if (at >= lo && at <= hi)
                labels.push_back({at, v.Label});
        }
        return labels;
    }
    if (!(hi > lo) || !std::isfinite(hi - lo))
        return labels;
    auto text = [&](double v) {
        QString t = axis.DateTime
                        ? FormatDateTime(axis.DateTimeFormat.isEmpty() ? QStringLiteral("dd.mm.yyyy")
                                                                       : axis.DateTimeFormat,
                                         TDateTime(v))
                        : FormatFloat(axis.ValueFormat, v);
        if (axis.LabelsMultiLine)
            t.replace(QLatin1Char(' '), QLatin1Char('\n'));
        return t;
    };
    // The room one label needs along the axis, judged by the text of the upper end when horizontal
    // and by two text heights when vertical.
    const int labelSize = axis.Horizontal() ? TextWidth(text(hi), axis.LabelsFontSize) + 8
                                            : 2 * FontHeight(axis.LabelsFontSize);
    const double count = std::max(2.0, static_cast<double>(pixels) / std::max(1, labelSize));
    // The increment is a least step. On a plain axis with increment 1, a range of 100 and room for
    // 8 labels, 100 / 8 is 12.5 and NiceStep makes the step 20. A date axis instead takes the next
    // size from DateStep.
    double step = axis.Increment;
    if (axis.DateTime)
        step = DateStep(std::max({step, (hi - lo) / count, (hi - lo) / kMaxLabels}));
    else if (!(step > 0))
        step = NiceStep((hi - lo) / count);
    else if ((hi - lo) / step > count)
        // The increment is the least step: labels that would overlap are
        // thinned to a multiple of it.
        step *= NiceStep((hi - lo) / count / step);
    if ((hi - lo) / step > kMaxLabels)
        step = NiceStep((hi - lo) / kMaxLabels);
    const double origin = axis.DateTime && step >= 7 ? kMonday : 0;
    // Number of the first step at or after lo: for lo 12 and step 5 it is 3, so labels start at
    // 15. The small allowance keeps a label lying on lo itself despite rounding.
    const double first = std::ceil((lo - origin) / step - 1e-9);
    // Each value is worked out from k and not by adding to the last one, so rounding errors do not
    // pile up along the axis.
    for (double k = first;; ++k) {
        double v = origin + k * step;
        // Dates land on whole seconds, so that an hour reads 10:00:00.
        if (axis.DateTime)
            v = std::round(v * 86400) / 86400;
        if (v > hi + step * 1e-9)
            break;
        labels.push_back({v, text(v)});
    }
    return labels;
}

int TChart::AxisBand(const TChartAxis& axis, double lo, double hi, int pixels) const
{
    if (!axis.Visible)
        return 0;
    int band = kTick;
    const std::vector<TAxisLabel> labels = AxisLabels(axis, lo, hi, pixels);
    // A horizontal axis needs the height of its tallest label, a vertical one the width of its
    // widest.
    for (const TAxisLabel& label : labels)
        band = std::max(band, kTick + (axis.Horizontal()
                                           ? LineCount(label.Text) * FontHeight(axis.LabelsFontSize)
                                           : TextWidth(label.Text, axis.LabelsFontSize) + 2));
    if (axis.TitleVisible && !axis.Title.isEmpty())
        band += FontHeight(axis.TitleFontSize) + 2;
    // At most a third of the chart goes to one axis, so long labels still leave room for the plot.
    const int limit = (axis.Horizontal() ? size_.height() : size_.width()) / 3;
    return std::min(band, limit);
}

const TChart::Layout& TChart::CurrentLayout() const
{
    if (!layout_) {
        // Stored only once complete, so an exception from a label callback leaves no half-filled
        // layout in the cache.
        auto layout = std::make_unique<Layout>();
        ComputeLayout(*layout);
        layout_ = std::move(layout);
    }
    return *layout_;
}

void TChart::ComputeLayout(Layout& layout) const
{
    for (const TAxisKind kind : kAxes) {
        const auto k = static_cast<std::size_t>(kind);
        const TChartAxis& axis = *axes_[k];
        // The stored limits are read directly, since EffectiveRange would ask for the layout being
        // built here. An automatic axis without data keeps them.
        double lo = axis.minimum_;
        double hi = axis.maximum_;
        double dataLo = 0;
        double dataHi = 0;
        if (axis.automatic_ && DataRange(axis, dataLo, dataHi)) {
            // A single value still gets a range around it.
            lo = dataLo == dataHi ? dataLo - 1 : dataLo;
            hi = dataLo == dataHi ? dataHi + 1 : dataHi;
        }
        layout.Lo[k] = lo;
        layout.Hi[k] = hi;
    }
    auto band = [&](TAxisKind kind, int pixels) {
        const auto k = static_cast<std::size_t>(kind);
        return AxisBand(*axes_[k], layout.Lo[k], layout.Hi[k], pixels);
    };
    const int w = size_.width();
    const int h = size_.height();
    int titleHeight = 0;
    if (Title.Visible && !Title.Text.isEmpty())
        titleHeight = static_cast<int>(Title.Text.size()) * FontHeight(Title.FontSize) + 4;
    // Labels are measured along the full client size, because the plot's own size is known only
    // after the bands are.
    const int left = band(TAxisKind::Left, h);
    const int right = band(TAxisKind::Right, h);
    const int top = band(TAxisKind::Top, w);
    const int bottom = band(TAxisKind::Bottom, w);
    const int x0 = MarginLeft + left;
    const int y0 = MarginTop + titleHeight + top;
    // However small the window, the plot keeps at least one pixel each way.
    const int x1 = std::max(x0 + 1, w - MarginRight - right);
    const int y1 = std::max(y0 + 1, h - MarginBottom - bottom);
    layout.Plot = QRect(x0, y0, x1 - x0, y1 - y0);
    layout.Title = titleHeight > 0 ? QRect(0, MarginTop, w, titleHeight) : QRect();
    layout.Bands[static_cast<std::size_t>(TAxisKind::Left)] = QRect(x0 - left, y0, left, y1 - y0);
    layout.Bands[static_cast<std::size_t>(TAxisKind::Right)] = QRect(x1, y0, right, y1 - y0);
    layout.Bands[static_cast<std::size_t>(TAxisKind::Top)] = QRect(x0, y0 - top, x1 - x0, top);
    layout.Bands[static_cast<std::size_t>(TAxisKind::Bottom)] = QRect(x0, y1, x1 - x0, bottom);
}

QRect TChart::PlotRect() const { return CurrentLayout().Plot; }

QRect TChart::TitleRect() const { return CurrentLayout().Title; }

// --- Points ---

int TChart::FirstShown(const TChartSeries& series) const
{
    if (pointsPerPage_ <= 0)
        return 0;
    // Multiplied in 64 bits, as page times page size can exceed an int. The cap gives shorter
    // series an empty range: at 10 per page, page 3 of a 12-point series is [12, 12).
    const int64_t first = static_cast<int64_t>(page_ - 1) * pointsPerPage_;
    return static_cast<int>(std::min<int64_t>(first, series.Count()));
}

int TChart::LastShown(const TChartSeries& series) const
{
    if (pointsPerPage_ <= 0)
        return series.Count();
    const int64_t last = static_cast<int64_t>(page_) * pointsPerPage_;
    return static_cast<int>(std::min<int64_t>(last, series.Count()));
}

QRect TChart::ValueRect(TChartSeries& series, int index) const
{
    const TChartAxis& hAxis = Axis(series.HorizAxis);
    const TChartAxis& vAxis = Axis(series.VertAxis);
    const TChartValue& v = series.Value(index);
    const int x = hAxis.CalcPosValue(v.X);
    const int y = vAxis.CalcPosValue(v.Y);
    switch (series.Kind()) {
    case TSeriesKind::Gantt: {
        // Runs before PointerVertSize is read, so the callback can set the size for this one bar.
        if (series.OnGetPointerStyle)
            series.OnGetPointerStyle(series, index);
        const int x2 = hAxis.CalcPosValue(v.EndX);
        const int half = std::max(0, series.PointerVertSize);
        // Both corners belong to a QRect, hence the - 1: a half of 5 at y 100 covers rows 95 to
        // 104.
        return QRect(QPoint(std::min(x, x2), y - half), QPoint(std::max(x, x2), y + half - 1));
    }
    case TSeriesKind::Bar: {
        const int shown = std::max(1, LastShown(series) - FirstShown(series));
        // The bars shown share 70 percent of the plot's width: 8 bars in 300 pixels get 26 each.
        const int width = std::max(1, static_cast<int>(PlotRect().width() * 0.7 / shown));
        // Bars stand on zero, or on the nearer end of the range when zero lies outside: on an axis
        // from 5 to 9 they start at 5. The limits are sorted first because std::clamp needs them
        // in order.
        const int base = vAxis.CalcPosValue(std::clamp(0.0, std::min(vAxis.Minimum(), vAxis.Maximum()),
                                                       std::max(vAxis.Minimum(), vAxis.Maximum())));
        return QRect(QPoint(x - width / 2, std::min(y, base)),
                     QPoint(x - width / 2 + width - 1, std::max(y, base)));
    }
    case TSeriesKind::Line:
    case TSeriesKind::Area:
        break;
    }
    return QRect(x - 3, y - 3, 7, 7);
}

int TChart::Clicked(TChartSeries& series, QPoint pixel) const
{
    // Searched from the end, so where rectangles overlap the later point wins; HitTest walks the
    // series backwards likewise.
    for (int i = LastShown(series) - 1, first = FirstShown(series); i >= first; --i)
        if (ValueRect(series, i).contains(pixel))
            return i;
    return -1;
}

TChartHit TChart::HitTest(QPoint pixel) const
{
    for (auto s = series_.rbegin(); s != series_.rend(); ++s) {
        if (!(*s)->Active)
            continue;
        const int i = Clicked(**s, pixel);
        if (i >= 0)
            return {s->get(), i};
    }
    return {};
}

TChartAxis* TChart::AxisAt(QPoint pixel) const
{
    const Layout& layout = CurrentLayout();
    for (const TAxisKind kind : kAxes) {
        const auto k = static_cast<std::size_t>(kind);
        if (axes_[k]->Visible && layout.Bands[k].contains(pixel))
            return axes_[k].get();
    }
    return nullptr;
}

// --- Zoom, pan, pages ---

bool TChart::ZoomsAxis(const TChartAxis& axis) const
{
    switch (ZoomDirection) {
    case TZoomDirection::Horizontal:
        return axis.Horizontal();
    case TZoomDirection::Vertical:
        return !axis.Horizontal();
    case TZoomDirection::Both:
        break;
    }
    return true;
}

TChart::SavedRanges TChart::SaveRanges() const
{
    SavedRanges saved{};
    // Saves the stored limits and the automatic flag, not the range in force, so undoing a zoom
    // makes an automatic axis automatic again.
    for (std::size_t k = 0; k < axes_.size(); ++k)
        saved[k] = {axes_[k]->minimum_, axes_[k]->maximum_, axes_[k]->automatic_};
    return saved;
}

void TChart::ZoomPercent(double percent)
{
    // Refused before the history grows, so a bad percent leaves no step for UndoZoom.
    if (!(percent > 0) || !std::isfinite(percent))
        return;
    zoomHistory_.push_back(SaveRanges());
    TChartRepaintHold hold(*this);
    for (const auto& axis : axes_) {
        if (!ZoomsAxis(*axis))
            continue;
        const double lo = axis->Minimum();
        const double hi = axis->Maximum();
        const double centre = (lo + hi) / 2;
        // At 200 percent a range of 0 to 100 has a half of 25 and becomes 25 to 75.
        const double half = (hi - lo) / 2 * 100.0 / percent;
        axis->SetMinMax(centre - half, centre + half);
    }
}

void TChart::ZoomRect(const QRect& pixels)
{
    const QRect r = pixels.normalized();
    // A rectangle without width or height along a zoomed direction would
    // leave an axis without a range.
    if ((ZoomDirection != TZoomDirection::Vertical && r.width() < 1) ||
        (ZoomDirection != TZoomDirection::Horizontal && r.height() < 1))
        return;
    zoomHistory_.push_back(SaveRanges());
    TChartRepaintHold hold(*this);
    // Both ends are read before either axis moves.
    std::array<std::pair<double, double>, 4> ends{};
    // A new range can change the label bands and with them the plot rectangle, which would shift
    // the pixels of the axes still to be read.
    for (std::size_t k = 0; k < axes_.size(); ++k) {
        const TChartAxis& axis = *axes_[k];
        // The far end is left plus width, because QRect::right() lies one pixel short of it.
        ends[k] = axis.Horizontal()
                      ? std::pair(axis.CalcPosPoint(r.left()), axis.CalcPosPoint(r.left() + r.width()))
                      : std::pair(axis.CalcPosPoint(r.top()), axis.CalcPosPoint(r.top() + r.height()));
    }
    for (std::size_t k = 0; k < axes_.size(); ++k)
        if (ZoomsAxis(*axes_[k]))
            axes_[k]->SetMinMax(std::min(ends[k].first, ends[k].second),
                                std::max(ends[k].first, ends[k].second));
}

void TChart::UndoZoom()
{
    if (zoomHistory_.empty())
        return;
    const SavedRanges saved = zoomHistory_.back();
    zoomHistory_.pop_back();
    for (std::size_t k = 0; k < axes_.size(); ++k) {
        // The fields are written directly, so the Invalidate at the end is what drops the old
        // layout.
        axes_[k]->minimum_ = saved[k].Minimum;
        axes_[k]->maximum_ = saved[k].Maximum;
        axes_[k]->automatic_ = saved[k].Automatic;
    }
    Invalidate();
}

void TChart::PanPercent(double percent)
{
    // No ranges are saved here: a later UndoZoom returns to those before the last zoom and so
    // drops the pan too.
    TChartRepaintHold hold(*this);
    for (const auto& axis : axes_)
        if (ZoomsAxis(*axis))
            axis->Pan(percent);
}

void TChart::SetMaxPointsPerPage(int count)
{
    pointsPerPage_ = std::max(0, count);
    // The old page number may not exist under the new page size.
    page_ = 1;
    DataChanged();
}

int TChart::NumPages() const
{
    if (pointsPerPage_ <= 0)
        return 1;
    int most = 0;
    for (const auto& s : series_)
        most = std::max(most, s->Count());
    // The longest series decides, rounded up: 25 points at 10 per page make 3 pages, and a chart
    // without points still has one.
    return std::max(1, (most + pointsPerPage_ - 1) / pointsPerPage_);
}

void TChart::SetPage(int page)
{
    // The clamp makes NextPage stop at the last page and PreviousPage at the first.
    page_ = std::clamp(page, 1, NumPages());
    DataChanged();
}

// --- Repaints ---

void TChart::SetAutoRepaint(bool on)
{
    // Set before Repaint is called, which would otherwise only mark the request as waiting again.
    autoRepaint_ = on;
    if (on && repaintPending_)
        Repaint();
}

void TChart::Invalidate()
{
    // Dropped before the repaint, so a handler that asks for positions gets the new ones.
    layout_.reset();
    Repaint();
}

void TChart::Repaint()
{
    // Requests made while repainting is off merge into one flag, however many there are.
    if (!autoRepaint_) {
        repaintPending_ = true;
        return;
    }
    // Cleared before the handler runs, so a request it makes under a hold of its own is kept.
    repaintPending_ = false;
    ++repaintCount_;
    if (OnRepaint)
        OnRepaint();
}

void TChart::DataChanged() { Invalidate(); }

void TChart::AfterDraw(TChartCanvas& canvas) const
{
    if (OnAfterDraw)
        OnAfterDraw(canvas);
}

// Remembering the earlier setting lets holds nest: an inner one restores "off", and the repaint
// waits for the outermost. The chart must outlive the hold.
TChartRepaintHold::TChartRepaintHold(TChart& chart) : chart_(chart), was_(chart.AutoRepaint())
{
    chart_.SetAutoRepaint(false);
}

TChartRepaintHold::~TChartRepaintHold() { chart_.SetAutoRepaint(was_); }
