/*
 * Opens a SQLite file as a named QtSql connection and reads it through forward-only queries.
 * Listings, table reads and free queries all end in a TKursorSQLite, which runs its statement on
 * construction, so a bad statement throws before a cursor exists. A cursor holds a query on the
 * session's connection, so it should be gone before Zamknij takes that connection out of Qt's
 * registry.
 */
#include "platform/sesjasqlite.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

namespace {

class TKursorSQLite : public TKursorBazy {
public:
    TKursorSQLite(const QSqlDatabase& db, const QString& sql, const QString& plik) : zapytanie_(db), plik_(plik)
    {
        // Has to come before exec; it spares the driver from keeping rows already passed.
        zapytanie_.setForwardOnly(true);
        if (!zapytanie_.exec(sql))
            throw EBazaDanych(Blad() + QStringLiteral(": ") + sql);
        // The record describes the statement rather than a row, so the names are there for an
        // empty result too.
        const QSqlRecord rekord = zapytanie_.record();
        for (int i = 0; i < rekord.count(); ++i)
            kolumny_ << rekord.fieldName(i);
    }
    const QStringList& Kolumny() const override { return kolumny_; }
    // The driver drops the double quotes of column names; the table's own
    // names stand in for them.
    void NazwijKolumny(const QStringList& nazwy)
    {
        // Taken only when the counts agree, so that each name stays at the position of its value;
        // otherwise the driver's names remain.
        if (nazwy.size() == kolumny_.size())
            kolumny_ = nazwy;
    }
    bool Nastepny() override
    {
        if (zapytanie_.next())
            return true;
        // next() returns false both at the end and on a failure midway. The error tells them
        // apart, so a broken read does not pass for a short table.
        if (zapytanie_.lastError().isValid())
            throw EBazaDanych(Blad());
        return false;
    }
    QString Wartosc(int i) const override { return zapytanie_.value(i).toString(); }
    using TKursorBazy::Wartosc;

private:
    QString Blad() const
    {
        return QStringLiteral("Błąd odczytu bazy danych %1: %2").arg(plik_, zapytanie_.lastError().text());
    }

    QSqlQuery zapytanie_;
    QString plik_;
    QStringList kolumny_;
};

class TSesjaSQLite : public TSesjaBazy {
public:
    explicit TSesjaSQLite(const QString& plik) : TSesjaBazy(plik)
    {
        // Atomic, so that sessions opened from several threads get different names: addDatabase
        // with a name already in use would replace that connection. The first session is
        // zorv_sesja_1.
        static std::atomic<int> numer{0};
        nazwa_ = QStringLiteral("zorv_sesja_%1").arg(++numer);
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa_);
        db_.setDatabaseName(plik);
        // Opening never creates the file: the caller saw it there.
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=300"));
        if (!db_.open()) {
            // Read before Zamknij, which replaces db_ and loses its error.
            const QString powod = db_.lastError().text();
            Zamknij();
            throw EBazaDanych(QStringLiteral("Nie można otworzyć pliku bazy danych %1: %2").arg(plik, powod));
        }
    }
    ~TSesjaSQLite() override { Zamknij(); }

    TRodzajBazy Rodzaj() const override { return TRodzajBazy::SQLite; }
    bool Otwarta() const override { return db_.isOpen(); }
    void Zamknij() override
    {
        // An empty name marks a session already closed, so the destructor may follow an explicit
        // call.
        if (nazwa_.isEmpty())
            return;
        db_.close();
        // removeDatabase expects no QSqlDatabase object that still refers to the connection, so
        // db_ is first replaced by an empty one.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nazwa_);
        nazwa_.clear();
    }

    QStringList Tabele() override
    {
        // An underscore is a wildcard in LIKE, hence the escape: sqlite_sequence is left out,
        // while a user's table named sqlites stays.
        TKursorSQLite k = Kursor(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
        QStringList tabele;
        while (k.Nastepny())
            tabele << k.Wartosc(0);
        return tabele;
    }
    QStringList Kolumny(const QString& tabela) override
    {
        TKursorSQLite k = Kursor(QStringLiteral("PRAGMA table_info(") + Cytuj(tabela) + QLatin1Char(')'));
        QStringList kolumny;
        while (k.Nastepny())
            kolumny << k.Wartosc(QStringLiteral("name"));
        if (kolumny.isEmpty())
            throw EBazaDanych(QStringLiteral("Nie ma tabeli \"%1\" w bazie danych %2").arg(tabela, Plik()));
        return kolumny;
    }
    // In backquotes: a name in double quotes that names no column is taken
    // for a text, which would hide a wrong name.
    QString Cytuj(const QString& nazwa) const override
    {
        if (nazwa.isEmpty())
            throw EBazaDanych(QStringLiteral("brak nazwy tabeli lub kolumny"));
        QString wynik = nazwa;
        wynik.replace(QLatin1Char('`'), QLatin1String("``"));
        return QLatin1Char('`') + wynik + QLatin1Char('`');
    }
    std::unique_ptr<TKursorBazy> CzytajTabele(const QString& tabela) override
    {
        // Also the check for a closed session and an unknown table: Kolumny throws for both before
        // the SELECT is built.
        const QStringList nazwy = Kolumny(tabela);
        auto k = std::make_unique<TKursorSQLite>(db_, QStringLiteral("SELECT * FROM ") + Cytuj(tabela), Plik());
        k->NazwijKolumny(nazwy);
        return k;
    }
    std::unique_ptr<TKursorBazy> Zapytanie(const QString& sql) override
    {
        SprawdzOtwarta();
        return std::make_unique<TKursorSQLite>(db_, sql, Plik());
    }
    QSqlDatabase* BazaSql() override { return Otwarta() ? &db_ : nullptr; }

private:
    TKursorSQLite Kursor(const QString& sql)
    {
        SprawdzOtwarta();
        return TKursorSQLite(db_, sql, Plik());
    }

    QString nazwa_;
    QSqlDatabase db_;
};

} // namespace

std::unique_ptr<TSesjaBazy> OtworzSesjeSQLite(const QString& plik)
{
    return std::make_unique<TSesjaSQLite>(plik);
}
