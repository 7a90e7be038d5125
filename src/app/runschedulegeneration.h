// The one entry of a generation run from a command: the main window's
// "Start harmonogramowania" and the scheduling settings window's
// "Harmonogramowanie" both come here.
#pragma once

// Nothing while other work pumps messages. A note in O_S.Uwagi keeps the
// run from starting: it is shown once and nothing else happens. Otherwise,
// while the programme editor is open with its automatic update ticked, the
// ratings are marked for computing again and every order's process
// instances are rebuilt from its main process; then the central object's
// run (GenerujHarmonogramy) goes. A model without unsaved changes before the
// run has none after it.
void RunScheduleGeneration();
