// A SQLite database file made from fuzz bytes, for the readers of
// customers' databases: the caller names the tables and their columns, the
// input gives the rows. Each line of the input (split on "\n") is one row:
// its first byte picks the table (modulo their number), the rest, split on
// "\t", gives the row's texts in column order (bytes as UTF-8, invalid ones
// replaced); missing texts stay NULL and extra ones are dropped. Columns
// have no type, so any text goes into any column.
#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <vector>

struct TTabelaFuzz {
    QString nazwa;
    QStringList kolumny;
};

// Rows beyond this many are dropped, so one input stays quick to read.
inline constexpr int kMaksWierszyBazyFuzz = 2000;

inline QString NazwaSqlFuzz(const QString& nazwa)
{
    QString wynik = nazwa;
    wynik.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + wynik + QLatin1Char('"');
}

inline void TabelaZBajtowFuzz(QSqlDatabase& db, const TTabelaFuzz& t)
{
    QStringList kolumny;
    for (const QString& k : t.kolumny)
        kolumny << NazwaSqlFuzz(k);
    QSqlQuery(db).exec(QStringLiteral("CREATE TABLE ") + NazwaSqlFuzz(t.nazwa) + QStringLiteral(" (") +
                       kolumny.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

inline void WierszZBajtowFuzz(QSqlDatabase& db, const TTabelaFuzz& t, const QByteArray& linia)
{
    const QList<QByteArray> teksty = linia.split('\t');
    QStringList miejsca;
    for (int i = 0; i < t.kolumny.size(); ++i)
        miejsca << QStringLiteral("?");
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO ") + NazwaSqlFuzz(t.nazwa) + QStringLiteral(" VALUES (") +
              miejsca.join(QStringLiteral(", ")) + QLatin1Char(')'));
    for (int i = 0; i < t.kolumny.size(); ++i)
        q.addBindValue(i < teksty.size() ? QVariant(QString::fromUtf8(teksty[i])) : QVariant());
    q.exec();
}

// Makes plik (replacing what was there) with the tables and the input's
// rows; false when the file cannot be made.
inline bool BazaZBajtowFuzz(const QString& plik, const std::vector<TTabelaFuzz>& tabele, const uint8_t* dane,
                            std::size_t rozmiar)
{
    QFile::remove(plik);
    if (tabele.empty())
        return false;
    const QString polaczenie = QStringLiteral("baza_z_bajtow_fuzz");
    bool gotowa = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), polaczenie);
        db.setDatabaseName(plik);
        if (db.open()) {
            db.transaction();
            for (const TTabelaFuzz& t : tabele)
                TabelaZBajtowFuzz(db, t);
            const QByteArray wejscie(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
            int wierszy = 0;
            for (const QByteArray& linia : wejscie.split('\n')) {
                if (linia.isEmpty() || ++wierszy > kMaksWierszyBazyFuzz)
                    continue;
                const auto& t = tabele[static_cast<uint8_t>(linia[0]) % tabele.size()];
                WierszZBajtowFuzz(db, t, linia.mid(1));
            }
            gotowa = db.commit();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(polaczenie);
    return gotowa;
}
