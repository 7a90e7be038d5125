// Storage of the coverage maps. A map lives for one placement, and the next
// placement builds one of about the same size: a freed entry goes back to a
// pool with the storage of its lists and serves the next map, so that
// placing field after field stops allocating once the largest map has been
// built. The placement runs on one thread; so do the pools.
#pragma once
#include <memory>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ZORV_WPIS_ZASLON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ZORV_WPIS_ODSLON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ZORV_WPIS_ZASLON(p, n) ((void)(p), (void)(n))
#define ZORV_WPIS_ODSLON(p, n) ((void)(p), (void)(n))
#endif

class TMapaTerminow;
class TPTGrupy;
class TPTZasobu;
class TPTRezerwacjaTerminu;

// Frees an entry of a map: its contents go back (entries to their pools,
// slots dropped) and the entry, emptied and in its state at creation, waits
// in the pool of its kind.
struct TZwrotDoPuli {
    void operator()(TMapaTerminow* wpis) const noexcept;
    void operator()(TPTGrupy* wpis) const noexcept;
    void operator()(TPTZasobu* wpis) const noexcept;
    void operator()(TPTRezerwacjaTerminu* wpis) const noexcept;
};

// An owned entry of a map.
template <class T>
using TWpisMapy = std::unique_ptr<T, TZwrotDoPuli>;

// An entry in its state at creation, from the pool when one waits there.
template <class T>
TWpisMapy<T> NowyWpisMapy();

// The entries an owner freed, kept by the owner for its next ones: a map
// keeps its groups, a group its candidates and reservations, so that a
// whole map goes back and comes out again in one step with its parts
// instead of each part passing through the pool of its kind. An entry
// waits here reset (as the pool keeps it) and, like there, counts as freed
// memory to the sanitizer.
template <class T>
class TZapasWpisow {
public:
    TZapasWpisow() = default;
    TZapasWpisow(const TZapasWpisow&) = delete;
    TZapasWpisow& operator=(const TZapasWpisow&) = delete;
    ~TZapasWpisow()
    {
        // Freed straight away: at the program's end the pools may be gone.
        for (T* wpis : wolne_) {
            ZORV_WPIS_ODSLON(wpis, sizeof(T));
            delete wpis;
        }
    }

    void Wloz(TWpisMapy<T>&& wpis) noexcept
    {
        T* wolny = wpis.release();
        wolny->Wyczysc();
        try {
            wolne_.push_back(wolny);
        } catch (...) {
            TZwrotDoPuli{}(wolny); // no room here: to the pool
            return;
        }
        ZORV_WPIS_ZASLON(wolny, sizeof(T));
    }

    TWpisMapy<T> Wez()
    {
        if (wolne_.empty())
            return NowyWpisMapy<T>();
        T* wpis = wolne_.back();
        wolne_.pop_back();
        ZORV_WPIS_ODSLON(wpis, sizeof(T));
        return TWpisMapy<T>(wpis);
    }

private:
    std::vector<T*> wolne_;
};
