// The resource-charts window's Gantt chart filled from the displayed
// schedule: one row per scheduled order (each slot of its fields a bar), or
// the worker rows with their axes and title.
#pragma once
#include <cstdint>

class THarm_RS;
class THPole;
class THZlecenie;
class TChartSeries;
class TTermin;

// Opens and shows the window; draws when a schedule is displayed.
void RysujGanttaZlecen(THarm_RS& wh);
void RysujGanttaPrac(THarm_RS& wh);
// The order's row ip + 1 in seria. The schedule chart's bar indexes in the
// slots are left as they are: they belong to the schedule chart.
void RysujWierszGantta(THarm_RS& wh, THZlecenie& hz, int ip, TChartSeries& seria);
// The part of pole occupying wT on the order row iPrac + 1; the index of
// the bar added last, -1 when none.
int RysujPoleGanttaZlec(const THPole& pole, int iPrac, int32_t poczatek, int32_t koniec, TChartSeries& seria,
                        const TTermin& wT);

// Fills and empties the schedule's slot for the workers' chart.
void ZainstalujRysowanieGanttaPrac();
void OdinstalujRysowanieGanttaPrac();
