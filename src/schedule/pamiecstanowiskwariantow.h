// The scheduled workstation of a model workstation, remembered while one
// schedule is built. Each placement resolves the same chosen variants many
// times (each sum of booked work, each constraint search), and the
// placements of one build the same workstations again; each resolution is
// a look-up by Id. Nothing a build does renames a workstation or adds one
// to a schedule (commands that change the model stay out while work runs),
// so within one scope the first answer stands. Scopes nest (a build, its
// placements); the outermost forgets what was remembered, so an Id changed
// between builds is read afresh.
#pragma once
#include <cstdint>

#include "platform/sprawdzanie.h"

class THarm_RS;
class THStanowisko;
class TStanowisko;

class TPamiecStanowiskWariantow {
public:
    TPamiecStanowiskWariantow();
    ~TPamiecStanowiskWariantow();
    TPamiecStanowiskWariantow(const TPamiecStanowiskWariantow&) = delete;
    TPamiecStanowiskWariantow& operator=(const TPamiecStanowiskWariantow&) = delete;
};

// HStanowiskoByIDStanowiska(wh, ws.Id), remembered while a scope lives.
THStanowisko* HStanowiskoStanowiska(const THarm_RS& wh, const TStanowisko& ws);

// For tests: while `sprawdzaj` is set, every remembered answer is also
// looked up plainly; the answers compared and those that differ are
// counted.
TSprawdzanie& SprawdzanieStanowiskWariantow();

// The number of the outermost scope open, 0 when none: what a build
// settles under one number stands until that scope closes.
uint64_t ZakresPamieciStanowisk();
