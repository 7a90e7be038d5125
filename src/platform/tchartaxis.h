// One axis of a chart: its range (set, or taken from the series' values when
// automatic), direction, labels and title, and the mapping between values
// and chart pixels. The pixel span comes from the chart's layout at its
// client size; an axis belongs to its chart.
#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "platform/chartcanvas.h"
#include "platform/tcolor.h"

class TChart;
class TChartSeries;

enum class TAxisKind { Left, Right, Top, Bottom };

struct TAxisLabel {
    double Value = 0;
    QString Text;
};

class TChartAxis {
public:
    TChartAxis(TChart& chart, TAxisKind kind);
    TChartAxis(const TChartAxis&) = delete;
    TChartAxis& operator=(const TChartAxis&) = delete;

    TAxisKind Kind() const { return kind_; }
    bool Horizontal() const { return kind_ == TAxisKind::Top || kind_ == TAxisKind::Bottom; }

    // The range in force: the values of the series on this axis while
    // automatic and the axis has any, else the range set.
    double Minimum() const;
    double Maximum() const;
    // Both ends at once; the axis stops being automatic.
    void SetMinMax(double minimum, double maximum);
    void SetMinimum(double minimum);
    void SetMaximum(double maximum);
    bool Automatic() const { return automatic_; }
    void SetAutomatic(bool automatic);
    bool Inverted() const { return inverted_; }
    void SetInverted(bool inverted);
    // Shifts both ends by percent of the range in force.
    void Pan(double percent);

    // The pixel of a value and the value of a pixel, along this axis, at the
    // chart's client size; a value past the range maps past the plot.
    double CalcPosValueF(double value) const;
    int CalcPosValue(double value) const;
    double CalcPosPoint(int pixel) const;
    // Pixel length of a span of values (never negative).
    double CalcSizeValue(double span) const;
    // The pixels of the axis's ends (top or left first).
    int IStartPos() const;
    int IEndPos() const;

    // The labels shown: the labels of LabelsSource's points on the axis
    // when set, else values at least Increment apart (a multiple of it
    // where the labels would overlap; chosen when 0) formatted as dates or
    // numbers.
    std::vector<TAxisLabel> Labels() const;

    // What the labels and title look like; set freely, then repaint.
    bool Visible = true;
    bool LabelsVisible = true;
    double Increment = 0;
    // Labels on several lines: a label's blanks become line breaks.
    bool LabelsMultiLine = false;
    // Labels as dates (DateTimeFormat, "dd.mm.yyyy" when empty) or as
    // numbers (ValueFormat).
    bool DateTime = false;
    QString DateTimeFormat;
    QString ValueFormat = QStringLiteral("0.###");
    TChartSeries* LabelsSource = nullptr;
    // Called with each label's text before it is shown; may change it.
    std::function<void(const TChartAxis&, QString& text)> OnGetLabel;
    int LabelsFontSize = 8;
    // Percent of a label's size kept free between labels.
    int LabelsSeparation = 0;
    QString Title;
    bool TitleVisible = true;
    int TitleFontSize = 8;
    // Lines across the plot at the labels or, centred, halfway between
    // them (between the rows of a row axis).
    bool GridVisible = false;
    bool GridCentered = false;
    TChartPenStyle GridStyle = TChartPenStyle::Dot;
    TColor GridColour = clGray;

private:
    friend class TChart;

    TChart& chart_;
    TAxisKind kind_;
    double minimum_ = 0;
    double maximum_ = 0;
    bool automatic_ = true;
    bool inverted_ = false;
};
