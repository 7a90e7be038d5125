// Rounding and integer helpers with the semantics the scheduling rules are
// written in: "round" is to the nearest integer with halves to even, "div"
// truncates toward zero.
#pragma once
#include <cstdint>
#include <limits>

// Nearest integer, halves to the even neighbour (2.5 -> 2, -1.5 -> -2).
int64_t RoundHalfEven(double x);
// Toward zero.
int64_t Trunc(double x);
// Smallest integer >= x.
int64_t Ceil(double x);
// Largest integer <= x.
int64_t Floor(double x);
// Fractional part, with the sign of x (x - Trunc(x)).
double Frac(double x);

// Clamps to the 32-bit range, for the places where a wrap would be a fault.
// Inline: placement clamps a few figures per slot.
inline int32_t ClampToInt32(int64_t x)
{
    if (x > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (x < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}
// a + b clamped to the 32-bit range in both directions.
int32_t SaturatingAddInt32(int32_t a, int32_t b);
// a * b clamped to the 32-bit range in both directions.
int32_t SaturatingMulInt32(int32_t a, int32_t b);
