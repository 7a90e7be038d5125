// Texts read as numbers, dates and times by the platform's rules. The plain
// forms throw EConvertError ("'x' is not a valid integer value", ...), the
// Try forms return false, the Def forms return the default.
//
// Integers: blanks before the number (not after), an optional sign, decimal
// digits or hexadecimal after "$", "x" or "0x"; nothing may follow. Decimal
// values must fit the type; hexadecimal ones may fill all its bits ("$FFFFFFFF"
// is -1 as a 32-bit integer).
//
// Reals: blanks around, sign, digits with the regional decimal separator only
// (no thousands separators), an optional exponent ("1,5E3"). Values beyond the
// double range fail; values below it read as 0.
//
// Dates follow the order of the short date format (day-month-year,
// month-day-year or year-month-day) with the regional date separator; a
// missing year is the current one; a year of one or two digits is placed in
// the window of TwoDigitYearCenturyWindow years before the current year.
// Times are hours, optionally ":" minutes, ":" seconds and milliseconds after
// the decimal separator, with the regional time separator and an optional
// AM/PM marker. A date-time is a date, optionally followed by a time, or a
// time alone (on day 0). Text after what was read fails the conversion.
#pragma once
#include <QString>
#include <cstdint>

#include "platform/regionalsettings.h"
#include "platform/tdatetime.h"

bool TryStrToInt(const QString& text, int32_t& value);
int32_t StrToInt(const QString& text);
int32_t StrToIntDef(const QString& text, int32_t defaultValue);

bool TryStrToInt64(const QString& text, int64_t& value);
int64_t StrToInt64(const QString& text);
int64_t StrToInt64Def(const QString& text, int64_t defaultValue);

bool TryStrToFloat(const QString& text, double& value,
                   const TFormatSettings& settings = FormatSettings());
double StrToFloat(const QString& text, const TFormatSettings& settings = FormatSettings());
double StrToFloatDef(const QString& text, double defaultValue,
                     const TFormatSettings& settings = FormatSettings());

bool TryStrToDate(const QString& text, TDateTime& value,
                  const TFormatSettings& settings = FormatSettings());
TDateTime StrToDate(const QString& text, const TFormatSettings& settings = FormatSettings());

bool TryStrToTime(const QString& text, TDateTime& value,
                  const TFormatSettings& settings = FormatSettings());
TDateTime StrToTime(const QString& text, const TFormatSettings& settings = FormatSettings());

bool TryStrToDateTime(const QString& text, TDateTime& value,
                      const TFormatSettings& settings = FormatSettings());
TDateTime StrToDateTime(const QString& text, const TFormatSettings& settings = FormatSettings());
