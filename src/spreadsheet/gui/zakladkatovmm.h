// The assembly-line controls of the external-data window's tab "Tov MM":
// the three line-model buttons, the takt, sequence and machine-count edits
// and the loop-time grid, bound to the line handler's window record.
#pragma once

class QWidget;

// Finds the controls on the tab by name, enables and connects them; okno
// is shown again after a line model is built.
void PodlaczZakladkeTovMM(QWidget* zakladka, QWidget* okno);
