// Counts the heap allocations of a benchmark program: the global operator
// new is replaced by one that counts. Include it in exactly one file of a
// program (each bench_*.cpp is a program of its own).
#pragma once
#include <cstddef>
#include <cstdlib>
#include <new>

// Heap allocations made through operator new since the program started.
// A program that defines ZORV_LICZ_MALLOC before it includes this counts the
// C heap's allocations instead, operator new's among them: Qt takes the
// memory of its strings and lists there.
inline std::size_t g_alokacje = 0;

#ifdef ZORV_LICZ_MALLOC
extern "C" {
void* __libc_malloc(std::size_t rozmiar);
void* __libc_calloc(std::size_t n, std::size_t rozmiar);
void* __libc_realloc(void* p, std::size_t rozmiar);

void* malloc(std::size_t rozmiar)
{
    ++g_alokacje;
    return __libc_malloc(rozmiar);
}

void* calloc(std::size_t n, std::size_t rozmiar)
{
    ++g_alokacje;
    return __libc_calloc(n, rozmiar);
}

// A block that grows may move: it counts as an allocation.
void* realloc(void* p, std::size_t rozmiar)
{
    ++g_alokacje;
    return __libc_realloc(p, rozmiar);
}
}
#endif

void* operator new(std::size_t rozmiar)
{
#ifndef ZORV_LICZ_MALLOC
    ++g_alokacje;
#endif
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
