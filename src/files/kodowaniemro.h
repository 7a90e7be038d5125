// How single values are spelled in the native model pair: free texts without
// line breaks, reals in the general format with the regional separator and
// read with either separator, date-times in a fixed pattern with fallbacks,
// Booleans of model objects as "-1" and "0".
#pragma once
#include <QString>

#include "platform/currency.h"
#include "platform/regionalsettings.h"
#include "platform/tdatetime.h"

// The text with every CR LF, CR and LF removed, in that order.
QString StripLineBreaks(const QString& text);

// The real of the text after every "," became "."; throws EConvertError for a
// malformed number.
double ParseRealDotOrComma(const QString& text);

// The text read with `settings`; when that fails, with the regional settings;
// when that fails too, `defaultValue`.
TDateTime ParseDateTimeWithFallback(const QString& text, const TFormatSettings& settings,
                                    TDateTime defaultValue);

// The regional settings with the separators "-" and ":", the short date
// "yyyy-mm-dd" and the long time "hh:nn:ss".
TFormatSettings UstawieniaDatMro();

// "yyyy-mm-dd hh:nn:ss", or the date alone at exactly midnight.
QString TekstDatyMro(TDateTime value);
// The general format of 15 significant digits, with the regional separator.
QString TekstRealuMro(double value);
// "-1" or "0".
QString TekstBoolMro(bool value);
// An integer text (non-zero is true) or true/false in any letter case;
// throws EConvertError for any other text.
bool BoolZTekstuMro(const QString& text);
// A period efficiency from its real: times 10000 to the nearest integer as
// the fixed-point value; throws EConvertError outside the range.
Currency WydajnoscZRealu(double value);
