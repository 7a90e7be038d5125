// The model written into the mapped tables of a SQLite database: the
// workstations with their placed breaks, the processes with their structure
// and operations, the orders and their process instances. Each writer
// empties its tables and fills them again, values bound and mapped names
// quoted, inside the transaction of the save (TO_S::ZapisDoADO) that rolls
// everything back when any writer fails. Date-times are written as the
// regional date-time text and colours as the platform's colour text, as
// existing databases hold them.
#pragma once

class QSqlDatabase;
class TProgramProdukcji;
class TSesjaBazy;
class TSystemProdukcyjny;
struct TDB_CONF;

// Each writer: false after "TSystemProdukcyjny: nie udało się poprawnie
// zapisać do bazy " when a statement fails or a table or column it writes
// is not mapped.
bool DaneDoADO(const TSystemProdukcyjny& sp, QSqlDatabase& db, const TDB_CONF& m);
// One process row per process; one structure row per predecessor; one
// operation row per variant (an operation without variants writes none).
bool ProcesyDoADO(const TProgramProdukcji& pp, QSqlDatabase& db, const TDB_CONF& m);
bool ZleceniaDoADO(const TProgramProdukcji& pp, QSqlDatabase& db, const TDB_CONF& m);
bool ProcesyZDoADO(const TProgramProdukcji& pp, QSqlDatabase& db, const TDB_CONF& m);

// Fills the five steps of the database save with these writers and the
// experts' writer, over the model singletons and the mapping in force.
void ZarejestrujKrokiZapisuDoADO();

// False, after a message naming the file as read-only, for an Access file
// (read-only on this platform); true for a file the save can write.
bool BazaDoZapisu(const TSesjaBazy& baza);
// The save into the session's database: refused before anything runs when
// BazaDoZapisu refuses it or the session is closed; otherwise
// TO_S::ZapisDoADO over the session's connection.
bool ZapiszModelDoBazy(TSesjaBazy& baza);
