// Forward insertion of one field into its resource groups: as early as
// possible from an earliest start, on one workstation of its variants with
// the workers of every competence group it needs.
//
// Each pass chooses the candidates, rebuilds their occupancy lists, finds
// the busy intervals ahead (the constraints) and places the field before
// the nearest constraint that leaves room, splitting a divisible operation
// into pieces around constraints, or after the last one. A field that ends
// before the earliest end is tried again from a start later by the
// shortfall. A start outside the operation's start window raises OKNO and
// stops the whole run.
//
// Only this level pumps messages and polls the stop flag; the assignments
// below it run to their end.
//
// Past every constraint a pass tries the field from the last constraint's
// end; when the pass's correction trial (from its earliest start, with
// nothing ahead) was the last assignment call and a commit from there would
// take over its map, that trial's result stands for the trial.
#pragma once
#include <cstdint>

#include "platform/sprawdzanie.h"
#include "schedule/dwie_liczby.h"

class THarm_RS;
class THPole;

// whpo may be replaced by the kept part when split pieces are joined back.
// CzasyOK is True only for a placed field that ends no earlier than
// minTZak and starts inside its window. test is accepted as the callers
// pass it (always False): everything found is committed.
DWIE_LICZBY WstawHPoleWPrzodDoGrupyZasobow(THarm_RS& wh, THPole*& whpo, bool test, int32_t minTRozp,
                                           int32_t minTZak);

// For tests: while `sprawdzaj` is set, a trial past every constraint that
// the correction trial's result would stand for runs all the same, and
// goes on; the results compared and those that differ are counted.
TSprawdzanie& SprawdzanieKorekty();

// For tests: while `sprawdzaj` is set, phase 1.2's walk, where it would go
// at once past the gaps too short for the field, walks there gap by gap,
// searching at each; the walks compared and those that came elsewhere or
// moved the workstation group's window are counted.
TSprawdzanie& SprawdzanieDrogiDoLuki();
