/*
 * Turns reals into 64-bit integers under four rounding rules and does 32-bit sums and products
 * that stop at the range's ends. The results of the real functions must fit in 64 bits, as the
 * final cast is undefined for larger values and for NaN.
 */
#include "platform/rounding.h"

#include <cmath>
#include <limits>

// Works up from the floor, so negatives need no case of their own: -1.5 has floor -2 and
// difference 0.5, and as -2 is even it stays; 3.5 has the odd floor 3 and goes to 4.
int64_t RoundHalfEven(double x)
{
    const double lower = std::floor(x);
    const double diff = x - lower;
    double r = lower;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0))
        r = lower + 1.0;
    return static_cast<int64_t>(r);
}

int64_t Trunc(double x) { return static_cast<int64_t>(std::trunc(x)); }
int64_t Ceil(double x) { return static_cast<int64_t>(std::ceil(x)); }
int64_t Floor(double x) { return static_cast<int64_t>(std::floor(x)); }
double Frac(double x) { return x - std::trunc(x); }

int32_t SaturatingAddInt32(int32_t a, int32_t b)
{
    // One operand is widened first, so the sum is made in 64 bits and can't overflow before the
    // clamp.
    return ClampToInt32(static_cast<int64_t>(a) + b);
}

int32_t SaturatingMulInt32(int32_t a, int32_t b)
{
    // The largest product, 2^62, still fits in 64 bits.
    return ClampToInt32(static_cast<int64_t>(a) * b);
}
