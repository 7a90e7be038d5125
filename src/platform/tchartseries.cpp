/*
 * Stores a series' points and tells the chart when they change. Both Add methods go through
 * Insert, which picks the position and reports the new data; a Gantt series starts unordered, the
 * other kinds ordered by X.
 */
#include "platform/tchartseries.h"

#include <algorithm>

#include "platform/tchart.h"

TChartSeries::TChartSeries(TChart& chart, TSeriesKind kind, const QString& name)
    : chart_(chart), kind_(kind), name_(name), ordered_(kind != TSeriesKind::Gantt)
{
}

int TChartSeries::AddGantt(double start, double end, double row, const QString& label, TColor colour)
{
    return Insert({start, end, row, label, colour});
}

int TChartSeries::AddXY(double x, double y, const QString& label, TColor colour)
{
    return Insert({x, x, y, label, colour});
}

int TChartSeries::Insert(TChartValue value)
{
    auto at = values_.end();
    // The binary search needs the stored points to be in X order already. Adding 3 to 1, 3, 3, 5
    // gives index 3.
    if (ordered_)
        at = std::upper_bound(values_.begin(), values_.end(), value.X,
                              [](double x, const TChartValue& v) { return x < v.X; });
    // Taken before the insert, which may reallocate and invalidate the iterator.
    const auto index = at - values_.begin();
    values_.insert(at, std::move(value));
    chart_.DataChanged();
    return static_cast<int>(index);
}

void TChartSeries::Clear()
{
    values_.clear();
    chart_.DataChanged();
}

void TChartSeries::SetValueColour(int index, TColor colour)
{
    if (index < 0 || index >= Count())
        return;
    values_[static_cast<std::size_t>(index)].Colour = colour;
    chart_.Repaint();
}

TColor TChartSeries::ValueColour(int index) const
{
    const TColor c = Value(index).Colour;
    return c == clTeeColor ? SeriesColour : c;
}

QString TChartSeries::MarkText(int index)
{
    // A copy, so the callback's edits leave the stored label alone.
    QString label = Value(index).Label;
    if (OnGetMarkText)
        OnGetMarkText(*this, index, label);
    return label;
}
