// What an ERP import reports while it builds the model: a status text and a
// gauge percentage. The external-data window fills these while it exists;
// headless they stay empty and the import reports nothing.
#pragma once
#include <QString>
#include <functional>

struct TPostepImportu {
    std::function<void(const QString&)> Status;
    std::function<void(int)> Procent;
};
TPostepImportu& PostepImportu();

// The status text, when someone listens.
void PokazStatusImportu(const QString& tekst);
// The gauge at i * 100 / n (rounded), then pending events run.
void PokazPostepImportu(qsizetype i, qsizetype n);
