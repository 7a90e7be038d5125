#include "schedule/tlistauzupelnien.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/zapaspamieci.h"
#include "schedule/thpole.h"

namespace {

const void* KluczProcesu(const THPole* pole)
{
    return pole ? pole->wHProcesu : nullptr;
}

// What a dropped list leaves behind: its table and its indexes, empty.
struct TPamiecListy {
    std::vector<TListaUzupelnien::value_type> lista;
    TKubelkiUzupelnien poPolu;
    TKubelkiUzupelnien poProcesie;
};

// A list that never held a complement takes the storage a dropped one left.
void WezPamiec(std::vector<TListaUzupelnien::value_type>& lista, TKubelkiUzupelnien& poPolu,
               TKubelkiUzupelnien& poProcesie)
{
    if (lista.capacity() != 0)
        return;
    TPamiecListy pamiec{{}, poPolu, poProcesie};
    if (!TZapasPamieci<TPamiecListy>::Wez(pamiec))
        return;
    lista = std::move(pamiec.lista);
    poPolu = std::move(pamiec.poPolu);
    poProcesie = std::move(pamiec.poProcesie);
}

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
        zywych += c.pierwszy ? 1 : 0;
    // At most half full once the next key is in, so that a probe ends soon.
    unsigned bity = 3;
    while ((std::size_t{1} << bity) < 2 * (std::max(zywych, kluczy) + 1))
        ++bity;
    std::vector<TKomorka> nowa(std::size_t{1} << bity);
    std::swap(tablica_, nowa);
    bity_ = bity;
    zajetych_ = 0;
    for (const TKomorka& c : nowa) {
        if (!c.pierwszy)
            continue;
        tablica_[Komorka(c.klucz)] = c;
        ++zajetych_;
    }
}

void TKubelkiUzupelnien::Dodaj(const void* klucz, TUzupelnienieHPola* wuz)
{
    if (tablica_.empty() || 2 * (zajetych_ + 1) > tablica_.size())
        Powieksz();
    TKomorka& c = tablica_[Komorka(klucz)];
    if (!c.zajeta) {
        c.klucz = klucz;
        c.zajeta = true;
        ++zajetych_;
    }
    // Appended complements come last; a complement handed over from another
    // field may have to go before some of the key's.
    TUzupelnienieHPola* przed = c.ostatni;
    TUzupelnienieHPola* po = nullptr;
    if (przed && przed->porzadek_ > wuz->porzadek_) {
        przed = nullptr;
        po = c.pierwszy;
        while (po && po->porzadek_ < wuz->porzadek_) {
            przed = po;
            po = po->*nastepny_;
        }
    }
    wuz->*poprzedni_ = przed;
    wuz->*nastepny_ = po;
    (przed ? przed->*nastepny_ : c.pierwszy) = wuz;
    (po ? po->*poprzedni_ : c.ostatni) = wuz;
}

void TKubelkiUzupelnien::Usun(const void* klucz, TUzupelnienieHPola* wuz)
{
    if (tablica_.empty())
        return;
    // The cell keeps its key, so that the probes of other keys still pass
    // it; the table drops it when it next grows.
    TKomorka& c = tablica_[Komorka(klucz)];
    TUzupelnienieHPola* przed = wuz->*poprzedni_;
    TUzupelnienieHPola* po = wuz->*nastepny_;
    (przed ? przed->*nastepny_ : c.pierwszy) = po;
    (po ? po->*poprzedni_ : c.ostatni) = przed;
    wuz->*nastepny_ = nullptr;
    wuz->*poprzedni_ = nullptr;
}

const TUzupelnienieHPola* TKubelkiUzupelnien::Pierwszy(const void* klucz) const
{
    return tablica_.empty() ? nullptr : tablica_[Komorka(klucz)].pierwszy;
}

void TKubelkiUzupelnien::Wyczysc()
{
    // A cell once taken stays counted until the table is emptied or grows:
    // with none counted every cell is empty already.
    if (zajetych_ == 0)
        return;
    for (TKomorka& c : tablica_) {
        for (TUzupelnienieHPola* w = c.pierwszy; w;) {
            w->*poprzedni_ = nullptr;
            w = std::exchange(w->*nastepny_, nullptr);
        }
        c = TKomorka{};
    }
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
    TPamiecListy pamiec{std::move(lista_), std::move(poPolu_), std::move(poProcesie_)};
    TZapasPamieci<TPamiecListy>::Oddaj(pamiec);
}

void TListaUzupelnien::Zapisz(TUzupelnienieHPola& wuz)
{
    wuz.kluczPola_ = wuz.whPole;
    wuz.kluczProcesu_ = KluczProcesu(wuz.whPole);
    poPolu_.Dodaj(wuz.kluczPola_, &wuz);
    try {
        poProcesie_.Dodaj(wuz.kluczProcesu_, &wuz);
    } catch (...) {
        poPolu_.Usun(wuz.kluczPola_, &wuz);
        throw;
    }
    wuz.listaZasobu_ = this;
}

void TListaUzupelnien::Wypisz(TUzupelnienieHPola& wuz)
{
    poPolu_.Usun(wuz.kluczPola_, &wuz);
    poProcesie_.Usun(wuz.kluczProcesu_, &wuz);
    wuz.listaZasobu_ = nullptr;
}

void TListaUzupelnien::ZapiszWszystkie()
{
    poPolu_.Wyczysc();
    poProcesie_.Wyczysc();
    ostatni_ = 0;
    for (const auto& wuz : lista_) {
        wuz->porzadek_ = ++ostatni_;
        Zapisz(*wuz);
    }
}

void TListaUzupelnien::ZwolnijIndeksy()
{
    poPolu_.Zwolnij();
    poProcesie_.Zwolnij();
    lista_.shrink_to_fit();
}

void TListaUzupelnien::Odtworz()
{
    poPolu_.Rezerwuj(lista_.size());
    poProcesie_.Rezerwuj(lista_.size());
    ZapiszWszystkie();
}

void TListaUzupelnien::Rezerwuj(std::size_t n)
{
    WezPamiec(lista_, poPolu_, poProcesie_);
    lista_.reserve(n);
    poPolu_.Rezerwuj(n);
    poProcesie_.Rezerwuj(n);
}

void TListaUzupelnien::push_back(value_type wuz)
{
    OdtworzIndeksy();
    // Room first: once filed, the complement must make it into the list.
    if (lista_.size() == lista_.capacity()) {
        WezPamiec(lista_, poPolu_, poProcesie_);
        lista_.reserve(std::max<std::size_t>(8, 2 * lista_.size()));
    }
    wuz->porzadek_ = ++ostatni_;
    Zapisz(*wuz);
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
    for (const auto& wuz : lista_)
        wuz->listaZasobu_ = nullptr;
    while (!lista_.empty())
        lista_.pop_back();
}

void UstawPoleUzupelnienia(TUzupelnienieHPola& wuz, THPole* pole)
{
    TListaUzupelnien* lista = wuz.listaZasobu_;
    if (lista) {
        lista->OdtworzIndeksy();
        lista->Wypisz(wuz);
    }
    wuz.whPole = pole;
    if (lista) {
        lista->Zapisz(wuz);
        lista->Oznacz();
    }
}
