// The resource-charts window ("Wykresy"): the Gantt chart of workers or
// orders that the schedule drawing fills, and the load charts of the
// displayed schedule's competence groups and workstations.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/stanyokien.h"
#include "platform/tchart.h"

class TStanFormGanttPrac : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TFormGanttPrac";

    TStanFormGanttPrac();

    // Series1 carries marks on the right axis, Series2 has no pointer, and
    // the stair line Series3 stays inactive.
    TChart ChartPrac;
    TChartSeries& Series1;
    TChartSeries& Series2;
    TChartSeries& Series3;
    // The time axis shows dates while ticked; the bar height in pixels.
    bool CheckBox_DateTimeFormat = false;
    int32_t SpinEdit_wysokoscBara = 0;

    // The load charts in the order they were built: a chart per competence
    // group, the groups' summary, a chart per workstation, the
    // workstations' summary. They live until the next build.
    std::vector<std::unique_ptr<TChart>> WykresyObciazenia;
    // The load charts' height (50 to 300), "tytuł wykresu" and the label
    // font size read when they are built (0 to 100).
    static constexpr int32_t kWysokoscMin = 50;
    static constexpr int32_t kWysokoscMax = 300;
    int32_t ScrollBar1 = 200;
    bool CheckBox1 = true;
    int32_t SpinEdit_fontSize = 8;
    // Told when the load charts were dropped and again when they were
    // built; the window shows the charts listed then.
    std::function<void()> OnWykresyObciazenia;
};
