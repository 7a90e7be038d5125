// Shared by the benchmarks: a run at 1x, 2x and 4x a workload, printed as
// time per item, so linear growth shows as a constant last column.
#pragma once
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct TWynik {
    double ms = 0;
    std::size_t okresy = 0;
};

// Writes over a block larger than the processor's caches, so that a timed
// step starts with its data in main memory whatever its size: a small
// workload left in the cache would otherwise make growth show where there is
// none.
inline void WyczyscPamiecPodreczna()
{
    static std::vector<char> blok(std::size_t{512} << 20);
    static char znak = 0;
    std::fill(blok.begin(), blok.end(), ++znak);
}

// Milliseconds that work takes.
inline double Czas(const std::function<void()>& praca)
{
    const auto start = std::chrono::steady_clock::now();
    praca();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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

// The figures of zmierz at 1x, 2x and 4x, all taken before any is printed.
template <class Zmierz>
auto ZmierzWSkalach(Zmierz zmierz)
{
    std::map<int32_t, decltype(zmierz(1))> pomiary;
    for (int32_t skala : {1, 2, 4})
        pomiary[skala] = zmierz(skala);
    return pomiary;
}

// One table of DrukujSkalowanie per column of the figures (a member of
// milliseconds), headed by its name, per field counted in the member pol.
template <class Pomiary>
void DrukujKolumny(const std::map<int32_t, Pomiary>& pomiary,
                   std::initializer_list<std::pair<const char*, double Pomiary::*>> kolumny)
{
    for (const auto& [nazwa, pole] : kolumny) {
        std::printf("\n%s\n", nazwa);
        DrukujSkalowanie("fields", [&, pole = pole](int32_t skala) {
            const Pomiary& p = pomiary.at(skala);
            return TWynik{p.*pole, p.pol};
        });
    }
}

// Milliseconds of processor time that work takes on the calling thread: on a
// machine busy with other work the wall time says more about the others.
inline double CzasProcesora(const std::function<void()>& praca)
{
    const auto teraz = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return 1000.0 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e6;
    };
    const double start = teraz();
    praca();
    return teraz() - start;
}

// The best of three rounds of praca, each from a cold cache, after one round
// that is not counted (the settings file and the allocator's first growth),
// timed by miara.
inline double NajlepszaZTrzechRund(const std::function<void()>& praca,
                                   double (*miara)(const std::function<void()>&) = Czas)
{
    praca();
    double ms = 0;
    for (int runda = 0; runda < 3; ++runda) {
        WyczyscPamiecPodreczna();
        const double t = miara(praca);
        ms = runda == 0 ? t : std::min(ms, t);
    }
    return ms;
}

// One line of a table of rows: what, rows, ms, microseconds a row, a count
// and the time a row against the first line's (bazowy, set on the first).
inline void DrukujNaWiersz(const char* co, int wierszy, double ms, double& bazowy, std::size_t licznik)
{
    const double naWiersz = ms / wierszy;
    if (bazowy == 0)
        bazowy = naWiersz;
    std::printf("%-10s %8d %10.1f %12.3f %10zu   (%.2fx the first per row)\n", co, wierszy, ms, 1000 * naWiersz,
                licznik, naWiersz / bazowy);
}
