// Keeps the program's windows where a planner can reach them: each opens
// inside the available area of its screen, the arrangements put them inside
// the main window's client area, and a window brought up comes in front.
#pragma once
#include <QMargins>
#include <QRect>

class QWidget;

// The available area (without task bars and docks) of the window's screen.
QRect DostepnyObszarEkranu(const QWidget* okno);
// The frame the window system draws around the window; before the window
// has one, the main window's, which every window shares.
QMargins RamkaOkna(const QWidget* okno);
// Puts the window's frame at `ramka`, made to respect its minimum size and
// moved inside `obszar` (or the screen where it cannot fit).
void UmiescOkno(QWidget* okno, const QRect& ramka, const QRect& obszar);
// Moves and, where it must, shrinks the window into its screen.
void ZmiescNaEkranie(QWidget* okno);
// Shows the window, raised and active.
void PokazNaWierzchu(QWidget* okno);

// From now on every window fits its screen when it is shown; the second
// takes that back.
void ZainstalujPilnowanieEkranu();
void UsunPilnowanieEkranu();
