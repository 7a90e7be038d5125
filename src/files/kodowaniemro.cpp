/*
 * Turns single values into the texts of the native model pair and back. Most functions start from
 * the regional settings and change a copy, so the shared settings stay as they are. Reading is
 * more tolerant than writing: reals accept either separator, dates have two fallbacks and Booleans
 * accept words as well as numbers.
 */
#include "files/kodowaniemro.h"

#include <cmath>

#include "platform/econverterror.h"
#include "platform/formatdatetime.h"
#include "platform/formatfloat.h"
#include "platform/rounding.h"
#include "platform/textparsing.h"

QString StripLineBreaks(const QString& text)
{
    QString wynik = text;
    wynik.remove(QStringLiteral("\r\n"));
    wynik.remove(u'\r');
    wynik.remove(u'\n');
    return wynik;
}

double ParseRealDotOrComma(const QString& text)
{
    TFormatSettings kropka = FormatSettings();
    kropka.DecimalSeparator = u'.';
    QString tekst = text;
    // Grouped digits aren't supported: "1,234.5" turns into "1.234.5", which is malformed and
    // throws.
    tekst.replace(u',', u'.');
    return StrToFloat(tekst, kropka);
}

TDateTime ParseDateTimeWithFallback(const QString& text, const TFormatSettings& settings,
                                    TDateTime defaultValue)
{
    TDateTime wynik;
    if (TryStrToDateTime(text, wynik, settings) || TryStrToDateTime(text, wynik, FormatSettings()))
        return wynik;
    return defaultValue;
}

TFormatSettings UstawieniaDatMro()
{
    TFormatSettings s = FormatSettings();
    s.DateSeparator = u'-';
    s.TimeSeparator = u':';
    s.ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    s.LongTimeFormat = QStringLiteral("hh:nn:ss");
    return s;
}

QString TekstDatyMro(TDateTime value)
{
    // The settings are fixed at the first call; later changes to the regional settings don't reach
    // them.
    static const TFormatSettings ustawienia = UstawieniaDatMro();
    return FormatDateTime(QStringLiteral("c"), value, ustawienia);
}

QString TekstRealuMro(double value)
{
    return FloatToStr(value);
}

QString TekstBoolMro(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

bool BoolZTekstuMro(const QString& text)
{
    // Numbers are tried first, so "-1" and "7" are true and "0" is false.
    int64_t liczba = 0;
    if (TryStrToInt64(text, liczba))
        return liczba != 0;
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
}

Currency WydajnoscZRealu(double value)
{
    // With a scale of 10000, 0.85 becomes 8500. NaN needs its own test below, because a comparison
    // with it is false and the range check would let it through.
    const double skalowana = value * static_cast<double>(Currency::kScale);
    // 2^62 keeps the rounding inside the 64-bit range.
    if (!std::isfinite(skalowana) || std::fabs(skalowana) > 4.6e18)
        throw EConvertError(QStringLiteral("'%1' is not a valid efficiency").arg(value));
    return Currency::FromRaw(RoundHalfEven(skalowana));
}
