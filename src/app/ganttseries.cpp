/*
 * Keeps what the chart itself does not know about its bars: size, order and own colour, in tables
 * indexed by series and bar number. Drawing code fills these tables, and the chart's callbacks,
 * hit test and highlighting read them back, treating a missing entry as a default. The tables must
 * therefore be cleared together with the series, or new bars would inherit old data. Axis set-up
 * comes after that and relies on a remembered flag telling whether the previous axis limits were
 * dates or time units.
 */
#include "app/ganttseries.h"

#include <algorithm>
#include <cmath>

#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanformganttprac.h"
#include "platform/rounding.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"

namespace {

// One state shared by the whole program. The order pointers are not owned, and the code here only
// compares the stored ones, never follows them.
struct TGanttState {
    std::array<std::vector<double>, kGanttSeriesCount> sizes;
    std::array<std::vector<THZlecenie*>, kGanttSeriesCount> orders;
    std::array<std::vector<TColor>, kGanttSeriesCount> colours;
    std::array<TColor, 14> palette{};
    std::vector<THZlecenie*> selected;
    TGanttStoredRange storedRange;
    bool lastDateTimeMode = false;
};

TGanttState& State()
{
    static TGanttState state;
    return state;
}

constexpr std::array<TColor, 14> kPalette{clBlue, clAqua,   clMaroon, clGreen, clOlive, clNavy, clPurple,
                                         clTeal, clGray,   clSilver, clRed,   clLime,  clBlue, clFuchsia};

// Makes index i writable in a table, growing it geometrically.
template <class T>
bool Grow(std::vector<T>& table, int i, T fill)
{
    if (i < 0)
        return false;
    // Doubling keeps bar-by-bar filling cheap. Index 0 makes 256 entries, index 256 makes 512, and
    // a jump from there to index 2000 makes exactly 2001.
    const auto need = static_cast<std::size_t>(i) + 1;
    if (table.size() < need)
        table.resize(std::max({table.size() * 2, need, std::size_t{256}}), fill);
    return true;
}

bool SeriesInRange(int k) { return k >= 0 && k < kGanttSeriesCount; }

const Ustawienia_INI_wykresy& Wykresy() { return O_S->UstawieniaINI_wykresy; }

TDateTime TimeZeroPlus(double units)
{
    // The fraction is cut off, not rounded: 7.9 units become 7. Callers that need a whole unit
    // above must round up first.
    return O_S->IncJednostkeCzasu(O_S->CzasZero(), ClampToInt32(static_cast<int64_t>(units)));
}

} // namespace

std::array<std::vector<double>, kGanttSeriesCount>& GanttBarSizes() { return State().sizes; }
std::array<std::vector<THZlecenie*>, kGanttSeriesCount>& GanttBarOrders() { return State().orders; }
std::array<std::vector<TColor>, kGanttSeriesCount>& GanttBarColours() { return State().colours; }
std::array<TColor, 14>& GanttPalette() { return State().palette; }
std::vector<THZlecenie*>& SelectedGanttOrders() { return State().selected; }
TGanttStoredRange& GanttStoredRange() { return State().storedRange; }
bool& GanttLastDateTimeMode() { return State().lastDateTimeMode; }

// Also resets the palette, the selection, the stored range and the date flag, so FillGanttPalette
// must run again before the palette is used.
void ReleaseGanttChartState() { State() = TGanttState{}; }

TChart* GanttChart()
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    return okno ? &okno->Chart1 : nullptr;
}

void FillGanttPalette()
{
    // With the colour setting off, or before the central object exists, every entry is white and
    // bars differ only by their labels.
    const bool kolory = O_S && Wykresy().KoloryPol;
    for (std::size_t i = 0; i < kPalette.size(); ++i)
        State().palette[i] = kolory ? kPalette[i] : clWhite;
}

void ClearGanttBarTables()
{
    TGanttState& s = State();
    for (int k = 0; k < kGanttSeriesCount; ++k) {
        s.sizes[k].clear();
        s.orders[k].clear();
        s.colours[k].clear();
    }
}

void ClearGanttChart()
{
    // Done before the window test, so the tables do not keep entries for bars of a closed window.
    ClearGanttBarTables();
    TChart* chart = GanttChart();
    if (!chart) {
        FillGanttPalette();
        return;
    }
    TChartRepaintHold hold(*chart);
    // These are the series whose bars have a height of their own; the handlers are set again on
    // each clearing.
    for (const int k : {1, 3, 4}) {
        chart->Series(k).OnGetPointerStyle = SeriesGetPointerStyle;
        chart->Series(k).OnGetMarkText = SeriesGetMarkText;
    }
    for (int k = 0; k < kGanttSeriesCount; ++k)
        chart->Series(k).Clear();
    // Writes the present limits back as explicit ones for both row axes; SetupGanttAxes later sets
    // the range for the real number of rows.
    const double lo = chart->LeftAxis().Minimum();
    const double hi = chart->LeftAxis().Maximum();
    chart->LeftAxis().SetMinMax(lo, hi);
    chart->RightAxis().SetMinMax(chart->RightAxis().Minimum(), chart->RightAxis().Maximum());
    FillGanttPalette();
    const bool daty = Wykresy().DateTimeFormat;
    for (int k = 0; k < kGanttSeriesCount; ++k) {
        chart->Series(k).SetXValuesOrdered(false);
        chart->Series(k).XValuesDateTime = daty;
    }
    if (daty)
        SetTimeAxisDateFormat(*chart);
}

int GanttSeriesIndex(const TChartSeries* series)
{
    const TChart* chart = GanttChart();
    // The -1 for a closed window or an unknown series is refused by SeriesInRange, so callers may
    // pass it on unchecked.
    return chart ? chart->SeriesIndex(series) : -1;
}

void SetGanttBarSize(int seriesIndex, int barIndex, double size)
{
    // Sizes grow apart from orders and colours, so the tables of one series can differ in length
    // and each reader has to check its own.
    if (!SeriesInRange(seriesIndex) || !Grow(State().sizes[seriesIndex], barIndex, 0.0))
        return;
    State().sizes[seriesIndex][static_cast<std::size_t>(barIndex)] = size;
}

void SetGanttBarOrderColour(int seriesIndex, int barIndex, THZlecenie* order, TColor colour)
{
    if (!SeriesInRange(seriesIndex) || barIndex < 0)
        return;
    // Both tables are grown to the same index. Skipped bars get a null order and kGanttNoColour,
    // which the highlighting leaves alone.
    Grow<THZlecenie*>(State().orders[seriesIndex], barIndex, nullptr);
    Grow(State().colours[seriesIndex], barIndex, kGanttNoColour);
    State().orders[seriesIndex][static_cast<std::size_t>(barIndex)] = order;
    State().colours[seriesIndex][static_cast<std::size_t>(barIndex)] = colour;
}

int GanttBarHalfHeight(TChartSeries& series, int barIndex)
{
    const int k = GanttSeriesIndex(&series);
    double size = 0;
    if (SeriesInRange(k) && barIndex >= 0 && static_cast<std::size_t>(barIndex) < State().sizes[k].size())
        size = State().sizes[k][static_cast<std::size_t>(barIndex)];
    // A missing, zero or negative size falls back to a default in row-axis units, twice as tall on
    // series 1 as elsewhere.
    if (size <= 0)
        size = k == 1 ? 0.56 : 0.28;
    const TChartAxis& axis = series.Chart().Axis(series.VertAxis);
    const int64_t pixels = RoundHalfEven(axis.CalcSizeValue(size));
    // Never below 1, so a bar can still be seen and hit on a crowded chart: 25 pixels give 12, and
    // 1 pixel gives 1 instead of 0.
    return static_cast<int>(std::clamp<int64_t>(pixels / 2, 1, INT32_MAX));
}

int GanttBarAt(TChartSeries& series, int x, int y, int defaultIndex)
{
    const int k = GanttSeriesIndex(&series);
    if (series.Kind() != TSeriesKind::Gantt || (k != 1 && k != 3 && k != 4))
        return defaultIndex;
    const TChartAxis& h = series.Chart().Axis(series.HorizAxis);
    const TChartAxis& v = series.Chart().Axis(series.VertAxis);
    // Searched from the last bar back, so where bars overlap the one added later wins.
    for (int i = series.Count() - 1; i >= 0; --i) {
        const TChartValue& bar = series.Value(i);
        const int x1 = h.CalcPosValue(bar.X);
        const int x2 = h.CalcPosValue(bar.EndX);
        const int row = v.CalcPosValue(bar.Y);
        const int half = GanttBarHalfHeight(series, i);
        // Edges count as hits, and min and max keep the test right when the end lies left of the
        // start on the screen.
        if (row - half <= y && y <= row + half && std::min(x1, x2) <= x && x <= std::max(x1, x2))
            return i;
    }
    return defaultIndex;
}

bool IsGanttBarDimmed(int seriesIndex, int barIndex)
{
    const TGanttState& s = State();
    // With nothing selected no bar is dimmed; a bar without an order, or beyond the table, is not
    // dimmed either.
    if (s.selected.empty() || !SeriesInRange(seriesIndex) || barIndex < 0 ||
        static_cast<std::size_t>(barIndex) >= s.orders[seriesIndex].size())
        return false;
    const THZlecenie* order = s.orders[seriesIndex][static_cast<std::size_t>(barIndex)];
    return order && std::find(s.selected.begin(), s.selected.end(), order) == s.selected.end();
}

TColor LightenColour(TColor colour)
{
    const TColor c = ColorToRGB(colour);
    // Moves each channel three quarters of the way to 255: 0 becomes 191, 128 becomes 223, and 255
    // stays.
    auto channel = [](uint8_t x) { return static_cast<uint8_t>(RoundHalfEven(x + (255 - x) * 0.75)); };
    return RGBToColor(channel(GetRValue(c)), channel(GetGValue(c)), channel(GetBValue(c)));
}

void HighlightSelectedOrdersOnGantt()
{
    TChart* chart = GanttChart();
    if (!chart)
        return;
    TGanttState& s = State();
    // The selection is rebuilt on each call, so with no displayed schedule it ends up empty and
    // all bars get their own colours back.
    s.selected.clear();
    const THistoriaRS* historia = HistoriaRS();
    if (const THarm_RS* wh = historia ? historia->WyswietlanyHarmonogram : nullptr) {
        for (const auto& mark : wh->ListaZaznaczonychNaGancie_Whut) {
            const THPole* pole = mark ? mark->whpo : nullptr;
            // Breaks and fields without a process have no order to select.
            if (!pole || pole->JestPrzerwa() || !pole->wHProcesu)
                continue;
            THZlecenie* order = pole->wHProcesu->wHZlecenia;
            if (order && std::find(s.selected.begin(), s.selected.end(), order) == s.selected.end())
                s.selected.push_back(order);
        }
    }
    TChartRepaintHold hold(*chart);
    for (const int k : {1, 3}) {
        TChartSeries& series = chart->Series(k);
        // The table is usually longer than the series because it grows in blocks, and may be
        // shorter when bars were added without an order; only the common part is safe to index.
        const auto n = std::min<std::size_t>(static_cast<std::size_t>(series.Count()), s.orders[k].size());
        for (std::size_t i = 0; i < n; ++i) {
            const TColor own = s.colours[k][i];
            if (!s.orders[k][i] || own == kGanttNoColour)
                continue;
            const int bar = static_cast<int>(i);
            // The colour always starts from the table, not from the bar as shown, so repeated
            // calls do not lighten it further.
            series.SetValueColour(bar, IsGanttBarDimmed(k, bar) ? LightenColour(own) : own);
        }
    }
}

int GanttBarHeight(const TChart& chart, int rows)
{
    // A quarter of a row's height, rounded up: 400 pixels for 10 rows give 10, and 403 give 11. A
    // row count below 1 counts as 1, which avoids dividing by zero.
    const double x = chart.ClientSize().height() / (4.0 * std::max(1, rows));
    const int height = static_cast<int>(Ceil(x));
    // The result is also kept in the settings, so calling this changes shared state and is not a
    // mere calculation.
    if (O_S)
        O_S->UstawieniaINI_wykresy.WysokoscBara = height;
    return height;
}

void SetTimeAxisDateFormat(TChart& chart)
{
    // A base unit shorter than a day needs the clock time in the labels, hence the second line and
    // the larger bottom margin. The central object must exist here.
    const bool fine = O_S->JednostkaCzasu().Podstawowa < TModelCzasu::kDzien;
    TChartAxis& axis = chart.BottomAxis();
    axis.LabelsMultiLine = fine;
    axis.DateTimeFormat = fine ? QStringLiteral("dd.mm.yy hh:mm:ss") : QStringLiteral("dd.mm.yyyy");
    chart.MarginBottom = fine ? 20 : 4;
    chart.Invalidate();
}

void SeriesGetPointerStyle(TChartSeries& series, int barIndex)
{
    // PointerVertSize belongs to the whole series, so the height of a single bar has to be put
    // there bar by bar.
    const int half = GanttBarHalfHeight(series, barIndex);
    if (half != series.PointerVertSize)
        series.PointerVertSize = half;
}

void SeriesGetMarkText(TChartSeries& series, int barIndex, QString& label)
{
    if (label.isEmpty())
        return;
    if (IsGanttBarDimmed(GanttSeriesIndex(&series), barIndex)) {
        label.clear();
        return;
    }
    // The text must fit the full bar height. Two lines in a font 12 pixels high need 24, so a half
    // height of 11 hides the label and 12 keeps it.
    const auto lines = 1 + label.count(QLatin1Char('\n'));
    if (2 * GanttBarHalfHeight(series, barIndex) < lines * TChart::FontHeight(series.Marks.FontSize))
        label.clear();
}

void PanAxis(TChartAxis& axis, double percent) { axis.Pan(percent); }

void PanGanttTimeAxes(double percent)
{
    if (TChart* chart = GanttChart()) {
        TChartRepaintHold hold(*chart);
        // Both time axes move by the same percentage, or the top scale would drift from the bottom
        // one.
        PanAxis(chart->TopAxis(), percent);
        PanAxis(chart->BottomAxis(), percent);
    }
}

namespace {

// The time axis: a fixed view when asked for, else from time zero to the
// horizon, else (no horizon) the bars' own range.
void SetTimeRange(TChartAxis& axis, bool dates, bool fixView, double fixLo, double fixHi, int64_t horizon)
{
    // The fixed view wins over the horizon, so fixLo and fixHi have to be in the axis's own unit:
    // date values when dates is set, time units otherwise.
    if (fixView)
        axis.SetMinMax(fixLo, fixHi);
    else if (horizon > 0 && dates)
        axis.SetMinMax(O_S->CzasZero().Value(), TimeZeroPlus(static_cast<double>(horizon)).Value());
    else if (horizon > 0)
        axis.SetMinMax(0, static_cast<double>(horizon));
    else
        axis.SetAutomatic(true);
    axis.DateTime = dates;
}

// Rows numbered from 1 at the top; the right axis maps them as the left.
void SetRowAxes(TChart& chart, int rows)
{
    // Half a unit on either side centres each row on its whole number: 3 rows span 0.5 to 3.5.
    chart.LeftAxis().SetMinMax(0.5, rows + 0.5);
    chart.RightAxis().SetMinMax(0.5, rows + 0.5);
}

// Steps 3 and 4 of the set-up: the time axis and the scroll bar.
void SetupTimeAxis(TStanForm_k3& okno, bool dateTime, double scheduleStart, int64_t horizon, double lo, double hi)
{
    TChartAxis& axis = okno.Chart1.BottomAxis();
    const TGanttStoredRange stored = GanttStoredRange();
    TUstawieniaPaska pasek;
    pasek.Visible = horizon > 0;
    pasek.Min = 0;
    pasek.Max = horizon > 0 ? ClampToInt32(horizon) : 0;
    pasek.PageSize = horizon > 0 ? 1 : 0;
    if (!dateTime) {
        // The stored range counts from the schedule's start, so it is shifted: 10 to 50 with a
        // start of 100 shows 110 to 150.
        SetTimeRange(axis, false, Wykresy().FixView, stored.Minimum + scheduleStart, stored.Maximum + scheduleStart,
                     horizon);
        pasek.Position = pasek.Max;
        axis.Increment = 1;
    } else {
        // With dates the fixed view comes from lo and hi, the limits the axis had before this
        // set-up, already turned into time units.
        SetTimeRange(axis, true, Wykresy().FixView, TimeZeroPlus(lo).Value(), TimeZeroPlus(hi).Value(), horizon);
        if (horizon > 0) {
            // Read after SetTimeRange, so the scroll bar follows the new left edge. The clamp
            // keeps it within the bar, for instance at 0 when the view starts before time zero.
            const int64_t at = RoundHalfEven(O_S->JednostekCzasuBetween(O_S->CzasZero(), TDateTime(axis.Minimum())));
            pasek.Position = static_cast<int32_t>(std::clamp<int64_t>(at, 0, pasek.Max));
        }
        axis.Increment = 0;
    }
    okno.ScrollBar1.Set(pasek);
}

} // namespace

void SetupGanttAxes(bool dateTime, int rows, double scheduleStart, int64_t horizon)
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    if (!okno)
        return;
    TChart& chart = okno->Chart1;
    TChartRepaintHold hold(chart);
    TChartAxis& time = chart.BottomAxis();
    // The old limits must be taken before anything below changes the axis.
    double lo = time.Minimum();
    double hi = time.Maximum();
    // The flag still describes the previous set-up here. If that one used dates, its limits are
    // converted to units, so switching modes does not mix the two scales.
    if (GanttLastDateTimeMode()) {
        lo = O_S->JednostekOdCzasuZero(TDateTime(lo));
        hi = O_S->JednostekOdCzasuZero(TDateTime(hi));
    }
    // Widens the view to whole units, so 3.4 to 9.2 becomes 3 to 10. TimeZeroPlus would otherwise
    // cut 9.2 to 9 and lose the end.
    lo = std::floor(lo);
    hi = std::ceil(hi);

    const int wysokosc = GanttBarHeight(chart, rows);
    // Series 1 gets the full height and the other two half. With a height of 1, series 4 gets 0
    // while series 3 is kept at 1.
    chart.Series(1).PointerVertSize = wysokosc;
    chart.Series(4).PointerVertSize = wysokosc / 2;
    chart.Series(3).PointerVertSize = std::max(wysokosc / 2, 1);

    SetupTimeAxis(*okno, dateTime, scheduleStart, horizon, lo, hi);

    SetRowAxes(chart, rows);

    if (!Wykresy().OdZera) {
        // Moves the left edge to the schedule's start, and has to follow SetupTimeAxis, which
        // would overwrite it.
        const double s = dateTime ? TimeZeroPlus(static_cast<double>(RoundHalfEven(scheduleStart))).Value()
                                  : scheduleStart;
        const double max = time.Maximum();
        // Keeps the limits in order when the schedule starts past the horizon: a start of 120 with
        // a maximum of 100 gives 120 to 120.
        time.SetMinMax(s, std::max(max, s));
    }
    // Set last, since the conversion above needs the previous value and the next call will need
    // this one.
    GanttLastDateTimeMode() = dateTime;
    chart.Series(0).Marks.Visible = false;
}

void ClearResourceGantt()
{
    TStanFormGanttPrac* okno = Okno<TStanFormGanttPrac>();
    if (!okno)
        return;
    TChartRepaintHold hold(okno->ChartPrac);
    okno->Series1.Clear();
    okno->Series2.Clear();
    // Labels follow the base time unit as on the main chart; this needs the central object.
    SetTimeAxisDateFormat(okno->ChartPrac);
}

void SetupResourceGanttAxes(int rows, bool dates, int64_t horizon)
{
    TStanFormGanttPrac* okno = Okno<TStanFormGanttPrac>();
    if (!okno)
        return;
    TChart& chart = okno->ChartPrac;
    TChartRepaintHold hold(chart);
    const TGanttStoredRange stored = GanttStoredRange();
    // Floor and ceil widen the stored range to whole units before TimeZeroPlus cuts fractions off.
    if (dates)
        SetTimeRange(chart.BottomAxis(), true, Wykresy().FixView, TimeZeroPlus(std::floor(stored.Minimum)).Value(),
                     TimeZeroPlus(std::ceil(stored.Maximum)).Value(), horizon);
    else
        SetTimeRange(chart.BottomAxis(), false, Wykresy().FixView, stored.Minimum, stored.Maximum, horizon);
    // At least two rows, so a single resource does not fill the whole chart.
    rows = std::max(rows, 2);
    // With dates the row axes keep the limits they had, and rows has no effect.
    if (!dates)
        SetRowAxes(chart, rows);
}
