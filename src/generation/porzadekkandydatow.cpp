#include "generation/porzadekkandydatow.h"

#include <algorithm>

#include "generation/sortowaniababelkowe.h"
#include "generation/talgorytm.h"

TPorzadekKandydatow::TPorzadekKandydatow(const TAlgorytm& algorytm) : algorytm_(algorytm) {}

bool TPorzadekKandydatow::PrawyPierwszy(const THPole& lewy, const THPole& prawy) const
{
    const TKluczePorownania klucze = algorytm_.PorownanieOperacji(lewy, prawy, true);
    return klucze.w1 > klucze.w2;
}

bool TPorzadekKandydatow::ZmienionaCzesc() const
{
    return std::any_of(dziennik_.Zmienione().begin(), dziennik_.Zmienione().end(),
                       [this](const THPole* p) { return wCzesci_.Zawiera(p); });
}

void TPorzadekKandydatow::OdNowa(TListaKandydatow& lista)
{
    SortowanieBabelkoweHPol(lista, algorytm_, true);
    wCzesci_.clear();
    for (const THPole* p : lista)
        wCzesci_.Dodaj(p);
    uporzadkowanych_ = lista.size();
    znany_ = true;
    dziennik_.Oproznij();
}

void TPorzadekKandydatow::Uporzadkuj(TListaKandydatow& lista)
{
    if (!znany_ || lista.size() < uporzadkowanych_ || ZmienionaCzesc()) {
        OdNowa(lista);
        return;
    }
    // Each appended field goes after every field before it that it does not
    // go first of, where the sort's exchanges of neighbours would stop it.
    for (std::size_t i = uporzadkowanych_; i < lista.size(); ++i) {
        const auto koniec = lista.begin() + static_cast<std::ptrdiff_t>(i);
        THPole* nowy = *koniec;
        const auto miejsce = std::partition_point(lista.begin(), koniec,
                                                  [&](const THPole* p) { return !PrawyPierwszy(*p, *nowy); });
        std::rotate(miejsce, koniec, koniec + 1);
        wCzesci_.Dodaj(nowy);
    }
    uporzadkowanych_ = lista.size();
    dziennik_.Oproznij();
}

THPole* TPorzadekKandydatow::ZdejmijPierwszy(TListaKandydatow& lista)
{
    THPole* pierwszy = lista.front();
    lista.erase(lista.begin());
    if (znany_ && uporzadkowanych_ > 0) {
        wCzesci_.Odejmij(pierwszy);
        --uporzadkowanych_;
    } else {
        znany_ = false;
    }
    return pierwszy;
}
