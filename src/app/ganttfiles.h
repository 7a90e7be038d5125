// File services of the schedule display: the disturbance list written as a
// ".zak" file (four 32-bit little-endian integers per disturbance, no
// header), its reader, which does nothing, and a Gantt chart drawn from a
// ".har1" text file (Windows-1250) into the schedule window's chart.
#pragma once
#include <QString>

// Writes columns 1-4 of the rows 1 .. LiczbaInstancjiZaklocen of the
// schedule window's disturbance grid. Every cell is checked first: a cell
// that is not an integer is named in a message and the previous file stays
// as it was. False when nothing was written.
bool SaveDisturbanceList(const QString& fileName);
void LoadDisturbanceList();

// Draws the bars of the text file on series 1 of the schedule chart (the
// window's state is opened when it is closed) and sets the axes for its
// rows and a horizon of 100. "!t", "!v" and "!h" lines give the chart and
// axis titles, "/" lines are comments, every other line is one bar,
// "row;label;start;end;colour;" with a colour of the 14-colour palette (an
// index outside 1-14 draws a white bar). A read error is shown; the bars
// read before it stay.
void DrawGanttFromTextFile(const QString& fileName);
