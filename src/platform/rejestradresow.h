// A set of object addresses that answers "is an object still registered
// at this address?" without reading the address itself.
//
// Addresses are kept as bits of the 64 KiB region they lie in. Objects
// made together lie together, so building or freeing many of them works on
// one region's bits after another, and the cost of each step stays the
// same however many addresses are held (a hash set of every address would
// touch a random place of an ever larger table each time, and rebuild the
// whole table as it grows).
//
// Addresses must be aligned to 8 bytes, as every object with virtual
// functions is; others are never held. Not synchronised: the caller locks.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

class TRejestrAdresow {
public:
    // Adding a held address or removing one not held changes nothing.
    void Dodaj(const void* p);
    void Usun(const void* p);
    bool Zawiera(const void* p) const
    {
        TPolozenie pol;
        if (!Polozenie(p, pol))
            return false;
        const TObszar* obszar = Znajdz(pol.obszar);
        return obszar && (obszar->bity[pol.slowo] & pol.maska) != 0;
    }
    // Dodaj and Usun as far as they go without a call: where the address's
    // region is among those recently met and, for Usun, keeps another
    // address. False, nothing changed, where the full step is needed.
    bool DodajPodreczny(const void* p)
    {
        TBit bit;
        if (!BitPodreczny(p, bit))
            return false;
        if (bit.slowo && (*bit.slowo & bit.maska) == 0) {
            *bit.slowo |= bit.maska;
            ++bit.obszar->liczba;
            ++liczba_;
        }
        return true;
    }
    bool UsunPodreczny(const void* p)
    {
        TBit bit;
        if (!BitPodreczny(p, bit))
            return false;
        if (!bit.slowo || (*bit.slowo & bit.maska) == 0)
            return true;
        if (bit.obszar->liczba == 1)
            return false;
        *bit.slowo &= ~bit.maska;
        --bit.obszar->liczba;
        --liczba_;
        return true;
    }
    std::size_t Liczba() const { return liczba_; }
    // Regions holding at least one address (an empty region is let go).
    std::size_t LiczbaObszarow() const { return obszary_.size(); }

private:
    static constexpr unsigned kBityObszaru = 16;
    static constexpr unsigned kBityZiarna = 3;
    static constexpr std::size_t kSlow = (std::size_t{1} << (kBityObszaru - kBityZiarna)) / 64;
    // Regions recently met, each in the place its number picks: objects
    // of a schedule lie in a few dozen regions, and each step would else
    // look its region up in the map.
    static constexpr std::size_t kPodrecznych = 64;

    struct TObszar {
        std::array<uint64_t, kSlow> bity{};
        std::size_t liczba = 0;
    };
    struct TPolozenie {
        uintptr_t obszar = 0;
        std::size_t slowo = 0;
        uint64_t maska = 0;
    };
    struct TPodreczny {
        uintptr_t klucz = 0;
        TObszar* obszar = nullptr;
    };

    static bool Polozenie(const void* p, TPolozenie& polozenie)
    {
        const auto adres = reinterpret_cast<uintptr_t>(p);
        constexpr uintptr_t ziarno = uintptr_t{1} << kBityZiarna;
        if (p == nullptr || adres % ziarno != 0)
            return false;
        const uintptr_t nr = (adres & ((uintptr_t{1} << kBityObszaru) - 1)) >> kBityZiarna;
        polozenie.obszar = adres >> kBityObszaru;
        polozenie.slowo = static_cast<std::size_t>(nr / 64);
        polozenie.maska = uint64_t{1} << (nr % 64);
        return true;
    }
    // The bit of an address in its region.
    struct TBit {
        TObszar* obszar = nullptr;
        uint64_t* slowo = nullptr;
        uint64_t maska = 0;
    };
    // The bit of p where its region is at hand (none where p is never held);
    // false where its region is not at hand.
    bool BitPodreczny(const void* p, TBit& bit) const
    {
        TPolozenie pol;
        if (!Polozenie(p, pol))
            return true;
        bit.obszar = Podreczny(pol.obszar);
        if (!bit.obszar)
            return false;
        bit.slowo = &bit.obszar->bity[pol.slowo];
        bit.maska = pol.maska;
        return true;
    }
    TObszar* Podreczny(uintptr_t obszar) const
    {
        const TPodreczny& p = podreczne_[obszar % kPodrecznych];
        return p.obszar && p.klucz == obszar ? p.obszar : nullptr;
    }
    TObszar* Znajdz(uintptr_t obszar) const
    {
        TObszar* podreczny = Podreczny(obszar);
        return podreczny ? podreczny : ZnajdzWMapie(obszar);
    }
    TObszar* ZnajdzWMapie(uintptr_t obszar) const;

    std::unordered_map<uintptr_t, std::unique_ptr<TObszar>> obszary_;
    mutable std::array<TPodreczny, kPodrecznych> podreczne_{};
    std::size_t liczba_ = 0;
};
