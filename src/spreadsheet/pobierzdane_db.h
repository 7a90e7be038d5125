// The generic database import: the mapped tables of an open database
// session read into a new importer, then built into a new model. Nothing of
// the open model is touched until the mapping was checked against the
// database and every table was read.
#pragma once
#include <QString>
#include <memory>

class DANE_DB;
class TSesjaBazy;
struct TDB_CONF;

// The importer of the last import; its records stay after the import.
std::unique_ptr<DANE_DB>& GlobalnyDANE_DB();

// The mapping checked and every mapped table read into a new importer. A
// mapping that does not fit, or a read that fails, is shown in a message
// naming what went wrong, and gives nullptr. Structure rows that link no
// two processes are listed in one message "DbConf.TabStrukturyProcesow ok".
std::unique_ptr<DANE_DB> CzytajRekordyDB(TSesjaBazy& baza, const TDB_CONF& conf);

// The import into the emptied model singletons, as the open dispatcher
// calls its readers (it closes and restores the open model itself); the
// importer becomes the current one. True when the model was built.
bool WczytajModelZBazy(TSesjaBazy& baza, const TDB_CONF& conf);

// "3. Pobierz dane": the records read, then the open model's structures
// freed and the new one built in their place, given the package interface
// and the database file's name; the windows stay open. A refused reading
// leaves the open model as it was.
bool PobierzDane_DB(TSesjaBazy& baza, const TDB_CONF& conf);
