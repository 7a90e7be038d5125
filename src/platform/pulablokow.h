// Freed memory of one class kept for the next object of that class.
//
// A search builds and drops a schedule after schedule, and each one makes
// and frees several small objects per field: taking their memory back from
// a list of freed blocks costs a few instructions, the general allocator
// many more. A class takes part by forwarding its own operator new and
// delete here:
//
//     static void* operator new(std::size_t n) { return TPulaBlokow<T>::Wez(n); }
//     static void operator delete(void* p, std::size_t n) noexcept { TPulaBlokow<T>::Oddaj(p, n); }
//
// Blocks are of sizeof(T); an object of a larger derived class is served by
// the general allocator. Each thread keeps its own list, so no lock is
// taken; a block freed on another thread than the one it came from simply
// serves that thread next. A list keeps at most kNajwiecej blocks and
// gives the rest back, and is emptied when its thread ends. While a block
// waits in the list the sanitizer treats it as freed memory, so a
// reference kept past the free is still caught.
#pragma once
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ZORV_BLOK_ZASLON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ZORV_BLOK_ODSLON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ZORV_BLOK_ZASLON(p, n) ((void)(p), (void)(n))
#define ZORV_BLOK_ODSLON(p, n) ((void)(p), (void)(n))
#endif

template <class T>
class TPulaBlokow {
public:
    static constexpr std::size_t kRozmiar = sizeof(T);
    static constexpr std::size_t kNajwiecej = std::size_t{1} << 16;

    static void* Wez(std::size_t n)
    {
        TWolne& w = wolne_;
        if (n != kRozmiar || !w.pierwszy)
            return ::operator new(n);
        TWezel* wezel = w.pierwszy;
        ZORV_BLOK_ODSLON(wezel, kRozmiar);
        w.pierwszy = wezel->nastepny;
        --w.ile;
        return wezel;
    }

    static void Oddaj(void* p, std::size_t n) noexcept
    {
        TWolne& w = wolne_;
        if (!p)
            return;
        if (n != kRozmiar || w.zamkniete || w.ile >= kNajwiecej) {
            ::operator delete(p, n);
            return;
        }
        TWezel* wezel = ::new (p) TWezel{w.pierwszy};
        w.pierwszy = wezel;
        ++w.ile;
        ZORV_BLOK_ZASLON(wezel, kRozmiar);
        // The first block freed on a thread sets up the emptying at its end.
        if (!w.sprzatanie) {
            w.sprzatanie = true;
            Sprzatanie().Nic();
        }
    }

    // The blocks waiting in this thread's list.
    static std::size_t Wolnych() { return wolne_.ile; }

private:
    static_assert(kRozmiar >= sizeof(void*), "a freed block holds the link to the next one");

    struct TWezel {
        TWezel* nastepny;
    };
    // Trivially destroyed, so it can still be read while the thread's other
    // objects are destroyed after the list was emptied.
    struct TWolne {
        TWezel* pierwszy = nullptr;
        std::size_t ile = 0;
        bool zamkniete = false;
        bool sprzatanie = false;
    };
    // Empties the list when the thread ends; later frees go to the general
    // allocator.
    struct TSprzatanie {
        void Nic() {}
        ~TSprzatanie()
        {
            TWolne& w = wolne_;
            w.zamkniete = true;
            while (w.pierwszy) {
                TWezel* wezel = w.pierwszy;
                ZORV_BLOK_ODSLON(wezel, kRozmiar);
                w.pierwszy = wezel->nastepny;
                ::operator delete(static_cast<void*>(wezel), kRozmiar);
            }
            w.ile = 0;
        }
    };
    static TSprzatanie& Sprzatanie()
    {
        thread_local TSprzatanie sprzatanie;
        return sprzatanie;
    }

    static inline thread_local TWolne wolne_;
};
