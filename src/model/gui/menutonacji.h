// The tone pop-up menu through which the user picks a colour palette for
// groups or orders. One menu serves the whole program; it remembers the tone
// and the base colour chosen last.
#pragma once
#include <QMenu>
#include <QPointer>
#include <cstdint>
#include <memory>

#include "model/paletytonow.h"

class QActionGroup;

class TMenuTonacji {
public:
    // Guarded: a sweep that deletes every top-level window may take the
    // menu with it, and the next use then makes a new one.
    QPointer<QMenu> Menu;
    TKoloryTonacjiProc Wykonaj;
    int32_t OstatniaTonacja = -1;
    TColor OstatniKolorBazowy = clSkyBlue;

    TMenuTonacji();
    ~TMenuTonacji();

    // Stores the callback and rebuilds the items; does not show the menu.
    void Przygotuj(TKoloryTonacjiProc callback);
    // The choice of an item; tone 5 first asks for the base colour.
    void PozycjaClick(int32_t Tonacja);

private:
    void UtworzMenu();
    void AddToneMenuItem(const TPozycjaMenuTonacji& pozycja, bool angielski);

    // Makes the items one radio group; replaced with the items.
    std::unique_ptr<QActionGroup> grupa_;
};

// The program's tone menu, created on first use.
TMenuTonacji& MenuTonacji();
// Frees the menu if it was created. Runs by itself when the application
// object goes away; the program and tests may call it earlier.
void FreeToneMenu();
// Rebuilds the menu for the callback and pops it up at the mouse cursor.
void ShowToneMenu(TKoloryTonacjiProc callback);
