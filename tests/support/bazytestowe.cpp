/*
 * Makes the database files that tests open: a path into the stored Access data, a small SQLite
 * file written by SQL, and a shortened copy of a given file. The SQLite table names stand both in
 * TabeleSQLiteTestowej and in the SQL of UtworzSQLiteTestowa, so a change in one place needs the
 * same change in the other.
 */
#include "support/bazytestowe.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace zorv::test {

QString PlikAccess(const QString& nazwa)
{
    return QStringLiteral(ZORV_TEST_DATA "/access/") + nazwa;
}

QStringList TabeleSQLiteTestowej()
{
    return {QString::fromUtf8("Stanowiska źródłowe"), QStringLiteral("Zlecenia \"pilne\""), QStringLiteral("Pusta")};
}

void UtworzSQLiteTestowa(const QString& plik)
{
    QFile::remove(plik);
    // The inner block destroys db and q before removeDatabase runs; Qt warns that a connection is
    // still in use if a handle outlives it.
    const QString polaczenie = QStringLiteral("bazytestowe_tworzenie");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), polaczenie);
        db.setDatabaseName(plik);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // A quote within a quoted SQL name is doubled. The row put into "Pusta" and deleted again
        // leaves the table empty, with its counter already moved on.
        const char* const polecenia[] = {
            "CREATE TABLE \"Stanowiska źródłowe\" (\"Id\" TEXT, \"Nazwa stanowiska\" TEXT, \"Wydajność\" REAL)",
            "INSERT INTO \"Stanowiska źródłowe\" VALUES ('M1', 'Tokarka Ćma', 100)",
            "INSERT INTO \"Stanowiska źródłowe\" VALUES ('M2', 'Frezarka \"Żubr\"', 85.5)",
            "CREATE TABLE \"Zlecenia \"\"pilne\"\"\" (\"Numer\" TEXT, \"Ilość sztuk\" INTEGER, \"Kod \"\"wyrobu\"\"\" TEXT)",
            "INSERT INTO \"Zlecenia \"\"pilne\"\"\" VALUES ('Z1', 10, 'A''1')",
            "CREATE TABLE \"Pusta\" (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"opis\" TEXT)",
            "INSERT INTO \"Pusta\" (\"opis\") VALUES ('x')",
            "DELETE FROM \"Pusta\"",
        };
        for (const char* sql : polecenia)
            ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql << " " << q.lastError().text().toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(polaczenie);
}

void KopiujUcieta(const QString& zrodlo, const QString& cel, qint64 bajtow)
{
    QFile z(zrodlo);
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    QFile c(cel);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // read gives at most bajtow bytes, so a shorter source is copied whole.
    c.write(z.read(bajtow));
}

} // namespace zorv::test
