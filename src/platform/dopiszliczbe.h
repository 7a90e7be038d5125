// Decimal digits appended to a text without a temporary string: a text
// rewritten over and over in its own room then takes no memory at all.
#pragma once
#include <QString>
#include <cstdint>

// The same digits as QString::number(v).
void DopiszLiczbe(QString& tekst, int64_t v);
