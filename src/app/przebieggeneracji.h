// A generation run from its command on: the entry that the windows and the
// self-tests call (O_S.GenerujHarmonogramy), the run proper with its
// stages (O_S.RPX_Harmonogramowanie), and the links through which the
// algorithm base, the time limit and the rescheduling reach the
// application. The run works without a display: what only a window can do
// goes through the hooks below, empty headless.
#pragma once
#include <QString>
#include <functional>

struct THakiGeneracji {
    // The work trace: the operation "generowanie" opened and closed.
    std::function<void(const QString& nazwa)> TraceOperationStart;
    std::function<void()> TraceOperationEnd;
    // The schedule window's chart: its five series and its title cleared.
    std::function<void()> WyczyscWykresHarmonogramu;
    // The navigation node of the active window selected.
    std::function<void()> PokazOdpowiedniTreeNode;
};
THakiGeneracji& HakiGeneracji();

// What a run without orders to schedule says instead of starting.
inline constexpr const char* kBrakZlecenDoHarmonogramowania =
    "Brak zleceń do harmonogramowania. Dodaj zlecenia produkcyjne albo nadaj im status \"p\" (do planowania).";

// Runs a generation unless O_S.Uwagi holds a note (then nothing at all
// happens: the caller tells the user) or no order enters a schedule (then
// one message says so and nothing else happens). Logs "Start Generatora", opens the
// traced operation "generowanie", starts the time limit when
// MaxCzasTworzeniaRozwiazania is above 0 (StopPrzedCzasem cleared), hides
// the disturbance panel, opens the schedule window with no variant chosen
// and its chart cleared, empties the problems window, runs
// RPX_Harmonogramowanie, shows "Wybierz ten harmonogram", logs the whole
// time and, with Log_Rejestracja, saves the run log under "_Raporty" in
// the current folder. At the end, also after a failure, the time-limit
// timer and tmr1 are off and O_S.Stop is clear. Model-changing commands,
// and another run, stay out while it runs.
void GenerujHarmonogramy();

// The run proper: the progress display started, the algorithm base and
// the history emptied, then the stages "Sprawdzanie zasobów", "Wskaźniki
// oceny", "Kalendarz", "Przerwy syst", "Przyg. algorytmów" and
// "Rozpoczęcie harmonogramowania", each announced in
// O_S.CoJestTerazWykonywane, with messages processed and the text logged,
// and its work done only while O_S.Stop is clear; then "Zakończenie
// harmonogramowania", the progress display ended and the schedule window
// shown. A failure shows "Błąd! Etap:  " and the stage reached, clears
// Stop and ends the progress display. Either way the main window's status
// panel 5 shows "Czas obliczeń: <seconds> s".
void RPX_Harmonogramowanie();

// Fills and clears what the algorithm base, the time limit and the
// rescheduling run reach of the application through the lower layers'
// slots. The central object fills them with its own creation.
void ZainstalujGeneracje();
void UsunGeneracje();
