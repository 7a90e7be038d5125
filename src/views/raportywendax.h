// The client firm's reports of fixed layout, ";"-separated: the monthly
// load and use of the workstations over the year 2012 (with a column for
// the time before it and one for January 2013), and for its second project
// a table of workstation parameters and one of order flow with summary
// lines. Times are time units taken as minutes.
//
// Where a divisor is 0 the value is not shown as a quotient: the use of a
// zero shift is an empty cell, a mean over fewer than two orders (or none)
// is 0.
#pragma once
#include <QStringList>
#include <cstdint>

class THarm_RS;

// The load table and the use table: per workstation its name, its fields
// (breaks included), its load with and without set-up and its work in each
// of the 16 periods; the use is that work in per cent of dlugoscZmiany
// minutes on each working day of the period.
QStringList WEndax_ObciazenieStanowisk(const THarm_RS& wh, int32_t dlugoscZmiany);
// Both tables appended to the report window as one update, with the shift
// length of the external-data window ("Liczba minut na zmianę", 450 while
// that window is closed; a text that is no integer counts as 0).
void WEndax_ObciazenieStanowiskDoR2(const THarm_RS& wh);

// Appends the workstation-parameter table: per workstation with an
// operation field, its load per order, operations, load in minutes and
// hours, the span of its work, the mean spacing of its orders, the breaks
// and the forced moves.
void WEndax_Projekt2_ObciazenieStanowiskDoR2(const THarm_RS& wh, QStringList& sl);
// Appends the order-flow table (per order its nominal load, end, flow,
// lateness, distances from the previous order's start and end, stay, breaks
// and forced moves) and the six summary lines: mean cycle, mean stay, Cmax,
// CŚr, Fmax and FŚr.
void WEndax_Projekt2_ZleceniaDoR2(THarm_RS& wh, QStringList& sl);
