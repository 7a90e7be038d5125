#include "platform/formatfloat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kMaxDigits = 18;
constexpr int kExpansionDigits = 40;

// A real as decimal digits: value = 0.<digits> * 10^exponent. No trailing
// zeros in `digits`; zero has no digits, exponent 0 and no sign.
struct TFloatRec {
    bool negative = false;
    bool nan = false;
    bool infinite = false;
    int exponent = 0;
    std::string digits;
};

bool RoundUpAt(std::string& digits, std::size_t keep)
{
    const bool up = keep < digits.size() && digits[keep] >= '5';
    digits.resize(std::min(keep, digits.size()));
    if (!up)
        return false;
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    // All nines: one more integer digit ("999" -> "100", "" -> "1").
    digits.insert(digits.begin(), '1');
    if (digits.size() > 1)
        digits.pop_back();
    return true;
}

// Rounds to `precision` significant digits but not past `decimals` places
// after the point, halves away from zero.
TFloatRec FloatToDecimal(long double value, int precision, int decimals)
{
    TFloatRec rec;
    rec.negative = std::signbit(value);
    rec.nan = std::isnan(value);
    rec.infinite = std::isinf(value);
    if (rec.nan || rec.infinite || value == 0.0L) {
        rec.negative = rec.negative && rec.infinite;
        return rec;
    }
    // Digits well past the last kept one, so the one rounding below decides
    // from the value itself: rounding to 18 digits first and then again to
    // 17 turns 0.333333333333333314... into ...332 instead of ...331.
    char text[96];
    std::snprintf(text, sizeof text, "%.*Le", kExpansionDigits - 1, std::fabs(value));
    std::string digits(1, text[0]);
    digits.append(text + 2, kExpansionDigits - 1);
    rec.exponent = std::atoi(text + kExpansionDigits + 2) + 1;
    const long keep = std::min<long>(std::clamp(precision, 1, kMaxDigits),
                                     static_cast<long>(rec.exponent) + decimals);
    if (keep < 0)
        digits.clear();
    else if (RoundUpAt(digits, static_cast<std::size_t>(keep)))
        ++rec.exponent;
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.empty())
        return TFloatRec();
    rec.digits = digits;
    return rec;
}

QString SpecialText(const TFloatRec& rec)
{
    if (rec.nan)
        return QStringLiteral("NAN");
    return rec.negative ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString Sign(const TFloatRec& rec)
{
    return rec.negative ? QStringLiteral("-") : QString();
}

QString Scientific(const TFloatRec& rec, QChar decimalSeparator)
{
    QString text = Sign(rec) + QChar::fromLatin1(rec.digits[0]);
    if (rec.digits.size() > 1)
        text += decimalSeparator + QString::fromLatin1(rec.digits.substr(1));
    return text + u'E' + QString::number(rec.exponent - 1);
}

// The integer digits of `rec`, "0" when it has none, grouped when asked.
QString IntegerPart(const TFloatRec& rec, QChar thousandSeparator, bool grouped)
{
    if (rec.exponent <= 0)
        return QStringLiteral("0");
    QString digits = QString::fromLatin1(rec.digits.substr(0, static_cast<std::size_t>(rec.exponent)));
    digits = digits.leftJustified(rec.exponent, u'0');
    if (grouped)
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, thousandSeparator);
    return digits;
}

// The decimal digits of `rec` after the point, padded with zeros to `width`.
QString FractionPart(const TFloatRec& rec, int width)
{
    QString fraction(std::max(0, -rec.exponent), u'0');
    const std::size_t from = static_cast<std::size_t>(std::max(0, rec.exponent));
    if (from < rec.digits.size())
        fraction += QString::fromLatin1(rec.digits.substr(from));
    return fraction.leftJustified(width, u'0');
}

QString General(long double value, int precision, const TFormatSettings& settings)
{
    precision = std::clamp(precision, 1, kMaxDigits);
    const TFloatRec rec = FloatToDecimal(value, precision, 9999);
    if (rec.nan || rec.infinite)
        return SpecialText(rec);
    if (rec.digits.empty())
        return QStringLiteral("0");
    if (rec.exponent > precision || rec.exponent < -4)
        return Scientific(rec, settings.DecimalSeparator);
    QString text = Sign(rec) + IntegerPart(rec, settings.ThousandSeparator, false);
    const QString fraction = FractionPart(rec, 0);
    if (!fraction.isEmpty())
        text += settings.DecimalSeparator + fraction;
    return text;
}

QString Fixed(long double value, int precision, int digits, bool grouped,
              const TFormatSettings& settings)
{
    precision = std::clamp(precision, 1, kMaxDigits);
    digits = std::clamp(digits, 0, kMaxDigits);
    const TFloatRec rec = FloatToDecimal(value, precision, digits);
    if (rec.nan || rec.infinite || rec.exponent > precision)
        return General(value, precision, settings);
    QString text = Sign(rec) + IntegerPart(rec, settings.ThousandSeparator, grouped);
    if (digits > 0)
        text += settings.DecimalSeparator + FractionPart(rec, digits);
    return text;
}

// What a pattern asks for, gathered before the digits are laid out.
struct TPatternScan {
    int digitCount = 0;    // '0' and '#' places
    int decimalIndex = -1; // places before the first '.'
    bool thousands = false;
    int firstDigit = 0; // integer places (from the point) shown even when zero
    int lastDigit = 0;  // minus the decimal places shown even when zero
};

// Index just past a quoted literal that starts at `at`.
qsizetype SkipQuoted(const QString& pattern, qsizetype at)
{
    const qsizetype end = pattern.indexOf(pattern[at], at + 1);
    return end < 0 ? pattern.size() : end + 1;
}

TPatternScan ScanPattern(const QString& pattern)
{
    TPatternScan scan;
    int firstZero = -1;
    int lastZero = 0;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'"' || c == u'\'') {
            i = SkipQuoted(pattern, i);
            continue;
        }
        if (c == u'0' || c == u'#') {
            if (c == u'0') {
                if (firstZero < 0)
                    firstZero = scan.digitCount;
                lastZero = scan.digitCount + 1;
            }
            ++scan.digitCount;
        } else if (c == u'.' && scan.decimalIndex < 0) {
            scan.decimalIndex = scan.digitCount;
        } else if (c == u',') {
            scan.thousands = true;
        }
        ++i;
    }
    if (scan.decimalIndex < 0)
        scan.decimalIndex = scan.digitCount;
    scan.firstDigit = firstZero < 0 ? 0 : std::max(0, scan.decimalIndex - firstZero);
    scan.lastDigit = std::min(0, scan.decimalIndex - lastZero);
    return scan;
}

// Walks the pattern once, placing the digits of `rec` at its digit places.
// digitPlace counts the places left before the decimal point (<= 0 in the
// fraction); digitDelta is how many more integer digits the value has than
// the pattern has places (negative: fewer).
class TPatternWriter {
public:
    TPatternWriter(const TPatternScan& scan, const TFloatRec& rec, const TFormatSettings& settings)
        : m_scan(scan), m_rec(rec), m_settings(settings)
    {
        m_digitDelta = rec.exponent - scan.decimalIndex;
        m_digitPlace = m_digitDelta > 0 ? rec.exponent : scan.decimalIndex;
    }

    QString Write(const QString& pattern)
    {
        m_out = Sign(m_rec);
        for (qsizetype i = 0; i < pattern.size();) {
            const QChar c = pattern[i];
            if (c == u'"' || c == u'\'') {
                const qsizetype end = SkipQuoted(pattern, i);
                m_out += pattern.mid(i + 1, end - i - 1).remove(c);
                i = end;
                continue;
            }
            if (c == u'0' || c == u'#')
                PutPlace();
            else if (c != u'.' && c != u',')
                m_out += c;
            ++i;
        }
        return m_out;
    }

private:
    void WriteDigit(QChar digit)
    {
        if (m_digitPlace == 0)
            m_out += m_settings.DecimalSeparator;
        m_out += digit;
        --m_digitPlace;
        if (m_scan.thousands && m_digitPlace > 1 && m_digitPlace % 3 == 0)
            m_out += m_settings.ThousandSeparator;
    }

    void AddDigit()
    {
        if (m_next < m_rec.digits.size())
            WriteDigit(QChar::fromLatin1(m_rec.digits[m_next++]));
        else if (m_digitPlace <= m_scan.lastDigit)
            --m_digitPlace;
        else
            WriteDigit(u'0');
    }

    void PutPlace()
    {
        if (m_digitDelta < 0) {
            ++m_digitDelta;
            if (m_digitPlace <= m_scan.firstDigit)
                WriteDigit(u'0');
            else
                --m_digitPlace;
            return;
        }
        for (; m_digitDelta > 0; --m_digitDelta)
            AddDigit();
        AddDigit();
    }

    const TPatternScan& m_scan;
    const TFloatRec& m_rec;
    const TFormatSettings& m_settings;
    QString m_out;
    int m_digitDelta = 0;
    int m_digitPlace = 0;
    std::size_t m_next = 0;
};

} // namespace

QString FormatFloat(const QString& pattern, long double value, const TFormatSettings& settings)
{
    if (pattern.isEmpty())
        return General(value, 15, settings);
    const TPatternScan scan = ScanPattern(pattern);
    const TFloatRec rec = FloatToDecimal(value, kMaxDigits, scan.digitCount - scan.decimalIndex);
    if (rec.nan || rec.infinite || rec.exponent > kMaxDigits)
        return General(value, 15, settings);
    return TPatternWriter(scan, rec, settings).Write(pattern);
}

QString FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& settings)
{
    switch (format) {
    case TFloatFormat::ffFixed:
        return Fixed(value, precision, digits, false, settings);
    case TFloatFormat::ffNumber:
        return Fixed(value, precision, digits, true, settings);
    case TFloatFormat::ffGeneral:
        break;
    }
    return General(value, precision, settings);
}

QString FloatToStr(long double value, const TFormatSettings& settings)
{
    return General(value, 15, settings);
}
