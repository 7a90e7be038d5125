// Consumed processing time against the norms of an operation: what the
// workstations, and each group of workers, did for one operation of a
// process must lie between the batch's work at the fastest and at the
// slowest variant (times the resource counts the operation allows).
#pragma once
#include <QString>

class THProces;

// Examines every operation of the process and every group that did its
// work. An operation outside its norm gets its Uwagi and ERR5 (unless its
// leading group, given by the ERP data, is another one); an operation in
// substitute units is also checked in units of its slowest variant. False
// when any was outside. s receives the last finding. Problems go to the
// process's schedule when it has one.
bool SprawdzTjZuzytyOperacji(const THProces& whp, QString& s);
