// Whole time units from real amounts inside the placement, kept in the
// 32-bit range (an amount that is not a number counts as 0).
#pragma once
#include <cstdint>

// Nearest integer, halves to the even neighbour.
int32_t Najblizsza(double x);
// Largest integer not above x.
int32_t Podloga(double x);
