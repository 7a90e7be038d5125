// The reader of the native model pair, any format version from 1 to 52.
#pragma once
#include <QString>
#include <functional>

// Reads NazwaPliku and NazwaPliku + "!" into the model of the central object,
// which the caller has emptied. False without a message when either file is
// missing; false with a message for a newer or a non-positive version (the
// model untouched) and for data that cannot be read (the model keeps what
// was read until then).
bool PobierzDane2(const QString& NazwaPliku);

// Where the reader's progress texts go: the windowed program shows them in
// the main window's status bar; empty, they go nowhere.
std::function<void(const QString&)>& HakStatusuOdczytuMro();
