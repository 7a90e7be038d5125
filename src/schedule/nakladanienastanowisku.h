// Overlap on a workstation that serves one operation at a time: no two
// operation fields may take it at once (set-up or processing). Fields of
// operations the ERP system planned itself and break fields are not
// checked.
#pragma once
#include <QString>

class THStanowisko;

// True unless the model workstation's capacity is 1 and the processing or
// set-up slots of two different fields on it overlap. The first pair in
// list order (the earlier complement P, the later Q) raises ERR4 for Q's
// field. s receives the finding. The problem goes to the workstation's
// schedule when it has one.
//
// Cost: one sort of the slots (skipped when they already stand in time
// order) and one sweep; the pairwise search runs only over complements
// whose slots do overlap. The slot buffer is reused between calls.
bool SprawdzRozstawienieHPol(const THStanowisko& whs, QString& s);
