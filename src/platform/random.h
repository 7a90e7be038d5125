// The program-wide random generator. It reproduces the generator the model
// files and seeded runs were made with: seed' = seed * 134775813 + 1 (mod 2^32),
// Random(n) = high 32 bits of seed' * n, so a seeded run repeats exactly.
#pragma once
#include <cstdint>

// The generator's state; assign it to reproduce a run.
extern uint32_t RandSeed;

// An integer in [0, n); 0 when n <= 0.
int32_t Random(int32_t n);
// A real in [0, 1).
double Random();
// a + Random(b - a): an integer in [a, b).
int32_t RandomRange(int32_t a, int32_t b);
// Seeds the generator from the clock.
void Randomize();
