/*
 * Builds the chart's three series and its axes; ChartPrac is declared before the series references
 * because they bind to what its AddSeries returns.
 */
#include "app/stanformganttprac.h"

TStanFormGanttPrac::TStanFormGanttPrac()
    : TStanOkna(QString::fromLatin1(kKlasa)),
      Series1(ChartPrac.AddSeries(TSeriesKind::Gantt, QStringLiteral("Series1"))),
      Series2(ChartPrac.AddSeries(TSeriesKind::Gantt, QStringLiteral("Series2"))),
      Series3(ChartPrac.AddSeries(TSeriesKind::Line, QStringLiteral("Series3")))
{
    Series1.VertAxis = TAxisKind::Right;
    Series2.PointerVisible = false;
    // The worker rows are named by Series2's labels.
    ChartPrac.LeftAxis().LabelsSource = &Series2;
    Series3.Active = false;
    // Both are inverted, so Series1 on the right axis runs the same way as the left-axis rows.
    ChartPrac.LeftAxis().SetInverted(true);
    ChartPrac.RightAxis().SetInverted(true);
}
