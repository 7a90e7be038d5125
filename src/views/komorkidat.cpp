/*
 * Reads the date and the time of day separately, each with its own fallback, so one unreadable
 * cell does not spoil what the other one says.
 */
#include "views/komorkidat.h"

#include <cstdint>

#include "platform/textparsing.h"

TDateTime DataZKomorki(const QString& tekst)
{
    TDateTime data;
    return TryStrToDate(tekst, data) ? DateOf(data) : Date();
}

TDateTime CzasZKomorki(const QString& tekst)
{
    TDateTime czas;
    if (!TryStrToTime(tekst, czas))
        czas = Time();
    uint16_t h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(czas, h, m, s, ms);
    return EncodeTime(h, m, s, 0);
}

TDateTime DataICzasZKomorek(const QString& data, const QString& czas)
{
    return ComposeDateTime(DataZKomorki(data), CzasZKomorki(czas));
}
