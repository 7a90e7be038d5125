// The client's load analysis: the load of the workstations rebuilt from
// production reports, one process with one operation per report row, each
// order due when its report was made and scheduled backward. The panel's
// choices filter by workstation group, data set and orders, set the set-up
// mode and how a workstation of several units is mapped (one of that
// capacity, or that many of capacity 1).
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

#include "spreadsheet/opcjewendax.h"

class TSesjaBazy;

struct TOpisWendax {
    QString Tabela; // the data set's report table
    QString Dlugi;
    QString Krotki;
};
// The report table and the two descriptions of the panel's choices.
TOpisWendax OpisWendax(const TOpcjeWendax& o);

// Builds the model from the database; true when it was built to the end
// and its interface started. Report rows on a workstation the model does
// not have are left out and listed in one message at the end.
bool PobierzDane_DB_Wendax(TSesjaBazy& baza, const TOpcjeWendax& o, const QString& plik);
