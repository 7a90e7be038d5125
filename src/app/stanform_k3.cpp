/*
 * Builds the five Gantt series of the schedule chart and sets up both vertical axes. Other code
 * addresses the series by index, so the order of the table must not change.
 */
#include "app/stanform_k3.h"

void TStanForm_k3::UtworzSerieWykresu()
{
    const struct {
        const char* name;
        const char* title;
        TAxisKind axis;
    } serie[] = {
        {"Series1", "1Series_label_left", TAxisKind::Left},
        {"Series2", "Series2_dane", TAxisKind::Right},
        {"Series3", "Series_label_right", TAxisKind::Right},
        {"Series4", "Series4_tpz", TAxisKind::Right},
        {"Series5", "Series_Przerwy", TAxisKind::Right},
    };
    for (const auto& s : serie) {
        TChartSeries& series = Chart1.AddSeries(TSeriesKind::Gantt, QString::fromLatin1(s.name));
        series.Title = QString::fromLatin1(s.title);
        series.VertAxis = s.axis;
    }
    // The rows are named by the labels of series 0; the right axis shows none.
    Chart1.LeftAxis().LabelsSource = &Chart1.Series(0);
    // Both axes are inverted together; otherwise bars on the right axis would run against the row
    // labels on the left.
    Chart1.LeftAxis().SetInverted(true);
    Chart1.RightAxis().SetInverted(true);
    Chart1.RightAxis().LabelsVisible = false;
}
