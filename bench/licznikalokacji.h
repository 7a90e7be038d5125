// Counts the heap allocations of a benchmark program: the global operator
// new is replaced by one that counts. Include it in exactly one file of a
// program (each bench_*.cpp is a program of its own).
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

// Heap allocations made through operator new since the program started.
// A program that defines ZORV_LICZ_MALLOC before it includes this counts the
// C heap's allocations instead, operator new's among them: Qt takes the
// memory of its strings and lists there.
//
// A program that defines ZORV_LICZ_BAJTY as well follows what the C heap
// holds: the live blocks and their bytes (as the allocator sizes them), and
// the most bytes held at once since the last ZacznijSzczyt.
inline std::size_t g_alokacje = 0;

#ifdef ZORV_LICZ_BAJTY
#include <cstdint>
#include <malloc.h>

inline int64_t g_zyweBloki = 0;
inline int64_t g_zyweBajty = 0;
inline int64_t g_szczytBajtow = 0;

inline void ZacznijSzczyt()
{
    g_szczytBajtow = g_zyweBajty;
}

inline void* Przyjety(void* p)
{
    if (p) {
        ++g_zyweBloki;
        g_zyweBajty += static_cast<int64_t>(malloc_usable_size(p));
        g_szczytBajtow = std::max(g_szczytBajtow, g_zyweBajty);
    }
    return p;
}

inline void Oddawany(void* p)
{
    if (p) {
        --g_zyweBloki;
        g_zyweBajty -= static_cast<int64_t>(malloc_usable_size(p));
    }
}
#else
inline void* Przyjety(void* p)
{
    return p;
}
inline void Oddawany(void*) {}
#endif

#ifdef ZORV_LICZ_MALLOC
extern "C" {
void* __libc_malloc(std::size_t rozmiar);
void* __libc_calloc(std::size_t n, std::size_t rozmiar);
void* __libc_realloc(void* p, std::size_t rozmiar);
void __libc_free(void* p);

void* malloc(std::size_t rozmiar)
{
    ++g_alokacje;
    return Przyjety(__libc_malloc(rozmiar));
}

void* calloc(std::size_t n, std::size_t rozmiar)
{
    ++g_alokacje;
    return Przyjety(__libc_calloc(n, rozmiar));
}

// A block that grows may move: it counts as an allocation.
void* realloc(void* p, std::size_t rozmiar)
{
    ++g_alokacje;
    Oddawany(p);
    return Przyjety(__libc_realloc(p, rozmiar));
}

void free(void* p)
{
    Oddawany(p);
    __libc_free(p);
}

#ifdef ZORV_LICZ_BAJTY
// Aligned blocks are freed through free as well, so they are followed too.
void* __libc_memalign(std::size_t wyrownanie, std::size_t rozmiar);

void* memalign(std::size_t wyrownanie, std::size_t rozmiar)
{
    ++g_alokacje;
    return Przyjety(__libc_memalign(wyrownanie, rozmiar));
}

void* aligned_alloc(std::size_t wyrownanie, std::size_t rozmiar)
{
    return memalign(wyrownanie, rozmiar);
}

int posix_memalign(void** wynik, std::size_t wyrownanie, std::size_t rozmiar)
{
    void* p = memalign(wyrownanie, rozmiar);
    if (!p)
        return 12; // ENOMEM
    *wynik = p;
    return 0;
}
#endif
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
