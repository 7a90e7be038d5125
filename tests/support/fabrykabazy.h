// A small factory as a customer's SQLite database for the generic database
// import, made on the spot: tables and columns with Polish names and a
// quote in a text, and the mapping that maps them.
#pragma once
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "spreadsheet/db_conf.h"

namespace zorv::test {

// Runs the statements on a new SQLite file at plik.
void UtworzBazeImportu(const QString& plik, const QStringList& polecenia);

// The factory: workstations W1, W2 ("Frez O'Brien"); processes P1, P2 and
// the structure rows P1 -> P2 and P1 -> PX (no such process); operations
// of P1: number 1 on W1 and on W2, number 2 on W2, and one of PX; orders
// Z1 ("Zlecenie 'pilne'", release date-time no date, main PZ2) and Z2
// (texts in its number columns, main PZ3); order processes PZ1, PZ2 of Z1,
// PZ3 of Z2 and PZ4 of an order that is not there.
const QStringList& PoleceniaFabryki();

using PoleMapowaniaDb = std::pair<QString TDB_CONF::*, const char*>;
// The mapping c with these fields set to these names.
TDB_CONF MapowanieDb(TDB_CONF c, std::initializer_list<PoleMapowaniaDb> pola);
// The factory's workstation table and its four columns.
TDB_CONF MapowanieStanowisk();
// Every table and column of the factory that the import reads.
TDB_CONF MapowanieFabryki();

// P2's operation O3 on W1, and the tables the save writes besides the ones
// the import reads: "Kalendarz", "Eksperci" and "Kryteria".
const QStringList& TabeleZapisu();
// MapowanieFabryki with the save's tables mapped too.
TDB_CONF MapowanieZapisu();

} // namespace zorv::test
