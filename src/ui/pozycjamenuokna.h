// The main menu's item that shows a window is open: ticked while the window
// lives. When the main window goes first, the item goes with it and there
// is nothing left to untick.
#pragma once
#include <QPointer>

class QAction;
class QWidget;

class TPozycjaMenuOkna {
public:
    // The item of that name in the main window (none: nothing to tick).
    TPozycjaMenuOkna(const QWidget* glowne, const char* nazwa);
    ~TPozycjaMenuOkna();

    TPozycjaMenuOkna(const TPozycjaMenuOkna&) = delete;
    TPozycjaMenuOkna& operator=(const TPozycjaMenuOkna&) = delete;

private:
    QPointer<QAction> pozycja_;
};
