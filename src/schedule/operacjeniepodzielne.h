// Indivisible operations that no workstation calendar can hold: an
// operation that may be neither interrupted nor resumed needs one
// continuous work period at least as long as its whole batch. Such an
// operation is told to the planner before placement tries in vain.
#pragma once
#include <cstdint>

class THarm_RS;
class TStanowisko;

// The longest continuous work of a workstation, in processing time units:
// the positive periods of its calendar merged (touching ones too, keeping
// the larger efficiency), less its merged non-working periods, each part
// counted as length x efficiency / 100. kOkresNieograniczony when nothing
// is left, when a part spans the whole calendar horizon, or when the
// calendar has no positive periods and no breaks cut the time axis.
inline constexpr int64_t kOkresNieograniczony = 2147483647;
int64_t NajdluzszyCiaglyOkresPracy(const TStanowisko& ws);

// With calendars in use (and positive periods not beyond them) and a
// positive horizon: for every indivisible operation of the schedule
// (neither preemptive, resumable nor of automatic efficiency) whose batch
// fits no variant's workstation, a note in UwagiHarmPoprawnego and the run
// log (once) and the problem NIEPODZ, naming the variant that comes
// closest.
void UwagiOperacjeNiepodzielnePozaKalendarzem(THarm_RS& wh);
