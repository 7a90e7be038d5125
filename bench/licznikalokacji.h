// Counts the heap allocations of a benchmark program: the global operator
// new is replaced by one that counts. Include it in exactly one file of a
// program (each bench_*.cpp is a program of its own).
#pragma once
#include <cstddef>
#include <cstdlib>
#include <new>

// Heap allocations made through operator new since the program started.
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
