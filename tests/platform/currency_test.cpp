/*
 * Checks Currency, a fixed-point amount kept as an int64_t count of ten-thousandths. The tests
 * build amounts from doubles, integers or raw counts, run one operation and compare exact results,
 * so 1.5 shows up as raw 15000. Inexact products, quotients and conversions from double must round
 * to the nearest raw count, and a result outside int64_t must raise std::overflow_error rather
 * than wrap.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/currency.h"

namespace {

// As an amount this is 922337203685477.5807; one more ten-thousandth no longer fits.
constexpr int64_t kMaxRaw = std::numeric_limits<int64_t>::max();

TEST(Currency, FromDoubleRoundsToNearestTenThousandthHalvesToEven)
{
    const struct {
        double value;
        int64_t raw;
    } cases[] = {
        {1.5, 15000},       {-2.25, -22500},  {0.00004, 0},   {0.00006, 1},
        {12.34567, 123457}, {100.0, 1000000}, {1e10, 100000000000000},
        // Exact halves in binary (m / 32): halves go to the even neighbour.
        {0.03125, 312},     {0.09375, 938},   {-0.03125, -312}, {-0.09375, -938},
        // Not halves in binary: 0.00015 lies below its half, 0.00025 and
        // 0.00005 above theirs. The extended-precision product keeps the
        // excess that a double product would round away (giving 2 and 0).
        {0.00015, 1},       {-0.00015, -1},   {0.00025, 3},   {0.00005, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::FromDouble(c.value).Raw(), c.raw) << c.value;
}

TEST(Currency, FromDoubleOutOfRangeThrows)
{
    // The raw value would be 1e19, above the int64_t limit of about 9.22e18, while 9e14 further
    // down gives 9e18 and still fits.
    EXPECT_THROW(Currency::FromDouble(1e15), std::overflow_error);
    EXPECT_THROW(Currency::FromDouble(-1e15), std::overflow_error);
    // NaN compares false with both limits, so a plain too-large or too-small check would let it
    // through.
    EXPECT_THROW(Currency::FromDouble(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
    EXPECT_THROW(Currency::FromDouble(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_NO_THROW(Currency::FromDouble(9e14));
}

TEST(Currency, IntegerConversions)
{
    EXPECT_EQ(Currency(100).Raw(), 1000000);
    EXPECT_EQ(Currency(-3).Raw(), -30000);
    EXPECT_EQ(Currency::FromInt64(int64_t{1} << 40).Trunc(), int64_t{1} << 40);
    // The argument fits int64_t by itself, but scaling it by 10000 gives about ten times the
    // limit.
    EXPECT_THROW(Currency::FromInt64(kMaxRaw / 1000), std::overflow_error);

    // Trunc drops the fraction towards zero. Round takes 2.5 to 2 and 3.5 to 4, but one raw unit
    // past the half (25001) already gives 3.
    const struct {
        int64_t raw;
        int64_t trunc;
        int64_t round;
    } cases[] = {
        {25000, 2, 2}, {35000, 3, 4}, {-25000, -2, -2}, {-35000, -3, -4},
        {24999, 2, 2}, {25001, 2, 3}, {-15001, -1, -2}, {9999, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Currency::FromRaw(c.raw).Trunc(), c.trunc) << c.raw;
        EXPECT_EQ(Currency::FromRaw(c.raw).Round(), c.round) << c.raw;
    }
}

TEST(Currency, ToDoubleIsTheNearestDouble)
{
    EXPECT_DOUBLE_EQ(Currency::FromRaw(15000).ToDouble(), 1.5);
    // EXPECT_EQ demands the very double the literal parses to, where EXPECT_DOUBLE_EQ would allow
    // a few units in the last place.
    EXPECT_EQ(Currency::FromRaw(1).ToDouble(), 0.0001);
    EXPECT_EQ(Currency::FromRaw(-123457).ToDouble(), -12.3457);
    for (const double d : {0.1, 0.3, 99.9999, -7.0001})
        EXPECT_EQ(Currency::FromDouble(d).ToDouble(), d) << d;
}

TEST(Currency, AdditionAndSubtractionAreExact)
{
    const Currency a = Currency::FromDouble(0.1);
    const Currency b = Currency::FromDouble(0.2);
    EXPECT_EQ(a + b, Currency::FromDouble(0.3));
    EXPECT_EQ(a - b, Currency::FromDouble(-0.1));
    EXPECT_EQ(-a, Currency::FromRaw(-1000));
    Currency sum;
    // Ten times raw 1000 is exactly 10000; the same loop over the double 0.1 ends just below 1.
    for (int i = 0; i < 10; ++i)
        sum += a;
    EXPECT_EQ(sum, Currency(1));
    EXPECT_THROW(Currency::FromRaw(kMaxRaw) + Currency::FromRaw(1), std::overflow_error);
    // The minimum has no positive counterpart in int64_t.
    EXPECT_THROW(-Currency::FromRaw(std::numeric_limits<int64_t>::min()), std::overflow_error);
}

TEST(Currency, MultiplicationAndDivisionRoundToFourPlacesHalvesToEven)
{
    // In raw counts the product is a * b / 10000 and the quotient a * 10000 / b. For {3, 5000}
    // that is 1.5, rounded to 2, and exactly 6.
    const struct {
        int64_t a;
        int64_t b;
        int64_t product;
        int64_t quotient;
    } cases[] = {
        // 1.5 * 2.5 = 3.75; 1.5 / 2.5 = 0.6
        {15000, 25000, 37500, 6000},
        // 0.0001 * 0.5 = 0.00005 -> 0 (even); 0.0003 * 0.5 = 0.00015 -> 0.0002
        {1, 5000, 0, 2},
        {3, 5000, 2, 6},
        // 0.0001 / 3 -> 0; 2 / 3 = 0.66666.. -> 0.6667; -2 / 3 -> -0.6667
        {1, 30000, 3, 0},
        {20000, 30000, 60000, 6667},
        {-20000, 30000, -60000, -6667},
        // 0.0005 * -0.5 = -0.00025 -> -0.0002 (even)
        {5, -5000, -2, -10},
    };
    for (const auto& c : cases) {
        const Currency a = Currency::FromRaw(c.a);
        const Currency b = Currency::FromRaw(c.b);
        EXPECT_EQ((a * b).Raw(), c.product) << c.a << " * " << c.b;
        EXPECT_EQ((a / b).Raw(), c.quotient) << c.a << " / " << c.b;
    }
    // Products of large values are exact before rounding.
    EXPECT_EQ(Currency::FromInt64(123456789) * Currency::FromRaw(10001),
              Currency::FromRaw(1234691346789));
}

TEST(Currency, DivisionByZeroAndOverflowThrow)
{
    EXPECT_THROW(Currency(1) / Currency(), std::domain_error);
    // Both factors fit, but the product of 1e18 needs a raw count of 1e22.
    EXPECT_THROW(Currency::FromInt64(1000000000) * Currency::FromInt64(1000000000), std::overflow_error);
    // Dividing by 0.0001 multiplies by 10000: 1e11 becomes 1e15, raw 1e19, which is out of range.
    EXPECT_THROW(Currency::FromInt64(100000000000) / Currency::FromRaw(1), std::overflow_error);
}

TEST(Currency, Comparison)
{
    EXPECT_LT(Currency::FromDouble(99.9999), Currency(100));
    EXPECT_GT(Currency(0), Currency(-1));
    // A plain integer compares as an amount, not as a raw count.
    EXPECT_EQ(Currency(100), 100);
    EXPECT_NE(Currency::FromRaw(1), Currency());
}

TEST(Currency, CurrToStrIsTheShortestForm)
{
    // Trailing zeros go, and the separator with them when no fraction is left. The int64_t minimum
    // is listed because its digits cannot be had by negating it in int64_t.
    const struct {
        int64_t raw;
        const char* comma;
    } cases[] = {
        {1000000, "100"},   {1250000, "125"},   {125000, "12,5"},
        {123457, "12,3457"}, {-1, "-0,0001"},   {0, "0"},
        {-15000, "-1,5"},    {10, "0,001"},     {kMaxRaw, "922337203685477,5807"},
        {std::numeric_limits<int64_t>::min(), "-922337203685477,5808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrToStr(Currency::FromRaw(c.raw)), QString::fromLatin1(c.comma)) << c.raw;
    EXPECT_EQ(CurrToStr(Currency::FromRaw(125000), QLatin1Char('.')), QStringLiteral("12.5"));
}

} // namespace
