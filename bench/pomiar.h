// Shared by the benchmarks: a run at 1x, 2x and 4x a workload, printed as
// time per item, so linear growth shows as a constant last column.
#pragma once
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct TWynik {
    double ms = 0;
    std::size_t okresy = 0;
};

// Milliseconds that work takes.
inline double Czas(const std::function<void()>& praca)
{
    const auto start = std::chrono::steady_clock::now();
    praca();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Writes over a block larger than the processor's caches, so that every
// step starts with its data in main memory whatever their size: small data
// left in the cache would otherwise make growth show where there is none.
inline void WyczyscPamiecPodreczna()
{
    static std::vector<char> blok(std::size_t{512} << 20);
    static char znak = 0;
    std::fill(blok.begin(), blok.end(), ++znak);
}

inline void DrukujSkalowanie(const char* kolumna, const std::function<TWynik(int32_t)>& zmierz)
{
    std::printf("%-6s %14s %12s %14s\n", "scale", kolumna, "ms", "us/item");
    double bazowy = 0;
    for (int32_t skala : {1, 2, 4}) {
        const TWynik w = zmierz(skala);
        if (skala == 1)
            bazowy = w.ms;
        std::printf("%-6s %14zu %12.1f %14.3f   (%.2fx the 1x time)\n", (std::to_string(skala) + "x").c_str(),
                    w.okresy, w.ms, 1000.0 * w.ms / static_cast<double>(w.okresy), w.ms / bazowy);
    }
}
