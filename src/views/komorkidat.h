// Dates and times typed into grid cells. A cell the user left unreadable
// gives today or the present time of day, never an error: the grids read
// back without messages.
#pragma once
#include <QString>

#include "platform/tdatetime.h"

// The date of the text; today when the text is no date.
TDateTime DataZKomorki(const QString& tekst);
// The time of day of the text without milliseconds; the present time of
// day when the text is no time.
TDateTime CzasZKomorki(const QString& tekst);
// The date of one cell at the time of day of another.
TDateTime DataICzasZKomorek(const QString& data, const QString& czas);
