// Database files for the tests of the database session and the database
// tab: the public Access files of tests/data/access, and a small SQLite file
// made on the spot with Polish names, blanks and quotes in its names.
#pragma once
#include <QString>
#include <QStringList>

#include "platform/bazadanych.h"

namespace zorv::test {

// The path of an Access file of tests/data/access.
QString PlikAccess(const QString& nazwa);

// The SQLite file's tables, in order: "Stanowiska źródłowe" (columns "Id",
// "Nazwa stanowiska", "Wydajność"; two rows), "Zlecenia \"pilne\"" (columns
// "Numer", "Ilość sztuk", "Kod \"wyrobu\""; one row) and "Pusta" (columns
// "id", "opis"; no rows, an AUTOINCREMENT key, so the file has a system
// table too).
QStringList TabeleSQLiteTestowej();
// Writes that file at plik (replacing one that is there).
void UtworzSQLiteTestowa(const QString& plik);

// A copy of the first bytes of zrodlo at cel.
void KopiujUcieta(const QString& zrodlo, const QString& cel, qint64 bajtow);

// The message of the EBazaDanych that f throws; empty when none.
template <class F>
QString BladBazy(F f)
{
    try {
        f();
    } catch (const EBazaDanych& e) {
        return e.Message();
    }
    return {};
}

} // namespace zorv::test
