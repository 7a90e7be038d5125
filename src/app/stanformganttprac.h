// The resource-charts window ("Wykresy"): the Gantt chart of workers or
// orders that the schedule drawing fills.
#pragma once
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
};
