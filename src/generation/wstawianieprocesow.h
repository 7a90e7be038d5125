// Placing one scheduled order from its main process: forward, each process
// after the processes it needs (as early as the release dates and the
// predecessors allow), or backward, each process before the processes that
// need it (as late as the given end allows). Every field goes through the
// single-field insertion.
//
// A walk visits each process once. A process met again while its own
// predecessors (forward) or successors (backward) are still being placed
// is a cyclic link of the order's processes: the walk records the problem
// "CYKL_PROC" once per process and goes on without following the link.
// A process listed as its own predecessor is passed over.
#pragma once
#include <cstdint>

class THarm_RS;
class THZlecenie;
class THProces;

// The process's earliest start raised to the moment after which its first
// field may start behind the last field of each predecessor process (its
// overlap end); returns it. A process without fields, or a predecessor
// without any, adds nothing.
int32_t UstalMinTRozpoczeciaHProcesu(THProces& wskHp);

// The main process's earliest start := the later of the production order's
// and the main order process's release dates; the main process placed
// forward. True (the process result); False without a main process.
bool WstawHZlecenieForward(THarm_RS& wh, THZlecenie& whz, bool ZmianaWariantu);
// Every process of the order gets the latest end DataBackward and the
// earliest start := the latest of its order process's release date, the
// production order's release date and the event time; then the main
// process is placed backward. Its result; False without a main process.
bool WstawHZlecenieBackward(THarm_RS& wh, THZlecenie& whz, int32_t DataBackward, bool ZmianaWariantu);

// The predecessors first (each recursively, the walk ending at a stop),
// then, unless stopped, the process's earliest start raised, its fields
// inserted forward in list order, the process listed in the insertion
// order and the build record "   OK - HProces ...". Always True.
bool WstawHProcesForward(THarm_RS& wh, THProces& whp, bool ZmianaWariantu);
// The fields inserted backward from the last, stopping at the first that
// is not placed (every result counts as placed in the pinned-operations
// phase); nothing is tried once stopped or when the process is finished or
// placed (True). The process is listed in the insertion order. On success
// each predecessor gets its latest end lowered to this process's start and
// is placed the same way once all its successors are placed (or always in
// the pinned phase); the first failure ends the walk and is the result.
// DataZakonczenia is not read: the latest end is the process's own.
bool WstawHProcesBackward(THarm_RS& wh, THProces& whp, int32_t DataZakonczenia, bool ZmianaWariantu);
