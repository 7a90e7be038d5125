// Backward set-up laid by each group on its own, and the set-up count it
// gives a field: both read the groups of the schedule's MapaTerminow.
#pragma once

class THarm_RS;
class THPole;

// The field's operation asks for backward set-up option 2
// (EfektywnaOpcjaTpzBWD), names no leading group, and the map has groups,
// none of them dependent: each group then lays its own set-up below its own
// start of work.
bool CzyTpzBWDWGrupach(const THarm_RS& wh, const THPole& whpo);

// Over the groups, with R a group's whole work for the field less the work
// it used: the largest R + its current work + its set-up, less the largest
// R + the set-up it still lacks, each over the groups where it is at least
// 1 (0 without such groups); never below 0, and 0 without a map.
double MaksymalnaNadwyzkaTjWGrupach(const THarm_RS& wh, const THPole& whpo);
