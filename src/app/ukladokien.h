// Where the window arrangements of the main window put the other windows:
// pure geometry, so it is computed and checked without windows. Widths and
// heights are client sizes; "/ 2" truncates toward zero and the fractions
// of the client width are rounded halves to even.
#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

// What the two-window arrangement reads of the main window.
struct TMiaryGlownego {
    int ClientWidth = 0;
    int ClientHeight = 0;
    bool PanelNawigacjiVisible = false;
    int PanelNawigacjiWidth = 0;
    int SplitterWidth = 0;
    int ControlBarHeight = 0;
    int StatusBarHeight = 0;
};

// The client area the other windows are laid over: its size (W, H), the
// screen position of its origin (X, Y), and the invisible frame of the
// windows that are moved.
struct TObszarUkladu {
    int W = 0;
    int H = 0;
    int X = 0;
    int Y = 0;
    QMargins Ramka;
};

// The places of the windows numbered 1 to 4 in the registry; an
// arrangement that leaves a window alone leaves its rectangle null.
struct TUkladOkien {
    QRect Okno1;
    QRect Okno2;
    QRect Okno3;
    QRect Okno4;
};

// Windows 1 above 3, each half of the space between the control bar and
// the status bar (less 2) and as wide as the client area beside the
// navigation panel (less 4).
TUkladOkien UkladDwochOkien(const TMiaryGlownego& m);
// Window 2 left and 1 right in the upper half, window 3 across the lower.
TUkladOkien UkladTrzechOkien(const TObszarUkladu& o);
// Windows 1 and 4 in the upper half, 2 and 3 in the lower.
TUkladOkien UkladCzterechOkien(const TObszarUkladu& o);

// The top-left corners of n cascaded windows, from start on by 30 and 30.
std::vector<QPoint> Kaskada(QPoint start, int n);
// Where the menu cascade starts: right of the navigation panel when it
// shows, below the control bar (its bottom in screen coordinates).
QPoint StartKaskadyMenu(int lewaKrawedzEkranu, bool panelVisible, int panelWidth, int dolPaskowNaEkranie);
// Where the tool-bar cascade starts, in screen coordinates.
QPoint StartKaskadyPaska(bool panelVisible, int panelWidth);

// Where a window's frame goes when it must lie inside `obszar` (the main
// window's client area for an arrangement, the screen's available area for
// a window that opens): at least `minimum`, no larger than the screen,
// moved the least way into `obszar`, or into `ekran` where it is wider or
// taller than `obszar`. A frame larger than the screen keeps the screen's
// top-left corner.
QRect WObszarze(const QRect& ramka, const QSize& minimum, const QRect& obszar, const QRect& ekran);
