// The schedule window's commands over its lists of schedules: which
// schedule the chart shows (variant list, history position), accepting a
// schedule into the history of changes, copying and deleting entries of
// the current list, the next disturbance and its variants, splitting the
// chosen field and checking a schedule. They act on the window's core
// state and the schedule history; without the window's state the list
// commands do nothing.
#pragma once
#include <cstdint>

class THarm_RS;

// The schedule that item i of the variant list stands for: item 0 the last
// accepted schedule; with a history of changes item i the reaction base's
// variant i - 1, without one schedule i - 1 of the current list.
THarm_RS* HarmonogramPozycjiWariantow(int32_t i);

// The variant list's chosen schedule drawn over its whole time range (none
// for item 0 without a history: the chart is emptied); the main window's
// list, the resource-charts and details windows follow.
void ComboBox_WariantyChange();
// History entry at the position (0 when outside the range) drawn.
void SpinEdit_historiaHChange(int32_t wartosc);
// The last accepted schedule, else the first of the current list.
void rysuj1Click();
// The chosen schedule of the current list copied into the history.
void Wybranyharmonogram1Click();
// The displayed schedule copied, "*" as its short comment, right after it.
void Copyschedule1Click();
// The displayed schedule taken out of the current list; it stays shown.
void Deleteschedule1Click();
// The next disturbance in; its variants fill the variant list.
void WprowadzZdarzenieClick();
// The chosen variant accepted into the history.
void ZastosujWariantClick();
// Asks for a time and splits the chosen field there, then schedules again.
void SplitOperation1Click();
// The displayed schedule checked, three lines to the report window.
void Checkschedule1Click();
