/*
 * Checks that the generator follows its formula exactly, so a given RandSeed yields a repeatable
 * sequence. Each draw first advances the global RandSeed and then scales the new seed to the range
 * asked for. The tests set the seed themselves, so they don't depend on each other's order.
 */
#include <gtest/gtest.h>

#include "platform/random.h"

namespace {

// The generator's first values for seed 42, worked from its formula:
// seed' = seed * 134775813 + 1 mod 2^32, Random(n) = (seed' * n) >> 32.
uint32_t NextSeedByHand(uint32_t seed)
{
    // Multiplied in 64 bits, where the product cannot overflow; the cast then keeps the low 32
    // bits, which is the mod 2^32.
    return static_cast<uint32_t>(static_cast<uint64_t>(seed) * 134775813ull + 1ull);
}

TEST(Random, FirstValuesForAFixedSeedFollowTheFormula)
{
    RandSeed = 42;
    uint32_t seed = 42;
    for (int32_t n : {100, 7, 1000000, 2, 2147483647}) {
        seed = NextSeedByHand(seed);
        const auto expected = static_cast<int32_t>((static_cast<uint64_t>(seed) * n) >> 32);
        EXPECT_EQ(Random(n), expected) << "n=" << n;
        EXPECT_EQ(RandSeed, seed);
    }
}

TEST(Random, KnownSeedSequence)
{
    // 42*134775813+1 = 5660584147 -> mod 2^32 = 1365616851; *100 >> 32 = 31
    RandSeed = 42;
    EXPECT_EQ(Random(100), 31);
    EXPECT_EQ(RandSeed, 1365616851u);
}

TEST(Random, RealIsSeedOverTwoToThe32)
{
    // Seed 0 advances to 1, so the result is 1 / 2^32.
    RandSeed = 0;
    EXPECT_DOUBLE_EQ(Random(), 1.0 / 4294967296.0);
    RandSeed = 0xFFFFFFFFu; // -1 * 134775813 + 1 wraps
    const uint32_t next = 0xFFFFFFFFu * 134775813u + 1u;
    EXPECT_DOUBLE_EQ(Random(), next / 4294967296.0);
}

TEST(Random, NonPositiveRangeGivesZeroAndStillAdvances)
{
    RandSeed = 5;
    EXPECT_EQ(Random(0), 0);
    // An empty range still uses up one step: 5 becomes 673879066.
    EXPECT_EQ(RandSeed, 5u * 134775813u + 1u);
    EXPECT_EQ(Random(-3), 0);
}

TEST(Random, RangeStaysWithinBounds)
{
    RandSeed = 7;
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = RandomRange(-5, 5);
        EXPECT_GE(v, -5);
        // The upper bound is exclusive: values run from -5 to 4.
        EXPECT_LT(v, 5);
    }
}

} // namespace
