// The windows' side of the reaction base: the schedule window's variant
// combo, history spin edit and event grid, and the main window's Label2.
// Installed with the grid views (views/odswiezanieokien.h).
#pragma once

void ZainstalujOknaReakcji();
void UsunOknaReakcji();
