// An exception as reports name it: its class and its message.
#pragma once
#include <QString>
#include <exception>

// A compiler's type or symbol name made readable; the name as it stands
// when it cannot be.
QString NazwaCzytelna(const char* symbol);
// The exception's class name: the program's own name for its exceptions,
// the readable type name (namespaces kept) for others.
QString KlasaWyjatku(const std::exception& e);
// Class + ": " + message.
QString OpisWyjatku(const std::exception& e);
