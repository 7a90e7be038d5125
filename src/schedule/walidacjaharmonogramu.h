// Validation of a schedule: orders start no earlier than their release
// dates (ERR1), the fields of a process follow each other as their
// relations allow (ERR2), every field is placed with its work (ERR3),
// consumed times agree with the norms (ERR5) and no two operations overlap
// on a workstation of capacity 1 (ERR4). Every finding becomes a problem of
// the schedule; a failed validation also marks the schedule.
#pragma once
#include <QString>

class THarm_RS;
class THZlecenie;
class THProces;

// Order by order: ERR1, ERR2 (every process), ERR3;
// ERR5 only while nothing failed so far and the order is not locked
// ('b'); after all orders, and only while nothing failed, ERR4 up to the
// first failing workstation. True clears the schedule's Komentarz; False
// sets Poprawny false and Komentarz "ERR!(" + the failed checks in
// ascending order, separated by "," + ") ".
bool SprawdzPoprawnoscRozstawieniaHPol(THarm_RS& wh);

// Every field of the order is placed; each one that is not raises ERR3. A
// field whose variant has work per piece counts as not placed when it is
// zero long or its order's quantity is below one piece.
bool SprawdzPoprawnoscRozstawieniaHPol(const THZlecenie& hz, QString& s);

// Each placed field of the process starts no earlier than the placed fields
// of the earlier operations allow: the nearest earlier operation by its
// overlap end, and the last end of those before it. Every field that starts
// too early raises ERR2 (one problem per operation, as problems merge) and
// marks the operation that ends too late. Unplaced fields are left to ERR3:
// their times are no place.
bool SprawdzRozstawienieHPol(const THProces& whp, QString& s);
