// The model the user works on, followed in the work trace.
#pragma once
#include <QString>

// When the central object's model file name differs from ostatniModel,
// keeps it there and adds "model: " + the name to the work trace.
void TraceModelChange(QString& ostatniModel);
