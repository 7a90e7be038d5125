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

// Reset entries of one kind waiting to be used again. While an entry waits
// here the sanitizer treats it as freed memory, so a reference kept past
// the free is still caught. The entries left are freed with the store.
template <class T>
class TWolneWpisy {
public:
    TWolneWpisy() = default;
    TWolneWpisy(const TWolneWpisy&) = delete;
    TWolneWpisy& operator=(const TWolneWpisy&) = delete;
    ~TWolneWpisy()
    {
        for (T* wpis : wolne_) {
            ZORV_WPIS_ODSLON(wpis, sizeof(T));
            delete wpis;
        }
    }

    // The entry, reset, waits here; false (the entry untouched but reset)
    // when there is no room to keep it.
    bool Wloz(T* wpis) noexcept
    {
        wpis->Wyczysc();
        try {
            wolne_.push_back(wpis);
        } catch (...) {
            return false;
        }
        ZORV_WPIS_ZASLON(wpis, sizeof(T));
        return true;
    }

    // A waiting entry, or nullptr.
    T* Wez() noexcept
    {
        if (wolne_.empty())
            return nullptr;
        T* wpis = wolne_.back();
        wolne_.pop_back();
        ZORV_WPIS_ODSLON(wpis, sizeof(T));
        return wpis;
    }

private:
    std::vector<T*> wolne_;
};

// The entries an owner freed, kept by the owner for its next ones: a map
// keeps its groups, a group its candidates and reservations, so that a
// whole map goes back and comes out again in one step with its parts
// instead of each part passing through the pool of its kind. Entries left
// are freed straight away: at the program's end the pools may be gone.
template <class T>
class TZapasWpisow {
public:
    void Wloz(TWpisMapy<T>&& wpis) noexcept
    {
        T* wolny = wpis.release();
        if (!wolne_.Wloz(wolny))
            TZwrotDoPuli{}(wolny); // no room here: to the pool
    }

    TWpisMapy<T> Wez()
    {
        if (T* wpis = wolne_.Wez())
            return TWpisMapy<T>(wpis);
        return NowyWpisMapy<T>();
    }

private:
    TWolneWpisy<T> wolne_;
};
