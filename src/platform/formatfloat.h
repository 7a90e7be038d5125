// Reals as text in the platform's formats, with the regional separators.
//
// FormatFloat patterns: '0' a digit always shown, '#' a digit shown when
// significant, the first '.' the place of the decimal separator (written only
// when a decimal digit follows), ',' anywhere asks for thousands grouping,
// '...' and "..." literal text, any other character literal at its place.
// Literal characters between skipped leading '#' places are still written
// ("### ### ### ###" of 1234 is "  1 234"), and a zero under "#" or "#.##"
// gives an empty text. Sections (';') and exponent patterns are not supported.
// Values of 10^18 and more are written as FloatToStr writes them.
//
// Rounding: the shown digits come from the value's exact decimal expansion cut
// to 18 significant digits, rounded halves away from zero (0.125 under "0.00"
// is 0.13, 2.5 under "0" is 3). A double that only looks like a half (1.005 is
// 1.00499999999999989...) rounds down. A result whose shown digits are all
// zero has no minus sign.
#pragma once
#include <QString>

#include "platform/regionalsettings.h"

enum class TFloatFormat { ffGeneral, ffFixed, ffNumber };

QString FormatFloat(const QString& pattern, long double value,
                    const TFormatSettings& settings = FormatSettings());

// ffGeneral: the shortest text of at most `precision` significant digits,
//   scientific ("1,5E-7", "1E20": mantissa, "E", a "-" only when negative, the
//   exponent without leading zeros) when the value has more than `precision`
//   integer digits or is below 0.00001 in magnitude; `digits` is unused.
// ffFixed: `digits` decimals (ffGeneral when the integer part has more than
//   `precision` digits); ffNumber: the same with thousands grouping.
// NaN and infinities are "NAN", "INF" and "-INF".
QString FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& settings = FormatSettings());

// ffGeneral with 15 significant digits: 0.1 -> "0,1", 1/3 -> "0,333333333333333",
// 1e20 -> "1E20".
QString FloatToStr(long double value, const TFormatSettings& settings = FormatSettings());
