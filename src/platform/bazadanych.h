// The database layer every write goes through: statements with their values
// bound (never pasted into the text), table and column names quoted, and a
// whole save run as one transaction that is rolled back when any statement
// fails, so a failed save leaves the stored rows as they were.
#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <stdexcept>

#include "platform/wyjatekprogramu.h"

class QSqlDatabase;

// A statement or transaction that the database refused, with its reason.
class EBazaDanych : public std::runtime_error, public EWyjatekProgramu {
public:
    ZORV_KOD_WYJATKU explicit EBazaDanych(const QString& message);
    QString Message() const;
};

// The name as an SQL identifier: between double quotes, a double quote in
// it doubled. An empty name (a table or column nobody mapped) throws.
QString NazwaSql(const QString& nazwa);

// "DELETE FROM t", the name quoted.
QString SqlDeleteFrom(const QString& tabela);
// "INSERT INTO t (c1, c2, ...) VALUES (?, ?, ...)", the names quoted.
QString SqlInsertInto(const QString& tabela, const QStringList& kolumny);

// Prepares sql, binds wartosci to its "?" places in order and executes it;
// throws EBazaDanych when the database refuses any step.
void WykonajSql(QSqlDatabase& db, const QString& sql, const QVariantList& wartosci = {});

// Runs zapis inside one transaction of db: committed when zapis returns,
// rolled back when it throws (the exception goes on to the caller). A
// database that cannot start or commit a transaction throws EBazaDanych.
void WJednejTransakcji(QSqlDatabase& db, const std::function<void()>& zapis);
// The same for a save whose steps report failure by their result:
// committed when zapis returns true, rolled back when it returns false or
// throws. Returns what zapis returned.
bool WJednejTransakcjiKroki(QSqlDatabase& db, const std::function<bool()>& zapis);
