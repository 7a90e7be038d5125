// The creators of the program's windows, given to the window registry at
// start-up.
#pragma once

// Registers every window the program has (the numbers of the others open
// nothing) and keeps every window that shows inside its screen.
void ZarejestrujOknaProgramu();
// Takes every creator back at shut-down.
void WyrejestrujOknaProgramu();
