// The self-test of the stack capture, used by the built-in tests: three
// routines call each other and the innermost fails; the test checks that the
// failure's stack record starts in the innermost and passes through the
// other two in order.
#pragma once
#include <QString>

enum class TRodzajTestuStosu {
    Wyjatek = 0,   // the innermost raises one of the program's exceptions
    ZapisPodZero = 1, // it writes through a null address (in a child process)
};

// 0: the record has the three routines at [0], [1] and [2]; 1: they are
// there in order with other frames between; 2: no record, no failure, or
// the routines are not where they should be. tekst explains.
int StackCaptureSelfTest(TRodzajTestuStosu rodzaj, QString& tekst);
