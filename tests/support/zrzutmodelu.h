// A text picture of the whole model of the central object: every field of
// every object by its descriptor table, every reference by the object it
// names, and each object's identity (its address). Two pictures taken
// around an operation are equal exactly when the operation left the model
// as it was, down to which objects hold which data.
#pragma once
#include <QStringList>

namespace zorv::test {

// Time zero and the unit, the calendar base, the production system and the
// programme of the central object.
QStringList ZrzutModelu();

// The first line in which two pictures differ, with the other's line below
// it; empty for equal pictures.
QString RoznicaZrzutow(const QStringList& przed, const QStringList& po);

} // namespace zorv::test
