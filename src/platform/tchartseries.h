// One series of a chart: Gantt bars (start, end, row, label, colour), or
// bars, a line or an area over points of (x, y) with a colour each. The
// points keep the order they were added in unless the X values are ordered.
#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "platform/tchartaxis.h"
#include "platform/tcolor.h"

class TChart;

enum class TSeriesKind { Gantt, Bar, Line, Area };

// A point's colour that means "the series' colour".
constexpr TColor clTeeColor = 0x20000000;

struct TChartValue {
    double X = 0;    // a bar's start
    double EndX = 0; // a Gantt bar's end
    double Y = 0;    // a Gantt bar's row
    QString Label;
    TColor Colour = clTeeColor;
};

// The labels of a series' points, drawn on or over them.
struct TChartMarks {
    bool Visible = true;
    bool Transparent = false;
    bool Frame = true;
    int FontSize = 8;
    int ArrowLength = 0;
    // The box behind a label that is not transparent, and the pixels it
    // keeps free around the text.
    TColor BackColour = clWhite;
    int Margin = 0;
};

class TChartSeries {
public:
    TChartSeries(TChart& chart, TSeriesKind kind, const QString& name);
    TChartSeries(const TChartSeries&) = delete;
    TChartSeries& operator=(const TChartSeries&) = delete;

    TChart& Chart() const { return chart_; }
    TSeriesKind Kind() const { return kind_; }
    const QString& Name() const { return name_; }

    int Count() const { return static_cast<int>(values_.size()); }
    const TChartValue& Value(int index) const { return values_[static_cast<std::size_t>(index)]; }
    // Each returns the new point's index.
    int AddGantt(double start, double end, double row, const QString& label = {}, TColor colour = clTeeColor);
    int AddXY(double x, double y, const QString& label = {}, TColor colour = clTeeColor);
    void Clear();
    // An index outside the points is ignored.
    void SetValueColour(int index, TColor colour);
    // The colour a point is painted in.
    TColor ValueColour(int index) const;
    // The label shown on a point: its own, as the mark-text callback leaves it.
    QString MarkText(int index);

    // New points go in X order (after equal ones) while set.
    bool XValuesOrdered() const { return ordered_; }
    void SetXValuesOrdered(bool ordered) { ordered_ = ordered; }
    // The series' X values are date-times.
    bool XValuesDateTime = false;

    QString Title;
    bool Active = true;
    TColor SeriesColour = clRed;
    TAxisKind VertAxis = TAxisKind::Left;
    TAxisKind HorizAxis = TAxisKind::Bottom;
    TChartMarks Marks;
    // Half the pixel height of a Gantt bar; the pointer-style callback may
    // change it before each bar is painted or measured.
    int PointerVertSize = 4;
    bool PointerVisible = true;
    // The bars' outline is drawn.
    bool PenVisible = true;

    // Asked before each bar is painted or measured.
    std::function<void(TChartSeries&, int index)> OnGetPointerStyle;
    // May change or empty the label of a point before it is drawn.
    std::function<void(TChartSeries&, int index, QString& label)> OnGetMarkText;

private:
    int Insert(TChartValue value);

    TChart& chart_;
    TSeriesKind kind_;
    QString name_;
    std::vector<TChartValue> values_;
    bool ordered_ = false;
};
