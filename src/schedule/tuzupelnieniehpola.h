// A complement: one resource taken by one field, with the time slots it is
// taken for. The resource owns the complement (THZasob.ListaUzupelnienHPol);
// fields list it by reference.
#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "model/tblokterminow.h"
#include "model/ttermin.h"
#include "platform/fielddescriptor.h"
#include "platform/pulablokow.h"

class THPole;
class THZasob;
class THGrupaKompetencji;
class TListaUzupelnien;

// What TUzupelnienieHPola::Opis reads besides the slots, taken at one
// moment; an empty Id stands for a missing link.
struct TFaktyOpisuUzupelnienia {
    int32_t idw = 0;
    bool maOperacje = false;
    int32_t NrOperacji = 0;
    bool maProces = false;
    QString proces;
    bool maGrupe = false;
    QString grupa;
};

// The slots of a complement, for reading: each is changed through the
// complement, which tells its resource (see TListaUzupelnien::Stempel).
// They are held by value, one block for them all: a slot's address holds
// until the list grows or a slot before it goes, and code that keeps one
// across such a change (a Gantt mark) follows the move.
class TTerminyUzupelnienia {
public:
    using Wektor = TBlokTerminow;

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = const TTermin*;
        using difference_type = std::ptrdiff_t;
        using reference = const TTermin*;
        using pointer = void;

        const_iterator() = default;
        explicit const_iterator(const TTermin* p)
            : p_(p)
        {
        }
        const TTermin* operator*() const { return p_; }
        const TTermin* operator[](difference_type n) const { return p_ + n; }
        const_iterator& operator++()
        {
            ++p_;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(p_++); }
        const_iterator& operator--()
        {
            --p_;
            return *this;
        }
        const_iterator operator--(int) { return const_iterator(p_--); }
        const_iterator& operator+=(difference_type n)
        {
            p_ += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n)
        {
            p_ -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
        friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
        friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.p_ - b.p_; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) = default;
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) = default;

    private:
        const TTermin* p_ = nullptr;
    };
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    const_iterator begin() const { return const_iterator(terminy_.data()); }
    const_iterator end() const { return const_iterator(terminy_.data() + terminy_.size()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    std::size_t size() const { return terminy_.size(); }
    bool empty() const { return terminy_.empty(); }
    const TTermin* front() const { return &terminy_.front(); }
    const TTermin* back() const { return &terminy_.back(); }
    const TTermin* operator[](std::size_t i) const { return &terminy_[i]; }
    // The heap block the slots are held in (nullptr when it has no room)
    // and the slots it has room for.
    const void* Blok() const { return terminy_.Blok(); }
    std::size_t capacity() const { return terminy_.capacity(); }

private:
    friend class TUzupelnienieHPola;
    Wektor terminy_;
};

class TUzupelnienieHPola : public TBazowa {
public:
    // Made and freed by the thousand in a search: their memory is reused.
    static void* operator new(std::size_t n) { return TPulaBlokow<TUzupelnienieHPola>::Wez(n); }
    static void operator delete(void* p, std::size_t n) noexcept { TPulaBlokow<TUzupelnienieHPola>::Oddaj(p, n); }

    // Owned, in the order they were added.
    TTerminyUzupelnienia ListaZajmowanychTerminow;
    THPole* whPole = nullptr;
    THZasob* wHZasob = nullptr;
    // The group through which a worker is taken; nullptr for a workstation.
    THGrupaKompetencji* whGrupyKompetencji = nullptr;
    int32_t IdGrupyZasobowWirtaLon = 0;

    // Takes the next run-wide complement number as idw. The caller sets
    // wHZasob before it lists the complement on the resource (the list
    // finds the resource's through it; see TListaUzupelnien::Trzymajaca),
    // then lists it on the field.
    TUzupelnienieHPola(THPole* whpo, THGrupaKompetencji* whgk);
    // Takes itself out of its field's complement list, so a field never
    // lists a freed complement.
    ~TUzupelnienieHPola() override;

    // A new slot tr-tz of unknown kind at the end, there till the next change.
    const TTermin* DodajTermin(int32_t tr, int32_t tz);
    // A copy of wzor at the end, the same.
    const TTermin* DodajKopieTerminu(const TTermin& wzor);
    // Removes and frees the slot at the position (nothing outside the list).
    bool UsunTermin(int32_t indeks);
    void UsunTerminy();
    // Removes the slots usun holds for; the rest keep their order.
    void UsunTerminyGdy(const std::function<bool(const TTermin&)>& usun);
    // Room for n slots in all.
    void RezerwujTerminy(std::size_t n) { ListaZajmowanychTerminow.terminy_.reserve(n); }
    // Gives back the room of slots not held; no slot changes.
    void ZwolnijZapasTerminow();
    // f(TTermin&) on the slot at the position (which must be in the list).
    template <class F>
    void ZmienTermin(std::size_t indeks, F&& f);
    // f(TTerminyUzupelnienia::Wektor&) on the slots: to reorder, join or
    // cut them. The slots may move: a Gantt mark of one is the caller's to
    // follow.
    template <class F>
    void ZmienTerminy(F&& f);
    int32_t TjSum() const;
    double TjRSum() const;
    // The competence the complement stands for: the field's operation's main
    // competence on a workstation, the group's competence for a worker.
    QString IdentyfikatorKompetencji() const;
    // " <wuz.idw:n>,O<op>, <process>, wgk: <group>, terminy: <slots|brak>".
    QString Opis() const;
    TFaktyOpisuUzupelnienia FaktyOpisu() const;
    // Opis from its facts and the slots' OpisFull joined (empty: none).
    static QString Opis(const TFaktyOpisuUzupelnienia& f, const QString& terminy);

    static const TFieldTable<TUzupelnienieHPola>& Pola();

private:
    friend class TListaUzupelnien;
    friend void UstawPoleUzupelnienia(TUzupelnienieHPola& wuz, THPole* pole);

    // Tells the resource's list that a slot changed.
    void Oznacz();
    // The Gantt marks of the field's schedule follow the slots from the
    // block at stare: slot i to slot gdzie(i) of the list, a negative one
    // is gone and its mark with it.
    template <class Gdzie>
    void PrzepnijZnaczniki(const TTermin* stare, std::size_t ile, Gdzie gdzie);

    // Its node in the indexes of the list that holds it (see
    // TListaUzupelnien), next to the group number so that it takes no room
    // of its own; TListaUzupelnien::kKopia marks a complement filed before
    // it named its resource, whose list is then looked up by the list.
    // kBrak while no list holds it.
    uint32_t wezel_ = UINT32_MAX;
};

template <class F>
void TUzupelnienieHPola::ZmienTermin(std::size_t indeks, F&& f)
{
    // Marked before and after: a change that throws halfway is still seen.
    Oznacz();
    f(ListaZajmowanychTerminow.terminy_[indeks]);
    Oznacz();
}

template <class F>
void TUzupelnienieHPola::ZmienTerminy(F&& f)
{
    Oznacz();
    f(ListaZajmowanychTerminow.terminy_);
    Oznacz();
}
