/*
 * Recycles the entries of coverage maps instead of allocating each one anew. NowyWpisMapy takes an
 * entry from the pool of its type, and the TZwrotDoPuli overloads put it back into the same pool.
 */
#include "coverage/pulamapyterminow.h"

#include "coverage/tmapaterminow.h"
#include "coverage/tptgrupy.h"
#include "coverage/tptrezerwacjaterminu.h"
#include "coverage/tptzasobu.h"

namespace {

// Freed entries of every map, by kind.
template <class T>
class TPula {
public:
    T* Wez()
    {
        if (T* wpis = wolne_.Wez())
            return wpis;
        // Reached only when the pool has no freed entry to give.
        return new T;
    }

    void Oddaj(T* wpis) noexcept
    {
        if (!wolne_.Wloz(wpis))
            delete wpis; // no room to keep it
    }

private:
    TWolneWpisy<T> wolne_;
};

template <class T>
TPula<T>& Pula()
{
    // One pool per entry type, created on first use and shared by every map.
    static TPula<T> pula;
    return pula;
}

} // namespace

void TZwrotDoPuli::operator()(TMapaTerminow* wpis) const noexcept
{
    Pula<TMapaTerminow>().Oddaj(wpis);
}

void TZwrotDoPuli::operator()(TPTGrupy* wpis) const noexcept
{
    Pula<TPTGrupy>().Oddaj(wpis);
}

void TZwrotDoPuli::operator()(TPTZasobu* wpis) const noexcept
{
    Pula<TPTZasobu>().Oddaj(wpis);
}

void TZwrotDoPuli::operator()(TPTRezerwacjaTerminu* wpis) const noexcept
{
    Pula<TPTRezerwacjaTerminu>().Oddaj(wpis);
}

template <class T>
TWpisMapy<T> NowyWpisMapy()
{
    return TWpisMapy<T>(Pula<T>().Wez());
}

// The template's body is visible only here, so another entry type needs its own instantiation.
template TWpisMapy<TMapaTerminow> NowyWpisMapy<TMapaTerminow>();
template TWpisMapy<TPTGrupy> NowyWpisMapy<TPTGrupy>();
template TWpisMapy<TPTZasobu> NowyWpisMapy<TPTZasobu>();
template TWpisMapy<TPTRezerwacjaTerminu> NowyWpisMapy<TPTRezerwacjaTerminu>();
