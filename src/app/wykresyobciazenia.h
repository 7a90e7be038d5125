// The load charts of the resource-charts window: for the displayed
// schedule, the number of units of each competence group and workstation
// in use over time, one area chart per resource and one summary chart per
// kind, and the names their picture files get.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/tcolor.h"

class TChart;
class TChartSeries;
class TListaZajetosci;
class TStanFormGanttPrac;

// The points of one resource's busy intervals, two per interval (its start
// and its end): at the units operations take in the series' colour, or at
// 0 in white where the calendar closes the interval or no operation takes
// it. Consecutive intervals touch, so the area is a step profile.
void DodajPunktyObciazenia(TChartSeries& seria, const TListaZajetosci& lista);

// Drops the old load charts; with a displayed schedule, rebuilds its
// occupancy lists and builds the charts of its groups and workstations,
// over ChartPrac's time range, then tells the window.
void BudujWykresyObciazenia(TStanFormGanttPrac& okno);
// Every load chart's height and title visibility from the window's
// controls.
void UstawWykresyObciazenia(TStanFormGanttPrac& okno);

// The picture file of each chart, in the order given: the folder (which
// ends in "/"), "ResourceLoad_", the first line of the title as a safe file
// name part, "_", the time stamp and the extension. A name an earlier chart
// already took gets "_2", "_3", ... before the extension.
QStringList NazwyPlikowWykresow(const QString& folder, const QStringList& tytuly, const QString& stempel,
                                const QString& rozszerzenie);
// The first line of a chart's title, empty for none.
QString PierwszaLiniaTytulu(const TChart& chart);
