// The problem report package: the model, its settings and the diagnostics
// for the author, in full or anonymised.
#pragma once
#include <QString>
#include <exception>

// Writes the report to `plik`: kind "raport-awarii" with a failure,
// "raport" without. Anonymised, the names in every text give way to
// pseudonyms, and the dictionary file that maps them back is written
// beside the package. `wynik` gets one line per part.
bool WriteProblemReport(const std::exception* wyjatek, bool anonimowy, const QString& plik, QString& wynik);
