#include "schedule/tkubelkiuzupelnien.h"

#include <algorithm>
#include <utility>

namespace {

constexpr uint32_t kBrak = TWezelUzupelnienia::kBrak;

} // namespace

std::size_t TKubelkiUzupelnien::Komorka(const void* klucz) const
{
    // Fibonacci hashing: the high bits of the product spread addresses that
    // differ only in their low bits over the whole table.
    const auto k = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(klucz));
    const std::size_t maska = tablica_.size() - 1;
    auto i = static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> (64 - bity_));
    while (tablica_[i].zajeta && tablica_[i].klucz != klucz)
        i = (i + 1) & maska;
    return i;
}

void TKubelkiUzupelnien::Rezerwuj(std::size_t kluczy)
{
    if (tablica_.size() < 2 * (kluczy + 1))
        Powieksz(kluczy);
}

void TKubelkiUzupelnien::Powieksz(std::size_t kluczy)
{
    std::size_t zywych = 0;
    for (const TKomorka& c : tablica_)
        zywych += c.pierwszy != kBrak ? 1 : 0;
    // At most half full once the next key is in, so that a probe ends soon.
    unsigned bity = 3;
    while ((std::size_t{1} << bity) < 2 * (std::max(zywych, kluczy) + 1))
        ++bity;
    std::vector<TKomorka> nowa(std::size_t{1} << bity);
    std::swap(tablica_, nowa);
    bity_ = bity;
    zajetych_ = 0;
    for (const TKomorka& c : nowa) {
        if (c.pierwszy == kBrak)
            continue;
        tablica_[Komorka(c.klucz)] = c;
        ++zajetych_;
    }
}

void TKubelkiUzupelnien::Dodaj(uint32_t nr, TWezly& wezly)
{
    if (tablica_.empty() || 2 * (zajetych_ + 1) > tablica_.size())
        Powieksz();
    TWezelUzupelnienia& w = wezly[nr];
    const void* klucz = w.klucz[indeks_];
    TKomorka& c = tablica_[Komorka(klucz)];
    if (!c.zajeta) {
        c.klucz = klucz;
        c.zajeta = true;
        ++zajetych_;
    }
    // Appended complements come last; a complement handed over from another
    // field may have to go before some of the key's.
    uint32_t przed = c.ostatni;
    uint32_t po = kBrak;
    if (przed != kBrak && wezly[przed].porzadek > w.porzadek) {
        przed = kBrak;
        po = c.pierwszy;
        while (po != kBrak && wezly[po].porzadek < w.porzadek) {
            przed = po;
            po = wezly[po].nastepny[indeks_];
        }
    }
    w.poprzedni[indeks_] = przed;
    w.nastepny[indeks_] = po;
    (przed != kBrak ? wezly[przed].nastepny[indeks_] : c.pierwszy) = nr;
    (po != kBrak ? wezly[po].poprzedni[indeks_] : c.ostatni) = nr;
}

void TKubelkiUzupelnien::Usun(uint32_t nr, TWezly& wezly)
{
    if (tablica_.empty())
        return;
    // The cell keeps its key, so that the probes of other keys still pass
    // it; the table drops it when it next grows.
    TWezelUzupelnienia& w = wezly[nr];
    TKomorka& c = tablica_[Komorka(w.klucz[indeks_])];
    const uint32_t przed = w.poprzedni[indeks_];
    const uint32_t po = w.nastepny[indeks_];
    (przed != kBrak ? wezly[przed].nastepny[indeks_] : c.pierwszy) = po;
    (po != kBrak ? wezly[po].poprzedni[indeks_] : c.ostatni) = przed;
    w.nastepny[indeks_] = kBrak;
    w.poprzedni[indeks_] = kBrak;
}

uint32_t TKubelkiUzupelnien::Pierwszy(const void* klucz) const
{
    return tablica_.empty() ? kBrak : tablica_[Komorka(klucz)].pierwszy;
}

void TKubelkiUzupelnien::Wyczysc()
{
    // A cell once taken stays counted until the table is emptied or grows:
    // with none counted every cell is empty already.
    if (zajetych_ == 0)
        return;
    std::fill(tablica_.begin(), tablica_.end(), TKomorka{});
    zajetych_ = 0;
}

void TKubelkiUzupelnien::Zwolnij()
{
    Wyczysc();
    std::vector<TKomorka>().swap(tablica_);
    bity_ = 0;
}
