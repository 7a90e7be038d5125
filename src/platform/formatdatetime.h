// Date-times as text in the platform's FormatDateTime tokens:
//   d dd ddd dddd ddddd dddddd   day, its short and long name, short and long date
//   m mm mmm mmmm                month and its short and long name; right after
//                                an h or hh token, m and mm are minutes
//   yy yyyy                      two- and four-digit year
//   h hh n nn s ss z zzz         hour, minute, second, millisecond
//   t tt                         short and long time; c: short date, then the
//                                long time unless the time is exactly 00:00:00.000
//   am/pm a/p ampm               12-hour clock with the marker (ampm: the regional one)
//   /  :                         the regional date and time separators
//   '...' "..."                  literal text; any other character stands as it is
// Token letters are case-insensitive.
#pragma once
#include <QString>

#include "platform/regionalsettings.h"
#include "platform/tdatetime.h"

QString FormatDateTime(const QString& pattern, TDateTime value,
                       const TFormatSettings& settings = FormatSettings());

// Short date, long time, and "c" (the time left out at exactly midnight).
QString DateToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
QString TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
QString DateTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
