/*
 * Keeps one tone menu for the program and passes the user's choice to a callback. ShowToneMenu
 * fetches the single instance, rebuilds its items for the new callback and pops it up without
 * waiting. The choice arrives later through PozycjaClick, which records it and calls Wykonaj.
 */
#include "model/gui/menutonacji.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QCursor>

#include "model/procedury.h"
#include "platform/dialogservice.h"

namespace {

constexpr int32_t kTonacjaOdKoloru = 5;

std::unique_ptr<TMenuTonacji>& Instancja()
{
    static std::unique_ptr<TMenuTonacji> instancja;
    return instancja;
}

// Widgets must go before the application object does; the application runs
// and forgets its post routines when it ends.
bool g_sprzatanieZgloszone = false;

void SprzatanieAplikacji()
{
    // Clearing the flag lets a menu made under a later application object register the routine
    // again.
    g_sprzatanieZgloszone = false;
    FreeToneMenu();
}

} // namespace

TMenuTonacji::TMenuTonacji()
{
    UtworzMenu();
}

TMenuTonacji::~TMenuTonacji()
{
    // Menu reads as null if something else has already deleted the widget, and deleting null does
    // nothing.
    delete Menu.data();
}

void TMenuTonacji::UtworzMenu()
{
    Menu = new QMenu;
    Menu->setObjectName(QStringLiteral("Menu"));
}

void TMenuTonacji::Przygotuj(TKoloryTonacjiProc callback)
{
    Wykonaj = std::move(callback);
    if (Menu.isNull())
        UtworzMenu();
    // Deletes the actions the menu owns, and their connections with them, before new ones are
    // added.
    Menu->clear();
    grupa_ = std::make_unique<QActionGroup>(nullptr);
    grupa_->setExclusive(true);
    const bool angielski = InterfaceIsEnglish();
    for (const TPozycjaMenuTonacji& pozycja : PozycjeMenuTonacji())
        AddToneMenuItem(pozycja, angielski);
}

void TMenuTonacji::AddToneMenuItem(const TPozycjaMenuTonacji& pozycja, bool angielski)
{
    if (pozycja.Separator) {
        Menu->addSeparator();
        return;
    }
    QAction* akcja = Menu->addAction(angielski ? pozycja.Angielski : pozycja.Polski);
    akcja->setData(pozycja.Tonacja);
    akcja->setCheckable(true);
    akcja->setChecked(pozycja.Tonacja == OstatniaTonacja);
    grupa_->addAction(akcja);
    const int32_t tonacja = pozycja.Tonacja;
    // The menu is the context object, so the connection ends with it; as the destructor deletes
    // the menu, the captured this is not used afterwards.
    QObject::connect(akcja, &QAction::triggered, Menu.data(), [this, tonacja] { PozycjaClick(tonacja); });
}

void TMenuTonacji::PozycjaClick(int32_t Tonacja)
{
    TColor kolorBazowy = 0;
    if (Tonacja == kTonacjaOdKoloru) {
        TColor wybrany = OstatniKolorBazowy;
        // Cancelling leaves the last tone and colour unchanged and does not call back.
        if (!Dialogs().ChooseColour(wybrany, true))
            return;
        kolorBazowy = wybrany;
        OstatniKolorBazowy = wybrany;
    }
    OstatniaTonacja = Tonacja;
    // A copy: the callback may show the menu again and replace Wykonaj.
    const TKoloryTonacjiProc wykonaj = Wykonaj;
    if (wykonaj)
        wykonaj(Tonacja, kolorBazowy);
}

TMenuTonacji& MenuTonacji()
{
    std::unique_ptr<TMenuTonacji>& instancja = Instancja();
    if (!instancja) {
        instancja = std::make_unique<TMenuTonacji>();
        // The menu may be freed and made again under one application; the flag keeps the routine
        // registered once.
        if (!g_sprzatanieZgloszone) {
            qAddPostRoutine(SprzatanieAplikacji);
            g_sprzatanieZgloszone = true;
        }
    }
    return *instancja;
}

void FreeToneMenu()
{
    Instancja().reset();
}

void ShowToneMenu(TKoloryTonacjiProc callback)
{
    TMenuTonacji& menu = MenuTonacji();
    menu.Przygotuj(std::move(callback));
    menu.Menu->popup(QCursor::pos());
}
