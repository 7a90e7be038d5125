/*
 * Sends the planned start and end of a schedule's fields to a database table through QtSql. The
 * version without parameters finds the displayed schedule, opens the named connection from the
 * settings and calls the other, which walks orders, processes and fields and runs one prepared
 * UPDATE for each field with an id. Errors inside the loop or at commit are thrown as TBladZapisu,
 * so a single handler rolls the transaction back. The connection stays registered between saves
 * until ZamknijPolaczenieMES removes it.
 */
#include "app/zapisdomes.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include "app/obslugaT.h"
#include "app/stringgridroutines.h"
#include "model/tprocesszlec.h"
#include "model/tzlecenieprod.h"
#include "model/tprocestech.h"
#include "model/twariantoperacji.h"
#include "platform/dialogservice.h"
#include "platform/formatdatetime.h"
#include "platform/programpaths.h"
#include "platform/tinifile.h"
#include "schedule/opisyhpol.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"

namespace {

// QtSql finds the connection by this name, so opening, saving and closing must all use the same
// one.
const QString kPolaczenie = QStringLiteral("zorv_mes");

// Thrown out of the loop: the statement did not run.
struct TBladZapisu {
    QString Opis;
};

QString DataMES(int32_t t)
{
    // t counts time units from CzasZero. Without O_S the date falls back to the zero TDateTime.
    const TDateTime dt = O_S ? O_S->IncJednostkeCzasu(O_S->CzasZero(), t) : TDateTime(0.0);
    // In this format "nn" means minutes, because "mm" is the month; the text matches the mask
    // "yyyy-mm-dd hh24:mi:ss" used in the statements.
    return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), dt);
}

// The statement with its dates in place, as the report shows it.
QString Polecenie(const QString& tabela, const QString& start, const QString& koniec, int32_t id)
{
    // This text is only for the report and the error message; the database gets the version with
    // placeholders. The first arg call fills the table and both dates, the second the id.
    return QStringLiteral("UPDATE %1 SET SCHEDULED_START_DATE=to_date('%2', 'yyyy-mm-dd hh24:mi:ss'), "
                          "SCHEDULED_END_DATE=to_date('%3', 'yyyy-mm-dd hh24:mi:ss') WHERE OPERATION_ID=%4 ")
        .arg(tabela, start, koniec)
        .arg(id);
}

// Oracle reads the dates through its mask; other drivers take the text.
QString SqlDaty(const QSqlDatabase& db)
{
    // The placeholder sits inside to_date, so the date is still bound as a value and not written
    // into the SQL.
    return db.driverName() == QStringLiteral("QOCI") ? QStringLiteral("to_date(?, 'yyyy-mm-dd hh24:mi:ss')")
                                                     : QStringLiteral("?");
}

QString Id(const TBazowa* b)
{
    return b ? b->Id : QString();
}

} // namespace

TUstawieniaMES& UstawieniaMES()
{
    // The file is read once; editing it later has no effect while the program runs. Callers
    // receive a reference to the one shared object and can change it.
    static TUstawieniaMES ustawienia = [] {
        TUstawieniaMES u;
        const TIniFile ini(IniFilePath());
        const QString sekcja = QStringLiteral("MES");
        u.Sterownik = ini.ReadString(sekcja, QStringLiteral("Driver"), QString());
        u.Polaczenie = ini.ReadString(sekcja, QStringLiteral("Connection"), QString());
        u.TabelaOperacji = ini.ReadString(sekcja, QStringLiteral("OperationsTable"), QString());
        return u;
    }();
    return ustawienia;
}

bool PolaczenieMESUstawione()
{
    const TUstawieniaMES& u = UstawieniaMES();
    return !u.Sterownik.isEmpty() && !u.Polaczenie.isEmpty() && !u.TabelaOperacji.isEmpty();
}

void ZamknijPolaczenieMES()
{
    if (!QSqlDatabase::contains(kPolaczenie))
        return;
    // The argument false stops QtSql from opening the connection just to close it. The temporary
    // handle is gone by the end of this statement, as removeDatabase needs no handle still in use.
    QSqlDatabase::database(kPolaczenie, false).close();
    QSqlDatabase::removeDatabase(kPolaczenie);
}

bool ZwyklyIdentyfikator(const QString& nazwa)
{
    // "_OPER1" passes; "1OPER" and "schema.OPER" do not, as a digit may not come first and a dot
    // is not allowed.
    static const QRegularExpression wzor(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return wzor.match(nazwa).hasMatch();
}

void SaveScheduleToMes()
{
    const THistoriaRS* historia = HistoriaRS();
    const THarm_RS* wh = historia ? historia->WyswietlanyHarmonogram : nullptr;
    if (!wh || !PolaczenieMESUstawione())
        return;
    const TUstawieniaMES& u = UstawieniaMES();
    // Driver and connection text are used only when the connection is first registered. After
    // changing the settings, ZamknijPolaczenieMES must be called before they take effect.
    if (!QSqlDatabase::contains(kPolaczenie)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(u.Sterownik, kPolaczenie);
        db.setDatabaseName(u.Polaczenie);
    }
    // Fetching the connection also tries to open it, so the test below covers a failed opening.
    QSqlDatabase db = QSqlDatabase::database(kPolaczenie);
    if (!db.isOpen()) {
        ShowMessage(db.lastError().text());
        return;
    }
    SaveScheduleToMes(*wh, db, u.TabelaOperacji);
}

bool SaveScheduleToMes(const THarm_RS& wh, QSqlDatabase& db, const QString& tabela)
{
    if (!db.isOpen())
        return false;
    // The table name cannot be bound as a parameter, so it is checked before being put into the
    // SQL text.
    if (!ZwyklyIdentyfikator(tabela)) {
        ShowMessage(QStringLiteral("Dane nie zostały zapisane w bazie! Nieprawidłowa nazwa tabeli: ") + tabela);
        return false;
    }
    const QString cytat = db.driver()->escapeIdentifier(tabela, QSqlDriver::TableName);
    // %2 occurs twice and both places are filled by the same argument, giving three placeholders
    // in all: start, end, id. The binding order below must match.
    const QString sql = QStringLiteral("UPDATE %1 SET SCHEDULED_START_DATE=%2, SCHEDULED_END_DATE=%2 WHERE OPERATION_ID=?")
                            .arg(cytat, SqlDaty(db));
    // Declared outside the try block so that the handler can name the last statement attempted; if
    // the commit fails, that is the last one run.
    QString tag;
    QString polecenie;
    int32_t nr = 0;
    // A driver that cannot start a transaction ends the save here, since the updates could not be
    // undone together.
    if (!db.transaction()) {
        ShowMessage(QStringLiteral("Dane nie zostały zapisane w bazie! ") + db.lastError().text());
        return false;
    }
    try {
        // The query lives inside the try block, so it is destroyed before the handler calls
        // rollback.
        QSqlQuery q(db);
        for (std::size_t i = 0; i < wh.ListaHZlecen.size(); ++i) {
            const THZlecenie& hz = *wh.ListaHZlecen[i];
            for (std::size_t j = 0; j < hz.ListaHProcesow.size(); ++j) {
                const THProces& hp = *hz.ListaHProcesow[j];
                const TBazowa* pt = hp.wProcesuZ ? hp.wProcesuZ->wProcesuT : nullptr;
                for (std::size_t k = 0; k < hp.ListaHPol.size(); ++k) {
                    const THPole& pole = *hp.ListaHPol[k];
                    // A field without a variant gets id 0 and is reported and skipped below, which
                    // does not fail the save.
                    const int32_t id = pole.wWariantu ? pole.wWariantu->ID_zewnetrzny : 0;
                    AppendToReportWindow(QStringLiteral("whz = %1, whp = %2, whpo k = %3, whpo.wWariantu.ID_zewnetrzny: %4")
                                             .arg(Id(hz.wZleceniaP), Id(pt))
                                             .arg(k)
                                             .arg(id));
                    if (id < 1) {
                        AppendToReportWindow(QStringLiteral("id = 0 dla ") + OpisFull(pole));
                        continue;
                    }
                    const QString start = DataMES(pole.tRozpoczeciaTpz());
                    const QString koniec = DataMES(pole.tZakonczenia());
                    tag = QStringLiteral("hZ%1, hP%2, whpo:%3").arg(i).arg(j).arg(k);
                    polecenie = Polecenie(cytat, start, koniec, id);
                    // nr counts the statements from 1 and passes over skipped fields, whereas the
                    // indexes in tag start at 0.
                    AppendToReportWindow(QStringLiteral("%1 %2 %3").arg(++nr).arg(tag, polecenie));
                    q.prepare(sql);
                    q.addBindValue(start);
                    q.addBindValue(koniec);
                    q.addBindValue(id);
                    // A true result means that the statement ran; the number of rows it matched is
                    // not looked at.
                    if (!q.exec())
                        throw TBladZapisu{q.lastError().text()};
                    AppendToReportWindow(QStringLiteral("     OK"));
                }
            }
        }
        if (!db.commit())
            throw TBladZapisu{db.lastError().text()};
    } catch (const TBladZapisu&) {
        db.rollback();
        ShowMessage(QStringLiteral("Dane nie zostały zapisane w bazie! s:") + tag + QStringLiteral(", s1 = ") + polecenie);
        return false;
    }
    ShowMessage(QStringLiteral("zakończony zapis"));
    return true;
}
