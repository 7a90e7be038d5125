// What the core does with the progress window beyond the run's statistics:
// the layout it is shown in, its progress bar and gauge, and its Stop
// button and Esc key, which the window calls.
#pragma once
#include <QString>
#include <cstdint>

// Opens the progress window unless it is open and applies the layout of
// this name, "ProgressBar", "OknoGeneratora", "OknoParametrowHPola" or
// "OknoGeneratoraDanych"; any other name changes no layout. The central
// object's SetShowForm9_Wersja calls it, remembers the name and shows the
// window.
void UstawUkladForm9(const QString& wersja);

// The progress bar at poz with the text opis, or the gauge at poz with
// "opis (poz)"; then pending messages are processed. Nothing is written
// while the window is closed.
void F9ProgressBarPosition(uint16_t poz, const QString& opis);
void F9GaugePosition(uint16_t poz, const QString& opis);

// The Stop buttons: O_S.Stop set and pending messages processed, so that
// every running loop sees it. While another algorithm follows (O_S.Next)
// that is all; otherwise the external-data window lets go of its database
// connection and the progress display ends (GeneratorEnd, which hides the
// window).
void StopOknaPostepu();
// Esc: O_S.Stop only; the window and the timer are left to the run's own
// end.
void EscOknaPostepu();
