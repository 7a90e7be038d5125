#include "schedule/tlistauzupelnien.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "schedule/thpole.h"

namespace {

const void* KluczProcesu(const THPole* pole)
{
    return pole ? pole->wHProcesu : nullptr;
}

} // namespace

std::size_t TKubelkiUzupelnien::Komorka(const void* klucz) const
{
    // Fibonacci hashing: the high bits of the product spread addresses that
    // differ only in their low bits over the whole table.
    const auto k = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(klucz));
    const std::size_t maska = tablica_.size() - 1;
    auto i = static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> (64 - bity_));
    while (tablica_[i].kubelek >= 0 && tablica_[i].klucz != klucz)
        i = (i + 1) & maska;
    return i;
}

int32_t TKubelkiUzupelnien::NowyKubelek()
{
    if (!wolne_.empty()) {
        const int32_t k = wolne_.back();
        wolne_.pop_back();
        return k;
    }
    kubelki_.emplace_back();
    return static_cast<int32_t>(kubelki_.size() - 1);
}

void TKubelkiUzupelnien::Powieksz()
{
    std::vector<TKomorka> stara = std::move(tablica_);
    std::size_t zywych = 0;
    for (const TKomorka& c : stara)
        if (c.kubelek >= 0 && !kubelki_[static_cast<std::size_t>(c.kubelek)].empty())
            ++zywych;
    // At most half full once the next key is in, so that a probe ends soon.
    bity_ = 3;
    while ((std::size_t{1} << bity_) < 2 * (zywych + 1))
        ++bity_;
    tablica_.assign(std::size_t{1} << bity_, TKomorka{});
    zajetych_ = 0;
    for (const TKomorka& c : stara) {
        if (c.kubelek < 0)
            continue;
        if (kubelki_[static_cast<std::size_t>(c.kubelek)].empty()) {
            wolne_.push_back(c.kubelek);
            continue;
        }
        tablica_[Komorka(c.klucz)] = c;
        ++zajetych_;
    }
}

void TKubelkiUzupelnien::Dodaj(const void* klucz, TUzupelnienieHPola* wuz)
{
    if (tablica_.empty() || 2 * (zajetych_ + 1) > tablica_.size()) {
        // Storage for everything this call may need, taken before anything
        // changes: a failure leaves the index as it was.
        wolne_.reserve(wolne_.size() + zajetych_ + 1);
        kubelki_.reserve(kubelki_.size() + 1);
        Powieksz();
    }
    TKomorka& c = tablica_[Komorka(klucz)];
    if (c.kubelek < 0) {
        c.klucz = klucz;
        c.kubelek = NowyKubelek();
        ++zajetych_;
    }
    // Appended complements come last; a complement handed over from another
    // field may have to go before some of the key's.
    auto& kubelek = kubelki_[static_cast<std::size_t>(c.kubelek)];
    auto it = kubelek.end();
    while (it != kubelek.begin() && (*std::prev(it))->porzadek_ > wuz->porzadek_)
        --it;
    kubelek.insert(it, wuz);
}

void TKubelkiUzupelnien::Usun(const void* klucz, const TUzupelnienieHPola* wuz)
{
    if (tablica_.empty())
        return;
    const TKomorka& c = tablica_[Komorka(klucz)];
    if (c.kubelek < 0)
        return;
    // The cell keeps its key, so that the probes of other keys still pass
    // it; an emptied bucket's storage is freed for reuse when the table
    // grows.
    auto& kubelek = kubelki_[static_cast<std::size_t>(c.kubelek)];
    const auto it = std::find(kubelek.begin(), kubelek.end(), wuz);
    if (it != kubelek.end())
        kubelek.erase(it);
}

const std::vector<TUzupelnienieHPola*>* TKubelkiUzupelnien::Kubelek(const void* klucz) const
{
    if (tablica_.empty())
        return nullptr;
    const TKomorka& c = tablica_[Komorka(klucz)];
    return c.kubelek < 0 ? nullptr : &kubelki_[static_cast<std::size_t>(c.kubelek)];
}

void TKubelkiUzupelnien::Wyczysc()
{
    for (TKomorka& c : tablica_) {
        if (c.kubelek >= 0) {
            kubelki_[static_cast<std::size_t>(c.kubelek)].clear();
            wolne_.push_back(c.kubelek);
        }
        c = TKomorka{};
    }
    zajetych_ = 0;
}

TListaUzupelnien::~TListaUzupelnien()
{
    clear();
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

void TListaUzupelnien::push_back(value_type wuz)
{
    // Room first: once filed, the complement must make it into the list.
    if (lista_.size() == lista_.capacity())
        lista_.reserve(std::max<std::size_t>(8, 2 * lista_.size()));
    wuz->porzadek_ = ++ostatni_;
    Zapisz(*wuz);
    lista_.push_back(std::move(wuz));
}

void TListaUzupelnien::pop_back()
{
    Wypisz(*lista_.back());
    lista_.pop_back();
}

void TListaUzupelnien::clear()
{
    while (!lista_.empty())
        pop_back();
}

void UstawPoleUzupelnienia(TUzupelnienieHPola& wuz, THPole* pole)
{
    TListaUzupelnien* lista = wuz.listaZasobu_;
    if (lista)
        lista->Wypisz(wuz);
    wuz.whPole = pole;
    if (lista)
        lista->Zapisz(wuz);
}
