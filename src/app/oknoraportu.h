// The commands of the report window that need no window: saving the report
// in the current folder, the displayed schedule's remarks and generation
// record, the trace list saved under the temporary folder, minutes as a
// duration and the listing of the open windows. The window calls these and
// shows what they return.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/tdatetime.h"

class THarm_RS;

// "Raport_zorv_" + the moment as "dd.mm.yyyy_hh,nn,ss" + ".txt".
QString NazwaPlikuRaportuOkna(TDateTime moment);
// Writes the lines to that name in the current folder (Windows-1250, CR LF),
// replacing a file of the same name, and returns the message that names
// the file's full path. Throws EInOutError when it cannot be written.
QString ZapiszRaportOkna(const QStringList& linie, TDateTime moment);

// The line for a command that needs the displayed schedule when none is.
QString NieWybranoHarmonogramu();
// The remarks of the displayed schedule as the lines to append.
QStringList UwagiWyswietlanegoHarmonogramu();
// The displayed schedule's generation record, or the line that none is
// displayed.
QStringList ZapisUkladaniaWyswietlanego();

// Writes the central object's trace list to "_Raporty/zorv_tslg_" + the
// moment as "dd.mm.yyyy_hh.nn.ss" + ".txt" under its temporary folder (the
// current folder when that is empty), making "_Raporty" when missing; the
// process's current folder stays as it is. Returns the message naming the
// file's full path; throws EInOutError when it cannot be written.
QString ZapiszTslG(TDateTime moment);

// The text read as an integer (1 when it is not one) as O_S.MinutyToCzas.
QString MinutyTekstuJakoCzas(const QString& tekst);

// One open window, as the window list shows it.
struct TOpisOkna {
    bool Visible = false;
    QString Name;
    QString ClassName;
    QString Caption;
    bool Active = false;
};
// The window list: its heading with the count, one line per window, the
// frames of the main window and the closing line.
QStringList ListaOkien(const std::vector<TOpisOkna>& okna, const QStringList& klasyRamek);

// The job-card export of a schedule: the spreadsheet exchange's, unless a
// caller puts another in its place (empty: the command stands disabled).
std::function<void(THarm_RS&)>& EksportKartPracyHook();
