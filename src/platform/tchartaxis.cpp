/*
 * Converts between values and pixels along one chart axis and holds that axis's range, mode and
 * direction. The chart supplies the other half: its plot rectangle gives the pixel ends, and its
 * EffectiveRange gives the range in force. Neither is cached here, so each conversion follows the
 * current layout and data. Setters store their state and then invalidate the chart.
 */
#include "platform/tchartaxis.h"

#include <algorithm>
#include <cmath>

#include "platform/formatdatetime.h"
#include "platform/formatfloat.h"
#include "platform/rounding.h"
#include "platform/tchart.h"
#include "platform/tchartseries.h"

TChartAxis::TChartAxis(TChart& chart, TAxisKind kind) : chart_(chart), kind_(kind) {}

void TChartAxis::SetMinMax(double minimum, double maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    automatic_ = false;
    chart_.Invalidate();
}

void TChartAxis::SetMinimum(double minimum) { SetMinMax(minimum, maximum_); }

void TChartAxis::SetMaximum(double maximum) { SetMinMax(minimum_, maximum); }

void TChartAxis::SetAutomatic(bool automatic)
{
    automatic_ = automatic;
    chart_.Invalidate();
}

void TChartAxis::SetInverted(bool inverted)
{
    inverted_ = inverted;
    chart_.Invalidate();
}

// Starts from the range in force, so panning an automatic axis fixes it at the shifted range:
// 0..200 panned by 10 becomes 20..220.
void TChartAxis::Pan(double percent)
{
    const double lo = Minimum();
    const double hi = Maximum();
    const double shift = (hi - lo) * percent / 100.0;
    SetMinMax(lo + shift, hi + shift);
}

int TChartAxis::IStartPos() const
{
    const QRect plot = chart_.PlotRect();
    return Horizontal() ? plot.left() : plot.top();
}

int TChartAxis::IEndPos() const
{
    const QRect plot = chart_.PlotRect();
    // QRect::right() is left + width - 1; adding the full width makes the span equal the plot's
    // size.
    return Horizontal() ? plot.left() + plot.width() : plot.top() + plot.height();
}

// With a range of 10..20 and a vertical plot from 50 to 150, value 12 has fraction 0.2 and lands
// at 150 - 20 = 130. An empty range puts every value at the minimum's end.
double TChartAxis::CalcPosValueF(double value) const
{
    const double lo = Minimum();
    const double hi = Maximum();
    const double start = IStartPos();
    const double end = IEndPos();
    const double frac = hi != lo ? (value - lo) / (hi - lo) : 0.0;
    // Values grow rightwards and upwards unless inverted.
    const bool fromStart = Horizontal() != inverted_;
    return fromStart ? start + frac * (end - start) : end - frac * (end - start);
}

int TChartAxis::CalcPosValue(double value) const
{
    const double px = CalcPosValueF(value);
    // NaN fails the comparison and gives INT32_MAX.
    if (!std::isfinite(px))
        return px < 0 ? INT32_MIN : INT32_MAX;
    return ClampToInt32(RoundHalfEven(std::clamp(px, -2.0e9, 2.0e9)));
}

// Inverse of CalcPosValueF, with the same direction test; a plot of no size would divide by zero,
// so it yields the minimum.
double TChartAxis::CalcPosPoint(int pixel) const
{
    const double lo = Minimum();
    const double hi = Maximum();
    const double start = IStartPos();
    const double end = IEndPos();
    if (end == start)
        return lo;
    const bool fromStart = Horizontal() != inverted_;
    const double frac = fromStart ? (pixel - start) / (end - start) : (end - pixel) / (end - start);
    return lo + frac * (hi - lo);
}

double TChartAxis::CalcSizeValue(double span) const
{
    const double range = Maximum() - Minimum();
    if (range == 0)
        return 0;
    return std::fabs(span * (IEndPos() - IStartPos()) / range);
}

std::vector<TAxisLabel> TChartAxis::Labels() const
{
    return chart_.AxisLabels(*this, Minimum(), Maximum(), IEndPos() - IStartPos());
}

double TChartAxis::Minimum() const
{
    double lo = 0;
    double hi = 0;
    chart_.EffectiveRange(*this, lo, hi);
    return lo;
}

double TChartAxis::Maximum() const
{
    double lo = 0;
    double hi = 0;
    chart_.EffectiveRange(*this, lo, hi);
    return hi;
}
