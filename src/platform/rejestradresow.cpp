#include "platform/rejestradresow.h"

bool TRejestrAdresow::Polozenie(const void* p, TPolozenie& polozenie)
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

TRejestrAdresow::TObszar* TRejestrAdresow::Znajdz(uintptr_t obszar) const
{
    if (ostatni_ && ostatniKlucz_ == obszar)
        return ostatni_;
    const auto it = obszary_.find(obszar);
    if (it == obszary_.end())
        return nullptr;
    ostatniKlucz_ = obszar;
    ostatni_ = it->second.get();
    return ostatni_;
}

void TRejestrAdresow::Dodaj(const void* p)
{
    TPolozenie pol;
    if (!Polozenie(p, pol))
        return;
    TObszar* obszar = Znajdz(pol.obszar);
    if (!obszar) {
        obszar = obszary_.emplace(pol.obszar, std::make_unique<TObszar>()).first->second.get();
        ostatniKlucz_ = pol.obszar;
        ostatni_ = obszar;
    }
    uint64_t& slowo = obszar->bity[pol.slowo];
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
    if (ostatni_ == obszar)
        ostatni_ = nullptr;
    obszary_.erase(pol.obszar);
}

bool TRejestrAdresow::Zawiera(const void* p) const
{
    TPolozenie pol;
    if (!Polozenie(p, pol))
        return false;
    const TObszar* obszar = Znajdz(pol.obszar);
    return obszar && (obszar->bity[pol.slowo] & pol.maska) != 0;
}
