// The text that tells the author where a failure was raised: the exception,
// the stage the program was in, the program's code layout and the stacks of
// the exception and of the last exceptions freed.
#pragma once
#include <QString>
#include <exception>

// The text, lines ended by CR LF; null for a report without a failure.
QString ExceptionReportText(const std::exception* wyjatek);
// "WYJATEK: " + class name + ": " + message into the work trace.
void TraceException(const std::exception& wyjatek);
