/*
 * Keeps complement pointers in the list object while the capacity is 1 and in a heap block above
 * that. The capacity alone tells which union member is in use, so storage and capacity have to
 * change together.
 */
#include "schedule/listauzupelnienpola.h"

#include <utility>

TListaUzupelnienPola::TListaUzupelnienPola(const TListaUzupelnienPola& inna)
{
    WstawKopie(0, inna.data(), inna.size());
}

TListaUzupelnienPola::TListaUzupelnienPola(TListaUzupelnienPola&& inna) noexcept
{
    Przejmij(inna);
}

TListaUzupelnienPola& TListaUzupelnienPola::operator=(const TListaUzupelnienPola& inna)
{
    if (this != &inna) {
        // Copying first means a failed allocation leaves this list as it was.
        TListaUzupelnienPola kopia(inna);
        *this = std::move(kopia);
    }
    return *this;
}

TListaUzupelnienPola& TListaUzupelnienPola::operator=(TListaUzupelnienPola&& inna) noexcept
{
    if (this != &inna) {
        Zwolnij();
        Przejmij(inna);
    }
    return *this;
}

void TListaUzupelnienPola::Przejmij(TListaUzupelnienPola& inna) noexcept
{
    if (inna.WeWlasnymBloku())
        blok_ = inna.blok_;
    else
        jeden_ = inna.jeden_;
    rozmiar_ = inna.rozmiar_;
    pojemnosc_ = inna.pojemnosc_;
    inna.jeden_ = nullptr;
    inna.rozmiar_ = 0;
    // Capacity 1 disowns the block; otherwise both lists would free it.
    inna.pojemnosc_ = 1;
}

void TListaUzupelnienPola::Powieksz(size_type n)
{
    if (n <= pojemnosc_)
        return;
    const size_type pojemnosc = std::max<size_type>(n, 2 * static_cast<size_type>(pojemnosc_));
    // Allocated and filled before Zwolnij, since the old storage is the source. Adding one by one
    // gives capacities 1, 2, 4, 8.
    auto* blok = new value_type[pojemnosc];
    std::copy(begin(), end(), blok);
    Zwolnij();
    blok_ = blok;
    pojemnosc_ = static_cast<uint32_t>(pojemnosc);
}

void TListaUzupelnienPola::WstawKopie(size_type pozycja, const value_type* nowe, size_type ile)
{
    Powieksz(rozmiar_ + ile);
    value_type* d = data();
    // Moved from the back because the ranges can overlap: with 3 items and 2 inserted at 1, items
    // 1 and 2 go to 3 and 4.
    std::move_backward(d + pozycja, d + rozmiar_, d + rozmiar_ + ile);
    std::copy(nowe, nowe + ile, d + pozycja);
    rozmiar_ += static_cast<uint32_t>(ile);
}

void TListaUzupelnienPola::shrink_to_fit()
{
    if (!WeWlasnymBloku() || rozmiar_ == pojemnosc_)
        return;
    TListaUzupelnienPola zwarta;
    if (rozmiar_ > 1) {
        zwarta.blok_ = new value_type[rozmiar_];
        zwarta.pojemnosc_ = rozmiar_;
    }
    std::copy(begin(), end(), zwarta.data());
    zwarta.rozmiar_ = rozmiar_;
    *this = std::move(zwarta);
}

TListaUzupelnienPola::size_type TListaUzupelnienPola::Usun(const TUzupelnienieHPola* wuz)
{
    const auto koniec = std::remove(begin(), end(), wuz);
    const auto usunietych = static_cast<size_type>(end() - koniec);
    rozmiar_ -= static_cast<uint32_t>(usunietych);
    return usunietych;
}
