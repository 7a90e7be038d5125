// Plain values from parsed JSON nodes, as the model and settings readers take
// them. A node of the wrong kind or a number that does not fit raises
// EOdczytJSON with the reason, and the target keeps its value.
#pragma once
#include <QChar>
#include <QString>
#include <cstdint>

#include "files/parserj.h"
#include "platform/currency.h"
#include "platform/tdatetime.h"

// A number node whose text is a 64-bit integer.
void CzytajWezel(const TWezel& w, int64_t& wynik);
// A number node, or one of the strings "NaN", "+Inf", "-Inf".
void CzytajWezel(const TWezel& w, float& wynik);
void CzytajWezel(const TWezel& w, double& wynik);
void CzytajWezel(const TWezel& w, long double& wynik);
void CzytajWezel(const TWezel& w, TDateTime& wynik);
// A number node only.
void CzytajWezel(const TWezel& w, Currency& wynik);
// true or false only.
void CzytajWezel(const TWezel& w, bool& wynik);
void CzytajWezel(const TWezel& w, QString& wynik);
// The first character of a string node, 0 for an empty one.
void CzytajWezel(const TWezel& w, QChar& wynik);
