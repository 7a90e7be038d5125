// The client's presentation schedule: processes from the routings, linked
// into product structures by the bill of materials' dotted levels, and one
// backward order for each product on top.
#pragma once
#include <QString>
#include <cstdint>

#include "spreadsheet/opcjewendax.h"

class TSesjaBazy;

// The level of a bill-of-materials text: ".0", ".1", "..2" up to ten dots
// and "10"; -1 for any other text.
int32_t PoziomBomWendax(const QString& tekst);

// Builds the model from the database; true when it was built to the end
// and its interface started.
bool PobierzDane_DB_Wendax_prez(TSesjaBazy& baza, const TOpcjeWendax& o, const QString& plik);
