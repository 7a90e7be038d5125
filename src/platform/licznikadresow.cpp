#include "platform/licznikadresow.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/zapaspamieci.h"

namespace {

// Fibonacci hashing of the address: objects of one kind lie a fixed step
// apart, and the multiplication spreads such runs over the whole table.
std::size_t Rozrzut(const void* p)
{
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(p) >> 3) * 0x9E3779B97F4A7C15ull);
}

} // namespace

std::size_t TLicznikAdresow::Miejsce(const void* p) const
{
    const int bity = std::countr_zero(wpisy_.size());
    std::size_t i = bity == 0 ? 0 : Rozrzut(p) >> (64 - bity);
    while (wpisy_[i].adres && wpisy_[i].adres != p)
        i = Nastepne(i);
    return i;
}

int32_t TLicznikAdresow::Dodaj(const void* p)
{
    if (!p)
        return ++zerowych_;
    // Growing is rare and out of line: the common step saves no registers.
    if (2 * (liczba_ + 1) > wpisy_.size())
        Powieksz();
    TWpis& w = wpisy_[Miejsce(p)];
    if (!w.adres) {
        w.adres = p;
        ++liczba_;
    }
    return ++w.ile;
}

int32_t TLicznikAdresow::Liczba(const void* p) const
{
    if (!p)
        return zerowych_;
    if (liczba_ == 0)
        return 0;
    return wpisy_[Miejsce(p)].ile;
}

void TLicznikAdresow::Odejmij(const void* p)
{
    if (!p) {
        zerowych_ -= zerowych_ > 0 ? 1 : 0;
        return;
    }
    if (liczba_ == 0)
        return;
    std::size_t i = Miejsce(p);
    if (!wpisy_[i].adres || --wpisy_[i].ile > 0)
        return;
    // The entry leaves; each follower of the run whose own place lies
    // cyclically outside (i, j] moves back into the hole, so that every
    // search still finds its address before the first free entry.
    --liczba_;
    for (std::size_t j = Nastepne(i);; j = Nastepne(j)) {
        if (!wpisy_[j].adres)
            break;
        const int bity = std::countr_zero(wpisy_.size());
        const std::size_t wlasne = Rozrzut(wpisy_[j].adres) >> (64 - bity);
        const bool wDziurze = i <= j ? (wlasne <= i || wlasne > j) : (wlasne <= i && wlasne > j);
        if (wDziurze) {
            wpisy_[i] = wpisy_[j];
            i = j;
        }
    }
    wpisy_[i] = TWpis{};
}

TLicznikAdresow::~TLicznikAdresow()
{
    if (wpisy_.empty())
        return;
    clear();
    TZapasPamieci<std::vector<TWpis>>::Oddaj(wpisy_);
}

void TLicznikAdresow::clear()
{
    if (liczba_ > 0)
        std::fill(wpisy_.begin(), wpisy_.end(), TWpis{});
    liczba_ = 0;
    zerowych_ = 0;
}

[[gnu::noinline]] void TLicznikAdresow::Powieksz()
{
    // A table left by a counter before is empty: taken over, it holds
    // nothing to move.
    if (wpisy_.empty() && TZapasPamieci<std::vector<TWpis>>::Wez(wpisy_) && 2 * (liczba_ + 1) <= wpisy_.size())
        return;
    std::vector<TWpis> stare(std::max<std::size_t>(16, 2 * wpisy_.size()));
    stare.swap(wpisy_);
    for (const TWpis& w : stare)
        if (w.adres)
            wpisy_[Miejsce(w.adres)] = w;
}
