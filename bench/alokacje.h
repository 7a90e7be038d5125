// Shared by the benchmarks that count heap allocations: the program's
// operator new counts every allocation in g_alokacje. Include it in one
// file of a benchmark program only.
#pragma once
#include <cstddef>
#include <cstdlib>
#include <new>

inline std::size_t g_alokacje = 0;

void* operator new(std::size_t rozmiar)
{
    ++g_alokacje;
    if (void* p = std::malloc(rozmiar ? rozmiar : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
