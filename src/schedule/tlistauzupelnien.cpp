#include "schedule/tlistauzupelnien.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/zapaspamieci.h"
#include "schedule/thpole.h"

namespace {

constexpr uint32_t kBrak = TWezelUzupelnienia::kBrak;

const void* KluczProcesu(const THPole* pole)
{
    return pole ? pole->wHProcesu : nullptr;
}

} // namespace

// What a dropped list leaves behind: its tables and its indexes, empty.
struct TListaUzupelnien::TPamiec {
    std::vector<value_type> lista;
    TKubelkiUzupelnien::TWezly wezly;
    TKubelkiUzupelnien poPolu;
    TKubelkiUzupelnien poProcesie;
};

void TListaUzupelnien::WezPamiec()
{
    if (lista_.capacity() != 0)
        return;
    TPamiec pamiec{{}, {}, poPolu_, poProcesie_};
    if (!TZapasPamieci<TPamiec>::Wez(pamiec))
        return;
    // An empty list's nodes are all free: none is lost.
    lista_ = std::move(pamiec.lista);
    wezly_ = std::move(pamiec.wezly);
    wolny_ = kBrak;
    poPolu_ = std::move(pamiec.poPolu);
    poProcesie_ = std::move(pamiec.poProcesie);
}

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

TListaUzupelnien::~TListaUzupelnien()
{
    if (lista_.capacity() == 0)
        return;
    Zwolnij();
    TPamiec pamiec{std::move(lista_), std::move(wezly_), std::move(poPolu_), std::move(poProcesie_)};
    TZapasPamieci<TPamiec>::Oddaj(pamiec);
}

uint32_t TListaUzupelnien::NowyWezel(TUzupelnienieHPola& wuz)
{
    // A free node is written over whole by the filing that takes it.
    uint32_t nr = wolny_;
    if (nr != kBrak) {
        wolny_ = wezly_[nr].nastepny[TWezelUzupelnienia::kPole];
    } else {
        nr = static_cast<uint32_t>(wezly_.size());
        wezly_.emplace_back();
    }
    wezly_[nr].wuz = &wuz;
    return nr;
}

void TListaUzupelnien::OddajWezel(uint32_t nr)
{
    wezly_[nr].wuz = nullptr;
    wezly_[nr].nastepny[TWezelUzupelnienia::kPole] = wolny_;
    wolny_ = nr;
}

void TListaUzupelnien::Zapisz(TUzupelnienieHPola& wuz, uint64_t porzadek)
{
    const uint32_t nr = NowyWezel(wuz);
    TWezelUzupelnienia& w = wezly_[nr];
    w.porzadek = porzadek;
    w.klucz[TWezelUzupelnienia::kPole] = wuz.whPole;
    w.klucz[TWezelUzupelnienia::kProces] = KluczProcesu(wuz.whPole);
    try {
        poPolu_.Dodaj(nr, wezly_);
        try {
            poProcesie_.Dodaj(nr, wezly_);
        } catch (...) {
            poPolu_.Usun(nr, wezly_);
            throw;
        }
    } catch (...) {
        OddajWezel(nr);
        throw;
    }
    wuz.wezel_ = nr;
    wuz.listaZasobu_ = this;
}

void TListaUzupelnien::Wypisz(TUzupelnienieHPola& wuz)
{
    // With the indexes let go the complement has no node.
    if (!poPolu_.Zwolniona()) {
        poPolu_.Usun(wuz.wezel_, wezly_);
        poProcesie_.Usun(wuz.wezel_, wezly_);
        OddajWezel(wuz.wezel_);
    }
    wuz.wezel_ = kBrak;
    wuz.listaZasobu_ = nullptr;
}

void TListaUzupelnien::ZapiszWszystkie()
{
    poPolu_.Wyczysc();
    poProcesie_.Wyczysc();
    wezly_.clear();
    wolny_ = kBrak;
    ostatni_ = 0;
    for (const auto& wuz : lista_)
        Zapisz(*wuz, ++ostatni_);
}

void TListaUzupelnien::ZwolnijIndeksy()
{
    poPolu_.Zwolnij();
    poProcesie_.Zwolnij();
    TKubelkiUzupelnien::TWezly().swap(wezly_);
    wolny_ = kBrak;
    lista_.shrink_to_fit();
}

void TListaUzupelnien::Odtworz()
{
    wezly_.reserve(lista_.size());
    poPolu_.Rezerwuj(lista_.size());
    poProcesie_.Rezerwuj(lista_.size());
    ZapiszWszystkie();
}

void TListaUzupelnien::Rezerwuj(std::size_t n)
{
    WezPamiec();
    lista_.reserve(n);
    wezly_.reserve(n);
    poPolu_.Rezerwuj(n);
    poProcesie_.Rezerwuj(n);
}

void TListaUzupelnien::push_back(value_type wuz)
{
    OdtworzIndeksy();
    // Room first: once filed, the complement must make it into the list.
    if (lista_.size() == lista_.capacity()) {
        WezPamiec();
        lista_.reserve(std::max<std::size_t>(8, 2 * lista_.size()));
    }
    Zapisz(*wuz, ++ostatni_);
    lista_.push_back(std::move(wuz));
    Oznacz();
}

void TListaUzupelnien::pop_back()
{
    Wypisz(*lista_.back());
    lista_.pop_back();
    Oznacz();
}

void TListaUzupelnien::clear()
{
    if (lista_.empty())
        return;
    Zwolnij();
    Oznacz();
}

void TListaUzupelnien::Zwolnij()
{
    // Every complement goes: the indexes are emptied whole, not key by key
    // (a schedule freed after a search drops every resource's list).
    poPolu_.Wyczysc();
    poProcesie_.Wyczysc();
    wezly_.clear();
    wolny_ = kBrak;
    for (const auto& wuz : lista_) {
        wuz->wezel_ = kBrak;
        wuz->listaZasobu_ = nullptr;
    }
    while (!lista_.empty())
        lista_.pop_back();
}

void UstawPoleUzupelnienia(TUzupelnienieHPola& wuz, THPole* pole)
{
    TListaUzupelnien* lista = wuz.listaZasobu_;
    if (!lista) {
        wuz.whPole = pole;
        return;
    }
    lista->OdtworzIndeksy();
    // Filed again at its place in the list's order.
    const uint64_t porzadek = lista->wezly_[wuz.wezel_].porzadek;
    lista->Wypisz(wuz);
    wuz.whPole = pole;
    lista->Zapisz(wuz, porzadek);
    lista->Oznacz();
}
