// The experts and their criteria written into the database's mapped
// expert and criteria tables: the last step of the database save. The
// tables are emptied and refilled inside the save's transaction, every
// value bound and every mapped name quoted, so names with quotes and
// weights with fractions go in as they are; the caller rolls back on
// failure.
#pragma once

class QSqlDatabase;
class TBaza_Kryteriow;
struct TDB_CONF;

// One expert row per expert (its name serves as its id: id, name, weight)
// and after it one criterion row per criterion (the expert's name, the
// criterion's symbol, name and weight). False after the message
// "SYSTEM_PRODUKCYJNY: nie udało się poprawnie zapisać do bazy " when any
// statement fails or a table or column is not mapped.
bool EksperciKryteriaDoADO(const TBaza_Kryteriow& baza, QSqlDatabase& db, const TDB_CONF& mapa);
