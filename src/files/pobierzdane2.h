// The reader of the native model pair, any format version from 1 to 52.
#pragma once
#include <QString>
#include <functional>

// Reads NazwaPliku and NazwaPliku + "!" into the model of the central object,
// which the caller has emptied. False with a message naming the missing file
// when either is missing, and for a newer or a non-positive version or files
// that are no pair at all (the model untouched in these cases); false with a
// message for data that cannot be read (the model keeps what was read until
// then).
bool PobierzDane2(const QString& NazwaPliku);

// Where the reader's progress texts go: the windowed program shows them in
// the main window's status bar; empty, they go nowhere.
std::function<void(const QString&)>& HakStatusuOdczytuMro();
