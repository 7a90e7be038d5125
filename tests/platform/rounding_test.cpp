/*
 * Checks conversion of doubles to whole numbers and 32-bit arithmetic that stops at the limits
 * instead of wrapping. The table runs every value through all four roundings, so their differences
 * on ties and negative numbers show side by side.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/rounding.h"

namespace {

// An input and the result expected of each rounding.
struct RoundCase {
    double x;
    int64_t halfEven;
    int64_t trunc;
    int64_t ceil;
    int64_t floor;
};

TEST(Rounding, TableOfCases)
{
    // Ties go to the even neighbour: 1.5 and 2.5 both give 2. The last value lies beyond 32 bits.
    const RoundCase cases[] = {
        {0.5, 0, 0, 1, 0},     {1.5, 2, 1, 2, 1},     {2.5, 2, 2, 3, 2},
        {-0.5, 0, 0, 0, -1},   {-1.5, -2, -1, -1, -2}, {-2.5, -2, -2, -2, -3},
        {2.4999, 2, 2, 3, 2},  {2.5001, 3, 2, 3, 2},  {-0.2, 0, 0, 0, -1},
        {3.0, 3, 3, 3, 3},     {1e10 + 0.5, 10000000000, 10000000000, 10000000001, 10000000000},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.x), c.halfEven) << c.x;
        EXPECT_EQ(Trunc(c.x), c.trunc) << c.x;
        EXPECT_EQ(Ceil(c.x), c.ceil) << c.x;
        EXPECT_EQ(Floor(c.x), c.floor) << c.x;
    }
}

TEST(Rounding, FracKeepsSign)
{
    EXPECT_DOUBLE_EQ(Frac(2.25), 0.25);
    // Frac follows Trunc, not Floor: -2.25 leaves -0.25, not 0.75.
    EXPECT_DOUBLE_EQ(Frac(-2.25), -0.25);
}

TEST(Rounding, SaturatingHelpersClampBothWays)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(SaturatingAddInt32(kMax, 1), kMax);
    EXPECT_EQ(SaturatingAddInt32(kMin, -1), kMin);
    EXPECT_EQ(SaturatingAddInt32(-5, 3), -2);
    EXPECT_EQ(SaturatingMulInt32(kMax, 2), kMax);
    // The true product, -4294967294, lies below the minimum.
    EXPECT_EQ(SaturatingMulInt32(kMax, -2), kMin);
    EXPECT_EQ(SaturatingMulInt32(1000, 1000), 1000000);
    EXPECT_EQ(ClampToInt32(int64_t{1} << 40), kMax);
}

} // namespace
