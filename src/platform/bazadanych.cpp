/*
 * Builds quoted SQL text, runs it with bound values and wraps a save in a transaction. Text from
 * SqlDeleteFrom or SqlInsertInto goes to WykonajSql, which throws EBazaDanych when a statement is
 * refused. Inside WJednejTransakcji that exception is also the signal to roll back, so a save
 * needs no cleanup of its own.
 */
#include "platform/bazadanych.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

EBazaDanych::EBazaDanych(const QString& message)
    : std::runtime_error(message.toStdString())
    , EWyjatekProgramu("EBazaDanych")
{
}

QString EBazaDanych::Message() const
{
    return QString::fromUtf8(what());
}

QString NazwaSql(const QString& nazwa)
{
    if (nazwa.isEmpty())
        throw EBazaDanych(QStringLiteral("brak nazwy tabeli lub kolumny"));
    QString wynik = nazwa;
    // Doubling keeps a quote in the name from ending the identifier: a"b becomes "a""b".
    wynik.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + wynik + QLatin1Char('"');
}

QString SqlDeleteFrom(const QString& tabela)
{
    return QStringLiteral("DELETE FROM ") + NazwaSql(tabela);
}

QString SqlInsertInto(const QString& tabela, const QStringList& kolumny)
{
    QStringList nazwy;
    QStringList miejsca;
    for (const QString& kolumna : kolumny) {
        nazwy << NazwaSql(kolumna);
        // One place per column, so the values bound later must follow the order of kolumny.
        miejsca << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO ") + NazwaSql(tabela) + QStringLiteral(" (") + nazwy.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (") + miejsca.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void WykonajSql(QSqlDatabase& db, const QString& sql, const QVariantList& wartosci)
{
    QSqlQuery zapytanie(db);
    if (!zapytanie.prepare(sql))
        throw EBazaDanych(zapytanie.lastError().text() + QStringLiteral(": ") + sql);
    for (const QVariant& wartosc : wartosci)
        zapytanie.addBindValue(wartosc);
    if (!zapytanie.exec())
        throw EBazaDanych(zapytanie.lastError().text() + QStringLiteral(": ") + sql);
}

void WJednejTransakcji(QSqlDatabase& db, const std::function<void()>& zapis)
{
    if (!db.transaction())
        throw EBazaDanych(db.lastError().text());
    try {
        zapis();
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        // Read before the rollback, which may replace the connection's last error.
        const QString powod = db.lastError().text();
        db.rollback();
        throw EBazaDanych(powod);
    }
}

bool WJednejTransakcjiKroki(QSqlDatabase& db, const std::function<bool()>& zapis)
{
    // A step that failed has said why; the exception only carries the
    // rollback out of the transaction.
    struct TKrokNieudany {};
    try {
        WJednejTransakcji(db, [&] {
            // Only this type turns into false; any other exception, such as EBazaDanych from a
            // refused commit, reaches the caller.
            if (!zapis())
                throw TKrokNieudany();
        });
    } catch (const TKrokNieudany&) {
        return false;
    }
    return true;
}
