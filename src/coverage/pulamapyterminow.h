// Storage of the coverage maps. A map lives for one placement, and the next
// placement builds one of about the same size: a freed entry goes back to a
// pool with the storage of its lists and serves the next map, so that
// placing field after field stops allocating once the largest map has been
// built. The placement runs on one thread; so do the pools.
#pragma once
#include <memory>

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
