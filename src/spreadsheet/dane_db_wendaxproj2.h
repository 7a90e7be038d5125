// The client's assembly project: the assembly table's operations of the
// products ticked, each crane move a transport operation of its own before
// the operation it serves, five worker groups of 20, consecutive operations
// on one workstation merged when asked, and numbered copies of the two
// final products and of their preparations as orders.
#pragma once
#include <QString>
#include <cstdint>

#include "spreadsheet/opcjewendax.h"

class TSesjaBazy;
class TProcesTech;
class TZlecenieProd;

// Builds the model from the database; true when it was built to the end
// and its interface started.
bool PobierzDane_DB_Wendax_proj2(TSesjaBazy& baza, const TOpcjeWendax& o, const QString& plik);

// Copy j (from 1) of the process as an order: id and name with "_" + j,
// flow kind 2, released and due by the product's increments from 0 and
// from the due date of the panel (500000 when that is no integer).
TZlecenieProd* Wendax_proj2_dodajZlecenie(const TOpcjeWendax& o, TProcesTech* proces, int32_t j);
