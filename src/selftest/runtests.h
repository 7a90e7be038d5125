// A run of the built-in tests from its list text to its summary: the result
// folder made, the tests run on the open model, the work trace told.
#pragma once
#include <QString>

// The folder of a run started now: under the user's Documents folder (the
// program's folder when there is none), named after the open model.
QString TestResultFolder();

struct TWynikTestow {
    QString Podsumowanie; // the summary line, or the folder error
    QString Katalog;      // the result folder, ending in "/"
};

// The main window's caption and the cursor are restored also when an
// exception passes; an exception outside a test (a result file that cannot
// be written) goes on to the caller.
TWynikTestow RunTests(const QString& lista);
