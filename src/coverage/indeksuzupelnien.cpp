#include "coverage/indeksuzupelnien.h"

#include "schedule/thzasob.h"

std::size_t TIndeksUzupelnien::Komorka(const THPole* whpo) const
{
    // Fibonacci hashing: the high bits of the product spread addresses that
    // differ only in their low bits over the whole table.
    const uint64_t klucz = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(whpo));
    const std::size_t maska = tablica_.size() - 1;
    std::size_t i = static_cast<std::size_t>((klucz * 0x9E3779B97F4A7C15ull) >> (64 - bity_));
    while (tablica_[i].pierwszy >= 0 && tablica_[i].pole != whpo)
        i = (i + 1) & maska;
    return i;
}

void TIndeksUzupelnien::Zbuduj(const THZasob& whz)
{
    const auto& lista = whz.ListaUzupelnienHPol;
    // At most half full, so that a probe ends soon.
    bity_ = 3;
    while ((std::size_t{1} << bity_) < 2 * lista.size())
        ++bity_;
    tablica_.assign(std::size_t{1} << bity_, TKomorka{});
    nastepny_.assign(lista.size(), -1);
    uzupelnienia_.clear();
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const TUzupelnienieHPola* wuz = lista[i].get();
        uzupelnienia_.push_back(wuz);
        TKomorka& k = tablica_[Komorka(wuz->whPole)];
        const auto pozycja = static_cast<int32_t>(i);
        if (k.pierwszy < 0) {
            k.pole = wuz->whPole;
            k.pierwszy = pozycja;
        } else {
            nastepny_[static_cast<std::size_t>(k.ostatni)] = pozycja;
        }
        k.ostatni = pozycja;
    }
}
