/*
 * Does exact arithmetic on an int64 count of ten-thousandths, with ties rounded to even. The
 * compound operators compute in 128 bits, DivideHalfEven rounds where a scale must be removed, and
 * Narrow throws when the result no longer fits. The binary operators reuse them on their by-value
 * copy. FromDouble alone rounds in floating point, through ScaleHalfEven, while CurrToStr works on
 * the integer parts and so adds no rounding.
 */
#include "platform/currency.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/regionalsettings.h"

namespace {

using Wide = __int128;

[[noreturn]] void ThrowOverflow()
{
    throw std::overflow_error("Currency value out of range");
}

int64_t Narrow(Wide value)
{
    if (value > std::numeric_limits<int64_t>::max() || value < std::numeric_limits<int64_t>::min())
        ThrowOverflow();
    return static_cast<int64_t>(value);
}

// numerator / denominator to the nearest integer, halves to even, exactly.
Wide DivideHalfEven(Wide numerator, Wide denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Wide quotient = numerator / denominator;
    Wide remainder = numerator % denominator;
    // Division truncates toward zero, so a negative remainder is turned into a floor with a
    // positive one. For -25000 / 10000, -2 and -5000 become -3 and 5000; that is a tie, -3 is odd,
    // and the result is -2.
    if (remainder < 0) {
        --quotient;
        remainder += denominator;
    }
    const Wide twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// The original conversion scales in 80-bit extended precision and rounds to
// nearest even; doing it in double would round values like 1.00005 the other
// way.
int64_t ScaleHalfEven(long double scaled)
{
    const long double lower = std::floor(scaled);
    const long double diff = scaled - lower;
    long double r = lower;
    if (diff > 0.5L || (diff == 0.5L && std::fmod(lower, 2.0L) != 0.0L))
        r = lower + 1.0L;
    // 2^63 is exact in long double; anything at or beyond it does not fit.
    constexpr long double kLimit = 9223372036854775808.0L;
    // Written as a negation so that NaN, for which both comparisons are false, throws as well.
    if (!(r < kLimit && r >= -kLimit))
        ThrowOverflow();
    return static_cast<int64_t>(r);
}

} // namespace

Currency Currency::FromDouble(double value)
{
    return FromRaw(ScaleHalfEven(static_cast<long double>(value) * kScale));
}

Currency Currency::FromInt64(int64_t units)
{
    return FromRaw(Narrow(Wide{units} * kScale));
}

double Currency::ToDouble() const
{
    return static_cast<double>(static_cast<long double>(raw_) / kScale);
}

int64_t Currency::Trunc() const { return raw_ / kScale; }

int64_t Currency::Round() const { return static_cast<int64_t>(DivideHalfEven(raw_, kScale)); }

Currency& Currency::operator+=(Currency other)
{
    raw_ = Narrow(Wide{raw_} + other.raw_);
    return *this;
}

Currency& Currency::operator-=(Currency other)
{
    raw_ = Narrow(Wide{raw_} - other.raw_);
    return *this;
}

Currency& Currency::operator*=(Currency other)
{
    // The raw product carries the scale twice, so one is divided out: 1.5 * 0.5 is 15000 * 5000 /
    // 10000 = 7500, or 0.75.
    raw_ = Narrow(DivideHalfEven(Wide{raw_} * other.raw_, kScale));
    return *this;
}

Currency& Currency::operator/=(Currency other)
{
    if (other.raw_ == 0)
        throw std::domain_error("Currency division by zero");
    // Scaling before dividing keeps the four places: 1 / 3 is 10000 * 10000 / 30000, rounded to
    // 3333.
    raw_ = Narrow(DivideHalfEven(Wide{raw_} * kScale, other.raw_));
    return *this;
}

Currency operator+(Currency a, Currency b) { return a += b; }
Currency operator-(Currency a, Currency b) { return a -= b; }
// Through the checked subtraction, so negating the lowest value throws instead of overflowing.
Currency operator-(Currency a) { return Currency() - a; }
Currency operator*(Currency a, Currency b) { return a *= b; }
Currency operator/(Currency a, Currency b) { return a /= b; }

QString CurrToStr(Currency value)
{
    return CurrToStr(value, FormatSettings().DecimalSeparator);
}

QString CurrToStr(Currency value, QChar decimalSeparator)
{
    const int64_t raw = value.Raw();
    // Through uint64 so the most negative value has a magnitude too.
    const uint64_t magnitude = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
    QString text = QString::number(magnitude / Currency::kScale);
    uint64_t fraction = magnitude % Currency::kScale;
    if (fraction != 0) {
        // Padding keeps the leading zeros of the fraction: for 12.05 it is 500, padded to "0500"
        // and trimmed to "05".
        QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += decimalSeparator + digits;
    }
    return raw < 0 ? QLatin1Char('-') + text : text;
}
