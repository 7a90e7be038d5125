#include "schedule/tlistauzupelnien.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/zapaspamieci.h"
#include "schedule/thpole.h"
#include "schedule/thzasob.h"

namespace {

constexpr uint32_t kBrak = TWezelUzupelnienia::kBrak;

const void* KluczProcesu(const THPole* pole)
{
    return pole ? pole->wHProcesu : nullptr;
}

// The lists of complements filed before they named their resource: few
// (copies onto a namesake or a worker), so one table for all, shared by
// the threads of a search.
struct TListyKopii {
    std::mutex blokada;
    std::unordered_map<const TUzupelnienieHPola*, TListaUzupelnien*> listy;
};

TListyKopii& ListyKopii()
{
    // Never freed: a schedule freed at exit may still let go of a copy.
    static TListyKopii* const listy = new TListyKopii;
    return *listy;
}

void ZapamietajListe(const TUzupelnienieHPola& wuz, TListaUzupelnien* lista)
{
    TListyKopii& k = ListyKopii();
    const std::lock_guard<std::mutex> blokada(k.blokada);
    k.listy.insert_or_assign(&wuz, lista);
}

void ZapomnijListe(const TUzupelnienieHPola& wuz)
{
    TListyKopii& k = ListyKopii();
    const std::lock_guard<std::mutex> blokada(k.blokada);
    k.listy.erase(&wuz);
}

} // namespace

TListaUzupelnien* TListaUzupelnien::Trzymajaca(const TUzupelnienieHPola& wuz)
{
    if (wuz.wezel_ == kBrak)
        return nullptr;
    if ((wuz.wezel_ & kKopia) == 0)
        return &wuz.wHZasob->ListaUzupelnienHPol;
    TListyKopii& k = ListyKopii();
    const std::lock_guard<std::mutex> blokada(k.blokada);
    const auto it = k.listy.find(&wuz);
    return it == k.listy.end() ? nullptr : it->second;
}

void TListaUzupelnien::Odlacz(TUzupelnienieHPola& wuz)
{
    if (wuz.wezel_ != kBrak && (wuz.wezel_ & kKopia) != 0)
        ZapomnijListe(wuz);
    wuz.wezel_ = kBrak;
}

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

void TListaUzupelnien::WpiszWezel(const TUzupelnienieHPola& wuz, uint64_t porzadek, uint32_t nr)
{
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
}

void TListaUzupelnien::Zapisz(TUzupelnienieHPola& wuz, uint64_t porzadek)
{
    // One that names its resource is found through it; the list of any
    // other is remembered first, so that a failure leaves it unfiled.
    const bool kopia = wuz.wHZasob == nullptr;
    const bool bylaKopia = wuz.wezel_ != kBrak && (wuz.wezel_ & kKopia) != 0;
    if (kopia)
        ZapamietajListe(wuz, this);
    uint32_t nr = kBrak;
    try {
        nr = NowyWezel(wuz);
        WpiszWezel(wuz, porzadek, nr);
    } catch (...) {
        if (kopia || bylaKopia)
            ZapomnijListe(wuz);
        wuz.wezel_ = kBrak;
        throw;
    }
    if (!kopia && bylaKopia)
        ZapomnijListe(wuz);
    wuz.wezel_ = kopia ? nr | kKopia : nr;
}

void TListaUzupelnien::Wypisz(TUzupelnienieHPola& wuz)
{
    // With the indexes let go the complement has no node.
    if (!poPolu_.Zwolniona()) {
        const uint32_t nr = Wezel(wuz);
        poPolu_.Usun(nr, wezly_);
        poProcesie_.Usun(nr, wezly_);
        OddajWezel(nr);
    }
    Odlacz(wuz);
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
    for (const auto& wuz : lista_)
        Odlacz(*wuz);
    while (!lista_.empty())
        lista_.pop_back();
}

void UstawPoleUzupelnienia(TUzupelnienieHPola& wuz, THPole* pole)
{
    TListaUzupelnien* lista = TListaUzupelnien::Trzymajaca(wuz);
    if (!lista) {
        wuz.whPole = pole;
        return;
    }
    lista->OdtworzIndeksy();
    // Filed again at its place in the list's order.
    const uint64_t porzadek = lista->wezly_[TListaUzupelnien::Wezel(wuz)].porzadek;
    lista->Wypisz(wuz);
    wuz.whPole = pole;
    lista->Zapisz(wuz, porzadek);
    lista->Oznacz();
}
