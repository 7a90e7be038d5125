// The developer window's test Gantt chart: four empty Gantt series when the
// window is made, and on request the chart of five labelled series with
// its title and fixed axes.
#pragma once

class TChart;

// Four empty Gantt series.
void DodajSeriePoczatkowe(TChart& chart);
// Removes every series, sets the look and axes of the test chart and adds
// its five series in order: "Series_label_right", "Series_Przerwy",
// "Series_label_left", "Series4_tpz", "Series2_dane".
void UstawWykresTestowy(TChart& chart);
