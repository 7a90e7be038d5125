#include "generation/porzadekkandydatow.h"

#include <algorithm>

#include "generation/sortowaniababelkowe.h"
#include "generation/talgorytm.h"
#include "platform/zapaspamieci.h"

// Every schedule of a search walks its list in order: each walk takes over
// the copy's storage from one before.
TPorzadekKandydatow::TPorzadekKandydatow(const TAlgorytm& algorytm) : algorytm_(algorytm)
{
    TZapasPamieci<std::vector<const THPole*>>::Wez(kopia_);
}

TPorzadekKandydatow::~TPorzadekKandydatow()
{
    kopia_.clear();
    TZapasPamieci<std::vector<const THPole*>>::Oddaj(kopia_);
}

bool TPorzadekKandydatow::PrawyPierwszy(const THPole& lewy, const THPole& prawy) const
{
    const TKluczePorownania klucze = algorytm_.PorownanieOperacji(lewy, prawy, true);
    return klucze.w1 > klucze.w2;
}

std::size_t TPorzadekKandydatow::Podobne(const THPole* p)
{
    const auto adres = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(p));
    return static_cast<std::size_t>((adres * 0x9E3779B97F4A7C15ULL) >> 56);
}

bool TPorzadekKandydatow::WCzesci(const THPole* p) const
{
    if (liczone_)
        return wCzesci_.Zawiera(p);
    if (podobne_[Podobne(p)] == 0)
        return false;
    return std::find(kopia_.begin() + static_cast<std::ptrdiff_t>(zdjetych_), kopia_.end(), p) != kopia_.end();
}

bool TPorzadekKandydatow::ZmienionaCzesc() const
{
    // A placement notes its field at every start it tries: a repeat of the
    // field noted just before needs no second look.
    const std::vector<const THPole*>& zmienione = dziennik_.Zmienione();
    for (std::size_t i = 0; i < zmienione.size(); ++i)
        if ((i == 0 || zmienione[i] != zmienione[i - 1]) && WCzesci(zmienione[i]))
            return true;
    return false;
}

void TPorzadekKandydatow::Licz(const TListaKandydatow& lista)
{
    for (const THPole* p : lista)
        wCzesci_.Dodaj(p);
    kopia_.clear();
    zdjetych_ = 0;
    liczone_ = true;
}

void TPorzadekKandydatow::Kopiuj(const TListaKandydatow& lista)
{
    wCzesci_.clear();
    kopia_.assign(lista.begin(), lista.end());
    zdjetych_ = 0;
    liczone_ = false;
    podobne_.fill(0);
    for (const THPole* p : kopia_)
        ++podobne_[Podobne(p)];
}

void TPorzadekKandydatow::Dolicz(const THPole* nowy, std::size_t pozycja)
{
    if (liczone_) {
        wCzesci_.Dodaj(nowy);
        return;
    }
    const std::size_t miejsce = std::min(zdjetych_ + pozycja, kopia_.size());
    kopia_.insert(kopia_.begin() + static_cast<std::ptrdiff_t>(miejsce), nowy);
    ++podobne_[Podobne(nowy)];
}

void TPorzadekKandydatow::Odlicz(const THPole* pierwszy)
{
    if (liczone_) {
        wCzesci_.Odejmij(pierwszy);
        return;
    }
    // The field taken is put in front of the rest and passed over; it is
    // there already while the copy keeps the part's order.
    const auto zostale = kopia_.begin() + static_cast<std::ptrdiff_t>(zdjetych_);
    const auto p = std::find(zostale, kopia_.end(), pierwszy);
    if (p == kopia_.end())
        return;
    std::iter_swap(zostale, p);
    ++zdjetych_;
    --podobne_[Podobne(pierwszy)];
}

void TPorzadekKandydatow::Zapamietaj(const TListaKandydatow& lista)
{
    uporzadkowanych_ = lista.size();
    znany_ = true;
    dziennik_.Oproznij();
    if (!liczone_ && uporzadkowanych_ > kDlugoscKopii)
        Licz(lista);
    else if (liczone_ && uporzadkowanych_ <= kDlugoscKopii / 2)
        Kopiuj(lista);
    else if (zdjetych_ >= kDlugoscKopii) {
        kopia_.erase(kopia_.begin(), kopia_.begin() + static_cast<std::ptrdiff_t>(zdjetych_));
        zdjetych_ = 0;
    }
}

void TPorzadekKandydatow::OdNowa(TListaKandydatow& lista)
{
    SortowanieBabelkoweHPol(lista, algorytm_, true);
    if (lista.size() > kDlugoscKopii) {
        wCzesci_.clear();
        Licz(lista);
    } else {
        Kopiuj(lista);
    }
    Zapamietaj(lista);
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
        Dolicz(nowy, static_cast<std::size_t>(miejsce - lista.begin()));
    }
    Zapamietaj(lista);
}

THPole* TPorzadekKandydatow::ZdejmijPierwszy(TListaKandydatow& lista)
{
    THPole* pierwszy = lista.front();
    lista.erase(lista.begin());
    if (znany_ && uporzadkowanych_ > 0) {
        Odlicz(pierwszy);
        --uporzadkowanych_;
    } else {
        znany_ = false;
    }
    return pierwszy;
}
