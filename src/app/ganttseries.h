// The bookkeeping of the Gantt charts: the roles of the schedule chart's
// five series, the per-bar tables of heights, orders and colours, the
// palette, the highlighting of the selected orders, the events that size
// and label each bar, and the set-up of the time and row axes; also the
// axes of the resource-charts window's Gantt chart.
//
// They work on the open schedule window's chart (TStanForm_k3::Chart1) and
// do nothing that needs it while it is closed.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/tchart.h"
#include "platform/tcolor.h"

class THZlecenie;

// The series of the schedule chart, by index.
constexpr int kGanttSeriesCount = 5;
// The colour table's "no colour".
constexpr TColor kGanttNoColour = 0x1FFFFFFF;

// Per-bar tables, one per series index 0-4, indexed by the bar's index in
// its series; emptied by ClearGanttChart.
std::array<std::vector<double>, kGanttSeriesCount>& GanttBarSizes();
std::array<std::vector<THZlecenie*>, kGanttSeriesCount>& GanttBarOrders();
std::array<std::vector<TColor>, kGanttSeriesCount>& GanttBarColours();
// The 14 colours of the chart drawn from a text file.
std::array<TColor, 14>& GanttPalette();
// The distinct orders of the displayed schedule's selection marks.
std::vector<THZlecenie*>& SelectedGanttOrders();
// The time range last set by scrolling, in time units.
struct TGanttStoredRange {
    double Minimum = 0;
    double Maximum = 0;
};
TGanttStoredRange& GanttStoredRange();
// The date-time mode of the previous axis set-up.
bool& GanttLastDateTimeMode();
// Releases the tables, the selection and the stored range (shut-down).
void ReleaseGanttChartState();

// The open schedule window's chart, or nullptr.
TChart* GanttChart();

void ClearGanttChart();
// Empties the per-bar tables of all five series.
void ClearGanttBarTables();
void FillGanttPalette();
// The series' index in the schedule chart; -1 when it is not there or the
// window is closed.
int GanttSeriesIndex(const TChartSeries* series);
// Table writes; a series index outside 0-4 or a negative bar index is
// ignored. A short table grows to the largest of twice its length, i + 1
// and 256 entries.
void SetGanttBarSize(int seriesIndex, int barIndex, double size);
void SetGanttBarOrderColour(int seriesIndex, int barIndex, THZlecenie* order, TColor colour);
// Half a bar's pixel height (at least 1): its recorded size in rows, else
// 0.56 rows on series 1 and 0.28 on the others.
int GanttBarHalfHeight(TChartSeries& series, int barIndex);
// The last bar of series 1, 3 or 4 of the schedule chart under the pixel,
// else the default.
int GanttBarAt(TChartSeries& series, int x, int y, int defaultIndex);
// The bar belongs to an order outside a non-empty selection.
bool IsGanttBarDimmed(int seriesIndex, int barIndex);
// Three quarters of the way to white, each channel rounded half to even.
TColor LightenColour(TColor colour);
// Takes the selection from the displayed schedule's marks and recolours the
// order bars of series 1 and 3: other orders' bars lightened, the rest in
// their own colour; one repaint follows.
void HighlightSelectedOrdersOnGantt();
// The pixel bar height for the rows (fewer than 1 count as 1), rounded up;
// also stored in the chart settings' WysokoscBara.
int GanttBarHeight(const TChart& chart, int rows);
// The time axis, row axes, bar heights and scroll bar; the horizon is the
// schedule's validity end.
void SetupGanttAxes(bool dateTime, int rows, double scheduleStart, int64_t horizon);
// Date format and bottom margin of a date-time axis by the model's unit.
void SetTimeAxisDateFormat(TChart& chart);
// The chart events of series 1, 3 and 4: each bar's height before it is
// painted, and labels of dimmed bars and of bars too low for them hidden.
void SeriesGetPointerStyle(TChartSeries& series, int barIndex);
void SeriesGetMarkText(TChartSeries& series, int barIndex, QString& label);
// Shifts an axis by percent of its range.
void PanAxis(TChartAxis& axis, double percent);
void PanGanttTimeAxes(double percent);

// The resource-charts window's Gantt chart.
void ClearResourceGantt();
void SetupResourceGanttAxes(int rows, bool dates, int64_t horizon);
