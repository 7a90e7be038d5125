// The complements a scheduled resource holds, with two indexes kept in step
// with the list: by field, and by the process of the field. A walk over the
// resource's fields that asks for each field's complements, or a sum over
// the complements of one process, then costs what it finds instead of the
// whole list.
//
// Every change of the list goes through this class, so the indexes never
// lag behind it, and so does every change of a listed complement's slots:
// the list's change stamp follows both. A complement is filed under the field it names (and that
// field's process) when it enters the list; a field handed over to another
// field goes through UstawPoleUzupelnienia so that it is filed anew. Each
// index lists a key's complements in the order of the list.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "schedule/stempelzmian.h"
#include "schedule/tkubelkiuzupelnien.h"
#include "schedule/tuzupelnieniehpola.h"

class THPole;
class THProces;

class TListaUzupelnien {
public:
    using value_type = std::unique_ptr<TUzupelnienieHPola>;
    using const_iterator = std::vector<value_type>::const_iterator;

    TListaUzupelnien() = default;
    // The complements name the list that holds them.
    TListaUzupelnien(const TListaUzupelnien&) = delete;
    TListaUzupelnien& operator=(const TListaUzupelnien&) = delete;
    ~TListaUzupelnien();

    const_iterator begin() const { return lista_.begin(); }
    const_iterator end() const { return lista_.end(); }
    std::size_t size() const { return lista_.size(); }
    bool empty() const { return lista_.empty(); }
    const value_type& operator[](std::size_t i) const { return lista_[i]; }
    const value_type& front() const { return lista_.front(); }
    const value_type& back() const { return lista_.back(); }

    void push_back(value_type wuz);
    // Room for n complements in all, each of its own field and process, so
    // that adding them takes no memory.
    void Rezerwuj(std::size_t n);
    // Frees the last complement.
    void pop_back();
    // Frees every complement, from the last.
    void clear();
    // Frees every complement for which pred holds; the others keep their
    // order. Returns how many went.
    template <class P>
    std::size_t erase_if(P pred);
    // Lets f reorder the list (a std::vector of the complements); it must
    // neither add nor drop one. The indexes are then built anew.
    template <class F>
    void Przestaw(F&& f);

    // f(const TUzupelnienieHPola&) for every complement of the list whose
    // field is pole, in list order.
    template <class F>
    void DlaPola(const THPole* pole, F&& f) const;
    // f(const TUzupelnienieHPola&) for every complement of the list whose
    // field belonged to proces when it was filed (nullptr: fields of no
    // process), in list order. The caller checks what it needs of each.
    template <class F>
    void DlaProcesu(const THProces* proces, F&& f) const;

    // The stamp of the last change of the list or of a listed complement's
    // slots; 0 before the first.
    uint64_t Stempel() const { return stempel_; }

    // Lets the indexes go (they take more memory than the list itself) and
    // the room beyond the complements listed: for a list that is kept but
    // seldom read, as in a schedule of a search's ranked list. The next
    // look-up or change files every complement again, as it was filed;
    // the list and its change stamp stay as they are.
    void ZwolnijIndeksy();

    // The list that holds wuz; nullptr when none does. A complement names
    // no list of its own: one that names its resource is in that
    // resource's list, and the list looks up the one of a complement that
    // was filed before it named its resource (a copy may name none).
    static TListaUzupelnien* Trzymajaca(const TUzupelnienieHPola& wuz);

    // Set in a complement's node number when its list is looked up.
    static constexpr uint32_t kKopia = 0x80000000u;

private:
    friend class TUzupelnienieHPola;
    friend void UstawPoleUzupelnienia(TUzupelnienieHPola& wuz, THPole* pole);

    struct TPamiec;

    void Oznacz() { stempel_ = NowyStempelZmian(); }
    // A list that never held a complement takes the storage a dropped one
    // left.
    void WezPamiec();

    // Files every complement again when ZwolnijIndeksy let the indexes go:
    // a look-up may ask, and filing changes no complement's data.
    void OdtworzIndeksy() const
    {
        if (poPolu_.Zwolniona() && !lista_.empty())
            const_cast<TListaUzupelnien*>(this)->Odtworz();
    }
    void Odtworz();
    void Zapisz(TUzupelnienieHPola& wuz, uint64_t porzadek);
    // Files node nr of wuz in both indexes; gives the node back if it fails.
    void WpiszWezel(const TUzupelnienieHPola& wuz, uint64_t porzadek, uint32_t nr);
    void Wypisz(TUzupelnienieHPola& wuz);
    // The node of a listed complement.
    static uint32_t Wezel(const TUzupelnienieHPola& wuz) { return wuz.wezel_ & ~kKopia; }
    // Marks wuz as no list's, and forgets the list looked up for it.
    static void Odlacz(TUzupelnienieHPola& wuz);
    // A node for wuz, taken from the free ones or added.
    uint32_t NowyWezel(TUzupelnienieHPola& wuz);
    void OddajWezel(uint32_t nr);
    void ZapiszWszystkie();
    // Unfiles and frees every complement, from the last, with the indexes
    // left empty.
    void Zwolnij();

    std::vector<value_type> lista_;
    // The order number of the last complement appended.
    uint64_t ostatni_ = 0;
    // The complements' nodes, with the free ones chained through
    // nastepny[kPole] from wolny_.
    TKubelkiUzupelnien::TWezly wezly_;
    uint32_t wolny_ = TWezelUzupelnienia::kBrak;
    TKubelkiUzupelnien poPolu_{TWezelUzupelnienia::kPole};
    TKubelkiUzupelnien poProcesie_{TWezelUzupelnienia::kProces};
    uint64_t stempel_ = 0;
};

// Hands wuz to another field, filing it anew in the list that holds it.
void UstawPoleUzupelnienia(TUzupelnienieHPola& wuz, THPole* pole);

template <class P>
std::size_t TListaUzupelnien::erase_if(P pred)
{
    std::size_t usunietych = 0;
    std::size_t j = 0;
    for (std::size_t i = 0; i < lista_.size(); ++i) {
        if (pred(lista_[i])) {
            Wypisz(*lista_[i]);
            lista_[i].reset();
            ++usunietych;
            continue;
        }
        if (i != j)
            lista_[j] = std::move(lista_[i]);
        ++j;
    }
    lista_.resize(j);
    if (usunietych != 0)
        Oznacz();
    return usunietych;
}

template <class F>
void TListaUzupelnien::Przestaw(F&& f)
{
    f(lista_);
    ZapiszWszystkie();
    Oznacz();
}

template <class F>
void TListaUzupelnien::DlaPola(const THPole* pole, F&& f) const
{
    OdtworzIndeksy();
    for (uint32_t nr = poPolu_.Pierwszy(pole); nr != TWezelUzupelnienia::kBrak; nr = poPolu_.Nastepny(wezly_[nr])) {
        const TUzupelnienieHPola* wuz = wezly_[nr].wuz;
        if (wuz->whPole == pole)
            f(*wuz);
    }
}

template <class F>
void TListaUzupelnien::DlaProcesu(const THProces* proces, F&& f) const
{
    OdtworzIndeksy();
    for (uint32_t nr = poProcesie_.Pierwszy(proces); nr != TWezelUzupelnienia::kBrak;
         nr = poProcesie_.Nastepny(wezly_[nr]))
        f(*wezly_[nr].wuz);
}
