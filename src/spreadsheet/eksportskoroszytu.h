// The one road every workbook export takes: the save dialog, the overwrite
// question, the run log switched off, the external-data window opened where
// the export wants it, the workbook built in memory sheet by sheet, one
// atomic save and the closing message. No spreadsheet program is driven, so
// the window's "podgląd wypełniania" (watching the cells fill) has nothing
// to show and no export reads it.
//
// A failure (a sheet that cannot be built, a file that cannot be written)
// leaves the previous file as it was and shows what failed, naming the file,
// instead of the closing text.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

#include "platform/tcolor.h"

class TSkoroszyt;
class TArkuszPamieci;
class THarm_RS;
struct TZakresKomorek;

// How one export differs from the others.
struct TUstawieniaEksportu {
    // The external-data window is opened (and shown) before the workbook is
    // built, so its gauge and status bar report the progress.
    bool OtworzOknoDanych = false;
    // The window's gauge goes back to 0 at the end.
    bool ZerujWskaznik = false;
    // The gauge is set to 0 before the save dialog opens.
    bool ZerujWskaznikPrzedDialogiem = false;
    // Followed by the chosen file name.
    QString KomunikatKoncowy;
};

// Fills the workbook; the lines it adds to uwagi follow the closing message
// (renamed sheets). Throws EEksportSkoroszytu (or any std::exception) when
// the workbook cannot be built.
using TBudowaSkoroszytu = std::function<void(TSkoroszyt& skoroszyt, QStringList& uwagi)>;

class EEksportSkoroszytu : public std::runtime_error {
public:
    explicit EEksportSkoroszytu(const QString& message);
    QString Message() const;
};

// True when the file was written.
bool EksportujSkoroszyt(const TUstawieniaEksportu& ustawienia, const TBudowaSkoroszytu& budowa);

// The export of the displayed schedule, else the message brak.
void EksportujWyswietlany(const std::function<void(const THarm_RS&)>& eksport, const QString& brak);

// Opens the external-data window (window 12) unless it is open; the windows
// fill it, headless it stays empty.
std::function<void()>& HakOknaDanychZewnetrznych();

// The gauge and status text of the external-data window, while it exists.
void PokazWskaznikEksportu(int wartosc);
void PokazStatusEksportu(const QString& tekst);

// A sheet name the workbook accepts, made from an identifier: characters
// a name may not hold ([]:*?/\ and a leading or trailing apostrophe) become
// "_", the name is cut to 31 characters, an empty one becomes "_", and a
// name already taken (letter case ignored) gets " (2)", " (3)", ... Adds
// the sheet and, when the name had to change, a line to uwagi.
TArkuszPamieci& DodajArkuszOId(TSkoroszyt& skoroszyt, const QString& id, QStringList& uwagi);

// The look shared by the exports.
constexpr TColor kWypelnienieNaglowka = 12900829;
constexpr TColor kWypelnienieKlucza = 12632256;
constexpr TColor kWypelnienieWyroznienia = 65535;
// The header fill, black edges, thick continuous lines.
void StylujNaglowek(TArkuszPamieci& arkusz, const TZakresKomorek& zakres);
// The key fill (silver).
void WypelnijKluczem(TArkuszPamieci& arkusz, const TZakresKomorek& zakres);
// Columns kolumna1 to kolumna2 fitted to their contents and centred.
void DopasujIWysrodkuj(TArkuszPamieci& arkusz, int kolumna1, int kolumna2);
