// The ERP's JSON texts into the scheduler: the input data become a new
// model unless their relations loop, the parameters switch the algorithms
// and the criteria weigh the measures. Every text arrives in the ANSI code
// page (Windows-1250).
#pragma once
#include <QByteArray>

// The scheduling options the JSON import expects, set before it runs.
void ResetOptionsForJsonImport();

// Reads the input data into O_S->wDaneWejsciowe (the previous tree freed)
// and, unless their relations loop, builds a new model from them and fixes
// the settings of an ERP model. Loops go into O_S->Uwagi, which blocks
// generation, and leave a model of one calendar. The input tree is dumped
// after each stage of the build into "_Raporty/wDaneWejscioweTXT.txt" of the
// current folder (made when missing; a dump that cannot be written is
// noted in the run log only).
//
// False, with a message, when the text yields no input tree (the model is
// then left as it was) or a stage of the build fails (named in the message).
bool ReadApsInputJson(const QByteArray& tekst);

// The algorithm switches from a parameters text. A text that yields no
// parameters shows a message, changes nothing and gives false.
bool ReadApsParametersJson(const QByteArray& tekst);

// The criteria weights (O_S->UstawieniaPlikZDanymi and the first expert's
// criteria) from a criteria text. A text that yields no criteria shows a
// message, changes nothing and gives false.
bool ReadApsCriteriaJson(const QByteArray& tekst);

// A diagnostic on the debug output: whether the registry knows the class
// of an operation and its fields.
void CheckApsTypeInfo();
