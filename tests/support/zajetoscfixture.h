// Occupancy lists written as a line of text, for the tests of what reads
// them: "0-4 4-6:1 6-20 20-*:0/2" is [0,4) free, [4,6) with one unit taken
// by an operation, [6,20) free and [20,2147483647) with two units taken by
// breaks. Every interval records capacity 1 and counts as from the
// calendar while no operation takes it, as the rebuilds leave them.
#pragma once
#include <QString>

#include "schedule/tlistazajetosci.h"

namespace zorv::test {

TListaZajetosci Zajetosc(const QString& opis);

} // namespace zorv::test
