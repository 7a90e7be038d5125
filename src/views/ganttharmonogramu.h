// A schedule drawn as a Gantt chart on the schedule window's chart: one row
// per workstation (in lanes on a workstation that takes several fields at
// once), worker rows on request, one bar per occupied slot. The bar index of
// each drawn slot goes to its IdNaGancie (-1 when it drew nothing), so the
// marks drawn over the chart find their bars.
#pragma once
#include <cstdint>

class THarm_RS;
class THPole;
class THPracownik;
class THStanowisko;
class TTermin;
class TUzupelnienieHPola;

// Opens and shows the schedule window, clears its chart and draws wh
// (nothing when nil); with WidokCalosci the axes show the whole schedule.
void RysujGantta(THarm_RS* wh, bool WidokCalosci);

// One workstation row at row position pozY; in lanes when the workstation
// takes two or more fields at once.
void RysujWierszGantta(THStanowisko& whs, int pozY);
void RysujWierszGanttaTory(THStanowisko& whs, int pozY);
// One worker row at row position ip, on the schedule chart.
void RysujWierszGantta(THPracownik& whp, int ip);

// The part of pole occupying the slot wT on a workstation row; in lane mode
// (WysokoscToru > 0) centred at YToru, WysokoscToru rows high. The index of
// the bar added, -1 when none.
int RysujPoleGantta(const THPole& pole, int pozY, int32_t poczatek, int32_t koniec, const TTermin& wT, double YToru,
                    double WysokoscToru);
// The same on the worker row iPrac + 1; wuz (may be nil) gives the
// competence group.
int RysujPoleGanttaPrac(const THPole& pole, int iPrac, int32_t poczatek, int32_t koniec, const TTermin& wT,
                        const TUzupelnienieHPola* wuz);

// Fills and empties the schedule's drawing slots.
void ZainstalujRysowanieGantta();
void OdinstalujRysowanieGantta();
