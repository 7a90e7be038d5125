// The window registry: the sixteen numbered windows of the program, their
// class names, first positions and creators. Each window unit registers its
// creator as it joins the program (app/gui/oknaprogramu.h); a number
// without a creator opens nothing, and the commands that only open it stay
// disabled.
#pragma once
#include <QMargins>
#include <QPoint>
#include <QString>
#include <qnamespace.h>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

// Makes the window with the main window as its popup parent; returns it
// (not shown yet) or nullptr when it cannot be made now.
using TTworcaOkna = std::function<QWidget*(QWidget* glowne)>;

constexpr uint16_t kLiczbaOkien = 16;

// The class name of window nr (1..16), empty for any other number.
QString KlasaOkna(uint16_t nr);
// The first position the registry gives window nr, when it gives one.
std::optional<QPoint> PierwszaPozycjaOkna(uint16_t nr);

// Registers (or, with an empty creator, removes) the creator of window nr.
void ZarejestrujOkno(uint16_t nr, TTworcaOkna tworca);
bool JestZarejestrowane(uint16_t nr);

// The live top-level window whose class name is exactly klasa, or nullptr.
QWidget* FormaKlasy(const QString& klasa);
// O_S.JestForma on the screen's forms: the name matches exactly.
bool JestFormaNaEkranie(const QString& klasa);
// The live window nr, or nullptr.
QWidget* FormaNr(uint16_t nr);

// The flags of a window owned by the main window: a top-level window
// becomes a dialog-type one with the same buttons (its own, or title, menu,
// minimise, maximise and close), since an X11 window manager keeps a window
// above its owner only when Qt marks it transient, and Qt marks only those.
Qt::WindowFlags FlagiOknaPodleglego(Qt::WindowFlags flagi);
// A window of the program: a top-level window, plain or dialog-type (not a
// menu, tool tip or splash).
bool JestOknem(const QWidget* w);

// O_S.UtworzFormeJesliNieMa: creates window nr when no window of its class
// lives, places it at its first position, does its work of creation and
// shows it; True only when it created the window. A living window is left
// as it is (not shown, not raised); 0, numbers above 16 and unregistered
// numbers give False. DaneDoSG is not consulted.
bool UtworzFormeJesliNieMa(uint16_t nr, bool DaneDoSG);

// The invisible frame of a top-level window on each side. The window
// systems this program runs on draw no invisible frame, so it is none.
QMargins GetWindowVisibleMargin(const QWidget* okno);

// Closes every top-level window but the main, generator (9) and progress
// (11) windows.
void ZamknijOknaProgramu(const QWidget* glowne);
