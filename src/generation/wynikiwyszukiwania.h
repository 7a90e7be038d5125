// What the running searches publish for the progress display, which reads
// it on every tick: the best and the worst kept schedule of the current
// search, and the progress ticks since the start of the run. The searches
// know them as BestSearchSchedule, WorstSearchSchedule and SearchTickCount.
//
// The schedules are never owned here; they are cleared at the start of
// every run, and readers check that a schedule is still alive before use.
#pragma once
#include <cstdint>

class THarm_RS;

extern THarm_RS* BestSchedule;
extern THarm_RS* WorstSchedule;
extern int32_t ProgressTickCount;
