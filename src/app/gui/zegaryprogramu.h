// The data module's timers in the windowed program: a Qt timer for each,
// running while the timer's core state is enabled and calling its handler
// (the progress tick, the time-limit check; tmr1 has none), so that they
// fire whenever the event loop runs, also while long work pumps messages.
#pragma once

void ZainstalujZegaryProgramu();
void UsunZegaryProgramu();
