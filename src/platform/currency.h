// The fixed-point decimal with four places that the model uses for
// efficiencies and percentages: an int64 count of ten-thousandths.
#pragma once
#include <QChar>
#include <QString>
#include <compare>
#include <cstdint>

class Currency {
public:
    static constexpr int64_t kScale = 10000;

    constexpr Currency() = default;
    // Whole units; deliberately implicit so "c * 2" and "c == 100" read as in
    // the formulas.
    constexpr Currency(int32_t units) : raw_(int64_t{units} * kScale) {}
    // A real must go through FromDouble, never silently through an int.
    Currency(double) = delete;

    // Nearest ten-thousandth, halves to even. Throws std::overflow_error when
    // the value is NaN or outside the range.
    static Currency FromDouble(double value);
    // Throws std::overflow_error when units * 10000 does not fit.
    static Currency FromInt64(int64_t units);
    static constexpr Currency FromRaw(int64_t raw)
    {
        Currency c;
        c.raw_ = raw;
        return c;
    }

    constexpr int64_t Raw() const { return raw_; }
    double ToDouble() const;
    // Whole units toward zero, and to the nearest with halves to even.
    int64_t Trunc() const;
    int64_t Round() const;

    // Arithmetic throws std::overflow_error when the result is out of range
    // and std::domain_error on division by zero, as the original raises.
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    Currency& operator*=(Currency other);
    Currency& operator/=(Currency other);

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr std::strong_ordering operator<=>(Currency, Currency) = default;

private:
    int64_t raw_ = 0;
};

Currency operator+(Currency a, Currency b);
Currency operator-(Currency a, Currency b);
Currency operator-(Currency a);
Currency operator*(Currency a, Currency b);
Currency operator/(Currency a, Currency b);

// Shortest text: up to four decimals, trailing zeros dropped, no thousands
// separator ("100", "-0,0001", "12,5"), with the regional decimal separator.
QString CurrToStr(Currency value);
QString CurrToStr(Currency value, QChar decimalSeparator);
