// The database mapping file ".dbConf" beside the database, and the mapping
// shown in the two grids of the database tab: the table grid (which table of
// the database holds workstations, processes, ...) and the column grid (the
// columns of the table selected). These are the importer's mapping
// operations; they need no importer and work before any import.
#pragma once
#include <QString>

#include "platform/tstringgrid.h"
#include "spreadsheet/db_conf.h"

// The mapping file of a database file: in its folder, named as the database
// file up to its first "." (the whole name without one), ending ".dbConf".
QString PlikKonfADO(const QString& nazwaPlikuBazy);

// Reads the mapping file's 58 keys into wynik (a missing key or file gives
// empty fields). False, with wynik untouched, when the file is there but
// cannot be read or holds binary data.
bool CzytajKonfADO(const QString& plik, TDB_CONF& wynik);

// Reads plik into DB_CONF and shows table 1 in the grids; returns 0. A file
// that cannot be read leaves DB_CONF as it was and shows "ADO configuration
// form <name> are not loaded".
int PobierzDane_KonfADO(const QString& plik, TStringGrid& sg1, TStringGrid& sg2);

// Writes DB_CONF's 58 keys to plik in one write (a failed write leaves the
// previous file); false when it failed.
bool ZapiszDane_KonfADO(const QString& plik);

// The nine tables into the table grid sg1 and the columns of table number
// nr (the table grid's row) into the column grid sg2; any other number
// leaves sg2 with its header only.
void DaneConfDoSG(int nr, TStringGrid& sg1, TStringGrid& sg2);
// The nine table names from sg1 and then the columns of table number nr
// from sg2 back into DB_CONF.
void DaneConfZeSG(int nr, const TStringGrid& sg1, const TStringGrid& sg2);
