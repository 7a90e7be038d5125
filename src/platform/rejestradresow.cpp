/*
 * Holds the slower half of the address set: finding a region in the map, making it for its first
 * address and freeing it after its last. An address splits into region, word and bit: 0x12348 is
 * region 1, word 17, bit 41. The small table of recent regions keeps bare pointers into the map's
 * objects, so both must change together.
 */
#include "platform/rejestradresow.h"

TRejestrAdresow::TObszar* TRejestrAdresow::ZnajdzWMapie(uintptr_t obszar) const
{
    const auto it = obszary_.find(obszar);
    if (it == obszary_.end())
        return nullptr;
    // Writes the recent table even in a const lookup, so callers that only ask need the lock too.
    podreczne_[obszar % kPodrecznych] = {obszar, it->second.get()};
    return it->second.get();
}

void TRejestrAdresow::Dodaj(const void* p)
{
    TPolozenie pol;
    if (!Polozenie(p, pol))
        return;
    TObszar* obszar = Znajdz(pol.obszar);
    if (!obszar) {
        // The map owns each region through a pointer, so regions stay in place when the map grows
        // and the recent table's pointers remain good.
        obszar = obszary_.emplace(pol.obszar, std::make_unique<TObszar>()).first->second.get();
        podreczne_[pol.obszar % kPodrecznych] = {pol.obszar, obszar};
    }
    uint64_t& slowo = obszar->bity[pol.slowo];
    // A bit already set ends the step here, which keeps both counts equal to the number of set
    // bits.
    if (slowo & pol.maska)
        return;
    slowo |= pol.maska;
    ++obszar->liczba;
    ++liczba_;
}

void TRejestrAdresow::Usun(const void* p)
{
    TPolozenie pol;
    if (!Polozenie(p, pol))
        return;
    TObszar* obszar = Znajdz(pol.obszar);
    if (!obszar)
        return;
    uint64_t& slowo = obszar->bity[pol.slowo];
    if (!(slowo & pol.maska))
        return;
    slowo &= ~pol.maska;
    --liczba_;
    if (--obszar->liczba > 0)
        return;
    // The recent entry must go before the region is freed, or the next lookup would follow a
    // dangling pointer.
    TPodreczny& podreczny = podreczne_[pol.obszar % kPodrecznych];
    if (podreczny.obszar == obszar)
        podreczny = {};
    obszary_.erase(pol.obszar);
}
