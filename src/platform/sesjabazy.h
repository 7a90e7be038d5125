// A read-only session on a customer's database file: its tables, a table's
// columns and the rows of a table or of a query, read forward as texts.
// Two kinds, chosen by the file's content rather than its name: SQLite files
// (their header says "SQLite format 3"), and everything else as an Access
// file (.mdb or .accdb) through the MDBTools ODBC driver, which only reads.
// Every failure throws EBazaDanych with a message a planner can act on.
#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/bazadanych.h"

class QSqlDatabase;

// The rows of one statement, read forward.
class TKursorBazy {
public:
    virtual ~TKursorBazy() = default;
    // The result's column names, in order (also for an empty result).
    virtual const QStringList& Kolumny() const = 0;
    // Moves to the next row; false after the last.
    virtual bool Nastepny() = 0;
    // The current row's value of the i-th column as text; NULL reads as "".
    virtual QString Wartosc(int i) const = 0;
    // The value by column name (case-insensitive; quotes in the name do not
    // count); an unknown name throws.
    QString Wartosc(const QString& kolumna) const;
};

enum class TRodzajBazy { Access, SQLite };

class TSesjaBazy {
public:
    virtual ~TSesjaBazy() = default;
    TSesjaBazy(const TSesjaBazy&) = delete;
    TSesjaBazy& operator=(const TSesjaBazy&) = delete;

    const QString& Plik() const { return plik_; }
    virtual TRodzajBazy Rodzaj() const = 0;
    // False once closed; every read then throws.
    virtual bool Otwarta() const = 0;
    virtual void Zamknij() = 0;

    // The user's tables in the database's order; system tables are left out.
    virtual QStringList Tabele() = 0;
    // A table's columns in their order; an unknown table throws.
    virtual QStringList Kolumny(const QString& tabela) = 0;
    // The name quoted as this database's SQL expects it.
    virtual QString Cytuj(const QString& nazwa) const = 0;
    // Runs a SELECT the caller built from names quoted with Cytuj.
    virtual std::unique_ptr<TKursorBazy> Zapytanie(const QString& sql) = 0;
    // Every row of a table, its columns named as Kolumny names them.
    virtual std::unique_ptr<TKursorBazy> CzytajTabele(const QString& tabela);

    // The SQLite connection for the writes of bazadanych.h; nullptr for an
    // Access file, which cannot be written.
    virtual QSqlDatabase* BazaSql() { return nullptr; }

protected:
    explicit TSesjaBazy(const QString& plik) : plik_(plik) {}
    // Throws when closed.
    void SprawdzOtwarta() const;

private:
    QString plik_;
};

// What the file's first bytes say it is; a missing or unreadable file throws.
TRodzajBazy RodzajPlikuBazy(const QString& plik);

// Opens the database file. A missing file, a file no driver can open and an
// Access path holding ";" (which the driver's connection string cannot
// carry) throw with a clear message.
std::unique_ptr<TSesjaBazy> OtworzSesjeBazy(const QString& plik);
