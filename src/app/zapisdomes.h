// Writing the displayed schedule's planned dates into an MES database: one
// UPDATE per field whose operation variant has an MES id (1 or more), all
// in one transaction, dates bound as parameters and the operations table
// accepted only as a plain identifier, which is quoted. A failure rolls
// every update back.
#pragma once
#include <QString>

class QSqlDatabase;
class THarm_RS;

// The MES connection: QtSql driver name, connection text (the database
// name given to the driver) and the operations table. Read from the
// section "MES" of the settings file on first use; empty means none.
struct TUstawieniaMES {
    QString Sterownik;
    QString Polaczenie;
    QString TabelaOperacji;
};
TUstawieniaMES& UstawieniaMES();
// Whether a connection is set (the menu item is enabled while it is).
bool PolaczenieMESUstawione();
// Closes the connection; the next save opens it again.
void ZamknijPolaczenieMES();

// A plain SQL identifier: a letter or "_", then letters, digits and "_".
bool ZwyklyIdentyfikator(const QString& nazwa);

// The displayed schedule through the connection of the settings (opened
// when needed); nothing without a displayed schedule.
void SaveScheduleToMes();
// wh through an open database into the table: report lines go to the
// report window, the outcome is shown as a message. True when committed.
bool SaveScheduleToMes(const THarm_RS& wh, QSqlDatabase& db, const QString& tabela);
