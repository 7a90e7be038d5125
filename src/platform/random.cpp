/*
 * Linear congruential generator over one global seed: each draw advances RandSeed, so the same
 * starting value repeats the sequence.
 */
#include "platform/random.h"

#include <QDateTime>

uint32_t RandSeed = 0;

namespace {
uint32_t NextSeed()
{
    RandSeed = RandSeed * 134775813u + 1u;
    return RandSeed;
}
} // namespace

int32_t Random(int32_t n)
{
    // Drawn before the check, so n <= 0 advances the sequence too.
    const uint64_t seed = NextSeed();
    if (n <= 0)
        return 0;
    // The product's high half lies in 0 to n - 1: seed 2147483648 with n = 10 gives 5.
    return static_cast<int32_t>((seed * static_cast<uint64_t>(n)) >> 32);
}

double Random()
{
    return static_cast<double>(NextSeed()) / 4294967296.0;
}

int32_t RandomRange(int32_t a, int32_t b)
{
    if (a > b)
        return b + Random(a - b);
    return a + Random(b - a);
}

void Randomize()
{
    RandSeed = static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch());
}
