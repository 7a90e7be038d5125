// The assembly line's template processes for tests: a loop-time grid whose
// times all differ, the processes of the programme as lines of text, and
// the crane templates expected on the crane line.
#pragma once
#include <QStringList>

#include "platform/tstringgrid.h"

class TProcesTech;

namespace zorv::test {

// Rows 1..wierszy with loop time r = 100 + r in column 2.
TStringGrid SiatkaPetliMM(int wierszy);

// Each process as "Symbol|Nazwa|predecessors' symbols", then each of its
// operations as "Nr|Nazwa|Kod|workstation=time,...|required groups".
QStringList OpisProcesuMM(const TProcesTech& p);
QStringList OpisProcesowMM();

// "PrP1S" and "PrSP1" on the crane line of version 1, loop time 24 given.
QStringList WzorceSuwnicMM(int t24);

} // namespace zorv::test
