// A fixed start cycle: with the setting UstalonyCyklRozpOperacji, operation
// k of the order at position z in the schedule is planned to start at
// (z + k) cycles, and starts are moved up to a cycle boundary.
#pragma once
#include <cstdint>

class THPole;

// dlgCyklu x (the position of whpo's scheduled order in its schedule's
// ListaHZlecen + the position of its operation in its technological
// process), positions from 0 (-1 for one not listed); 0 when dlgCyklu < 1.
int32_t PlanoweRozpoczecieWgCyklu(const THPole& whpo, int32_t dlgCyklu);

// w moved up to the next multiple of the cycle length YVCykl (a negative w
// stays), and not before the field's planned start; w unchanged while the
// cycle is off or shorter than 1.
int32_t DosunDoCyklu(const THPole& whpo, int32_t w);
