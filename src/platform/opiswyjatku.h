// An exception as reports name it: its class and its message.
#pragma once
#include <QString>
#include <exception>

// The exception's class name, as the program spells it (namespaces kept).
QString KlasaWyjatku(const std::exception& e);
// Class + ": " + message.
QString OpisWyjatku(const std::exception& e);
