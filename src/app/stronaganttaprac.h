// The commands of the resource-charts window's Gantt page that draw: the
// orders' chart, and the workers' chart again after a change of its time
// axis or breaks.
#pragma once

class TStanFormGanttPrac;

// "wg Zleceń": the orders' chart of the displayed schedule; without one
// "Harmonogram nie został jeszcze wygenerowany.".
void WgZlecenClick();
// "DateTime": the chart's time values as dates or not, then the workers'
// chart again.
void CheckBox_DateTimeFormatClick(TStanFormGanttPrac& okno, bool daty);
// "Show Breaks": the workers' chart again (the breaks follow the chart
// options, not the box).
void CheckBox_ShowBreaksClick();
