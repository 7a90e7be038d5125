// An occupancy list: the busy intervals of a resource in time order. It
// owns its intervals.
//
// The intervals are kept in short blocks in time order, so that cutting
// an interval in two shifts at most one block, whatever the length of the
// list: a booking costs the binary searches that find its cuts and the
// intervals it counts. The blocks keep the starts of their intervals
// beside them, so that a search by time reads no interval but the one it
// finds. Reading by position finds the block by binary search over the
// blocks' first positions, brought up to date once after the list has
// changed.
//
// Lists are emptied and refilled before every placement, so an emptied
// list keeps its intervals and blocks aside and hands them out again to
// whatever is written into it next: once a list has held its largest
// content, filling, cutting and copying take no memory from the heap. The
// intervals set aside stay alive until the list goes; a slot that still
// names one of them (TTermin.HPoleB_ZListyZaj) never names freed memory.
//
// A list rebuilt from a resource remembers what it was built from (the
// resource's change stamp and one more number the builder chooses); every
// change through the list's own methods, and every hand-out of an interval
// that may be changed, forgets it. A builder that finds its source
// unchanged can then leave the list as it is.
//
// The content itself has a stamp too (Wersja): taken when first asked for
// after a change, unique in the run and carried along when the list is
// moved, so a copy that remembers it knows whether it still equals the
// list.
//
// Each block also keeps, once asked, the fewest and the most units its
// intervals have taken and the longest of them, so that a search for the
// next interval with room for a field, or for the next one without,
// passes over whole blocks where none is. A block also keeps, with these,
// a table of what each interval holds (its span, units and capacity),
// which walks and searches read in a row instead of the intervals
// themselves. A booking or a cut keeps the table of the blocks it changes
// in step and sums the figures from it; any other change of a block
// drops its figures, and every hand-out of an interval that may be
// changed drops them all.
#pragma once
#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "schedule/thpole_b.h"

struct TSprawdzanie;

// With the check on, a booking whose cut at b and walk start from the place
// of a also finds those places by search, and the two are compared.
TSprawdzanie& SprawdzanieCiecOdMiejsca();

class TListaZajetosci {
public:
    using Wpis = std::unique_ptr<THPole_B>;

    // What the searches and walks read of an interval, kept in a table
    // beside its block.
    struct TMiara {
        int32_t tRozp = 0;
        int32_t tZak = 0;
        int32_t LiczbaZajPrzezOp = 0;
        int32_t LiczbaZajPrzezKal = 0;
        // Read only where a search reports the interval it stopped at.
        int32_t PojemnoscCalkowita = 0;
        bool OdKalendarza = false;
        int64_t Zajete() const { return int64_t{LiczbaZajPrzezOp} + LiczbaZajPrzezKal; }
        int64_t Dlugosc() const { return int64_t{tZak} - tRozp; }
        static TMiara Z(const THPole_B& e)
        {
            return {e.tRozp, e.tZak, e.LiczbaZajPrzezOp, e.LiczbaZajPrzezKal, e.PojemnoscCalkowita, e.OdKalendarza};
        }
    };

    // By position: random access, each step finding its block anew.
    template <bool Staly>
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Wpis;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Staly, const Wpis&, Wpis&>;
        using pointer = std::conditional_t<Staly, const Wpis*, Wpis*>;
        using Lista = std::conditional_t<Staly, const TListaZajetosci, TListaZajetosci>;

        Iterator() = default;
        Iterator(Lista* lista, std::size_t i)
            : lista_(lista)
            , i_(i)
        {
        }
        operator Iterator<true>() const { return {lista_, i_}; }

        reference operator*() const { return (*lista_)[i_]; }
        pointer operator->() const { return &(*lista_)[i_]; }
        reference operator[](difference_type n) const { return (*lista_)[Przesun(n)]; }
        Iterator& operator++() { return *this += 1; }
        Iterator operator++(int) { return std::exchange(*this, *this + 1); }
        Iterator& operator--() { return *this -= 1; }
        Iterator operator--(int) { return std::exchange(*this, *this - 1); }
        Iterator& operator+=(difference_type n)
        {
            i_ = Przesun(n);
            return *this;
        }
        Iterator& operator-=(difference_type n) { return *this += -n; }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b)
        {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.i_ == b.i_; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.i_ <=> b.i_; }

    private:
        std::size_t Przesun(difference_type n) const
        {
            return static_cast<std::size_t>(static_cast<difference_type>(i_) + n);
        }

        Lista* lista_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    // Reads a list forward from a position, each step without a search,
    // and jumps over blocks as the searches below do: for walks that read
    // interval after interval. Valid while the list does not change.
    class Kursor {
    public:
        // At position i (at the end when i >= size()).
        Kursor(const TListaZajetosci& lista, std::size_t i);
        bool Koniec() const { return i_ >= lista_->rozmiar_; }
        std::size_t Pozycja() const { return i_; }
        // The interval here; not at the end.
        THPole_B& operator*() const { return *lista_->bloki_[blok_].w[w_]; }
        // What the interval here holds, read from its block's table rather
        // than from the interval; not at the end.
        const TMiara& Miara() const { return lista_->Podsumowany(blok_).miary[w_]; }
        void Dalej()
        {
            ++i_;
            if (++w_ == lista_->bloki_[blok_].w.size()) {
                ++blok_;
                w_ = 0;
            }
        }
        // On, by `kroki` intervals at most, to the first interval from here
        // on that ends after chwila; false when it lies further on (the
        // cursor then stands `kroki` intervals on).
        bool DoKonczacegoSiePo(int32_t chwila, int kroki);
        // On to the first interval from here on that NastepnyZMiejscem
        // would find (the end when none).
        void DoZMiejscem(int64_t najwiecejZajetych, int64_t najkrotszy);
        // On to the first interval from here on that NastepnyZajety would
        // find.
        void DoZajetego(int64_t ponadZajetych);
        // On to the first interval ending after y with more than
        // ponadZajetych units taken that does not hold y: y goes on to the
        // end of each such interval holding it, but not past granica
        // (zaGranica is then set, the cursor standing at that interval).
        void PrzezZajete(int32_t& y, int64_t ponadZajetych, int64_t granica, bool& zaGranica);

    private:
        friend class TListaZajetosci;
        Kursor(const TListaZajetosci& lista, std::size_t blok, std::size_t w, std::size_t i)
            : lista_(&lista)
            , blok_(blok)
            , w_(w)
            , i_(i)
        {
        }
        template <class BlokMoze, class Pasuje>
        void Do(BlokMoze&& blokMoze, Pasuje&& pasuje);

        const TListaZajetosci* lista_;
        std::size_t blok_ = 0;
        std::size_t w_ = 0;
        std::size_t i_ = 0;
    };

    // What a list was built from: nothing when both are 0.
    struct TZrodlo {
        uint64_t stempel = 0;
        uint64_t dodatek = 0;
        friend bool operator==(const TZrodlo&, const TZrodlo&) = default;
    };

    TListaZajetosci() = default;
    TListaZajetosci(TListaZajetosci&& inna) noexcept;
    TListaZajetosci& operator=(TListaZajetosci&& inna) noexcept;
    // Leaves its storage to the next new list of this thread.
    ~TListaZajetosci();

    // True when the list was built from zrodlo (whose stamp is not 0) and
    // has not changed since.
    bool ZbudowanaZ(const TZrodlo& zrodlo) const { return zrodlo.stempel != 0 && zrodlo_ == zrodlo; }
    // The list now holds what zrodlo gives.
    void UstawZrodlo(const TZrodlo& zrodlo) { zrodlo_ = zrodlo; }
    // The stamp of the content: the same until the list changes, never 0.
    uint64_t Wersja() const;

    // What changed since the content had the stamp `baza`: nothing but the
    // intervals holding a moment of [od, do_] (a booking or a cut there; none
    // when od > do_), or anything (calosc: the list was filled, emptied or
    // an interval was handed out).
    struct TZmiany {
        uint64_t baza = 0;
        int32_t od = 0;
        int32_t do_ = -1;
        bool calosc = true;
    };
    const TZmiany& Zmiany() const { return zmiany_; }
    // The changes are followed from the present content on.
    void SledzZmianyOdTeraz() const
    {
        zmiany_ = {Wersja(), std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), false};
    }
    // The intervals at positions [i, j) give way to copies of those of
    // zrodlo at [zi, zj), in order.
    void ZastapWpisy(std::size_t i, std::size_t j, const TListaZajetosci& zrodlo, std::size_t zi, std::size_t zj);

    iterator begin()
    {
        Zmieniana();
        return {this, 0};
    }
    iterator end()
    {
        Zmieniana();
        return {this, rozmiar_};
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, rozmiar_}; }
    std::size_t size() const { return rozmiar_; }
    bool empty() const { return rozmiar_ == 0; }
    Wpis& front()
    {
        Zmieniana();
        return bloki_.front().w.front();
    }
    const Wpis& front() const { return bloki_.front().w.front(); }
    Wpis& back()
    {
        Zmieniana();
        return bloki_.back().w.back();
    }
    const Wpis& back() const { return bloki_.back().w.back(); }
    Wpis& operator[](std::size_t i);
    const Wpis& operator[](std::size_t i) const;

    void push_back(Wpis wpis);
    // Frees the last interval.
    void pop_back();
    // Empties the list, setting its intervals aside for reuse.
    void clear() { Przygotuj(0); }
    // Empties the list and makes sure that `ile` intervals can then be
    // appended without taking memory, so that filling it cannot fail
    // halfway. When memory runs out here, the list is left as it was.
    void Przygotuj(std::size_t ile);

    // Appends an interval with these values, reusing one set aside. Nothing
    // is handed out, so the blocks' figures stay right.
    void Dopisz(int32_t tRozp, int32_t tZak, int32_t PojemnoscCalkowita, int32_t LiczbaZajPrzezOp,
                int32_t LiczbaZajPrzezKal, bool OdKalendarza, bool ResumPossible);
    // Appends a copy of wzor (never wzor itself), reusing one set aside.
    void DopiszKopie(const THPole_B& wzor);

    // The position of the interval that holds chwila: the last one that
    // starts at or before it (0 when none does, and for an empty list).
    // Binary search: the list must be in time order.
    std::size_t IndeksChwili(int32_t chwila) const;

    // At the position IndeksChwili gives.
    Kursor KursorChwili(int32_t chwila) const;
    // At the first interval that ends after chwila (the end when none
    // does), the ends being in time order.
    Kursor KonczacySiePo(int32_t chwila) const;

    // The first position from i on whose interval has at most
    // najwiecejZajetych units taken (by operations and the calendar
    // together) and lasts at least najkrotszy; size() when none has.
    std::size_t NastepnyZMiejscem(std::size_t i, int64_t najwiecejZajetych, int64_t najkrotszy) const;
    // The first position from i on whose interval has more than
    // ponadZajetych units taken; size() when none has.
    std::size_t NastepnyZajety(std::size_t i, int64_t ponadZajetych) const;

    // Cuts the interval that holds chwila strictly inside in two: it keeps
    // the part before chwila, a copy of it takes the rest.
    void Przetnij(int32_t chwila);
    // f(THPole_B&) for every interval lying wholly inside [a, b), in time
    // order (they follow one another in a list without gaps).
    template <class F>
    void DlaWpisowWPrzedziale(int32_t a, int32_t b, F&& f);
    // Przetnij(a), Przetnij(b), then, when a < b, DlaWpisowWPrzedziale(a,
    // b, f): a booking of [a, b). The cut at b and the walk start from
    // where the cut at a left the list instead of searching it twice more.
    template <class F>
    void PrzetnijIDlaWpisow(int32_t a, int32_t b, F&& f);

private:
    // The place of an interval: its block and its position in the block.
    struct TMiejsce {
        std::size_t blok = 0;
        std::size_t w = 0;
    };
    // The intervals of a block and their starts, in step, and the block's
    // figures for NastepnyZMiejscem, right while `epoka` is the list's.
    struct TBlok {
        std::vector<int32_t> t;
        std::vector<Wpis> w;
        // Each interval's figures, taken with the block's: a walk steps
        // through these in a row rather than reading every interval, which
        // lies elsewhere in memory.
        mutable std::vector<TMiara> miary;
        mutable uint64_t epoka = 0;
        // The figures below are those of the table; an edit that keeps the
        // table in step leaves them to the walk that next reads them, so a
        // block edited again and again is summed once.
        mutable bool zsumowany = false;
        mutable int64_t najmniejZajetych = 0;
        mutable int64_t najwiecejZajetych = 0;
        mutable int64_t najdluzszy = 0;
    };

    // The storage a dropped list leaves behind: its tables and blocks, empty,
    // and spare intervals for it to fill.
    struct TPamiec;
    // A list without storage takes what a dropped one left, if any.
    void WezPamiec();
    // The storage goes to the store for the next new list.
    void OddajPamiec() noexcept;

    // The content changed as a whole.
    void ZmienionaTresc()
    {
        zrodlo_ = {};
        wersja_ = 0;
        zmiany_.calosc = true;
    }
    // ... and any interval may have: every block's figures are stale.
    void Zmieniana()
    {
        ZmienionaTresc();
        ++epoka_;
    }
    // The block's figures, brought up to date.
    const TBlok& Podsumowany(std::size_t blok) const
    {
        const TBlok& b = bloki_[blok];
        if (b.epoka != epoka_)
            return Podsumuj(blok);
        if (!b.zsumowany)
            ZsumujTabele(b);
        return b;
    }
    const TBlok& Podsumuj(std::size_t blok) const;
    // Marks b stale for an edit, so that a failure halfway leaves nothing
    // wrong behind. True when its figures were right: the edit then keeps
    // its table in step and, when through, sums the figures from it.
    bool DoEdycji(const TBlok& b) const
    {
        const bool podsumowany = b.epoka == epoka_;
        b.epoka = 0;
        return podsumowany;
    }
    // The figures of block b, right until now, take in interval e, which
    // goes at the block's end.
    static void Wlicz(const TBlok& b, const THPole_B& e);
    // The block's least, most and longest take in m.
    static void Uwzglednij(const TBlok& b, const TMiara& m);
    // The block's figures from its table, which is right: an edit that
    // keeps the table in step spares the read of every interval.
    void ZsumujTabele(const TBlok& b) const;
    // The edit kept b's table in step: the table is right, and the figures
    // are summed from it when a walk reads them.
    void TabelaAktualna(const TBlok& b) const
    {
        b.epoka = epoka_;
        b.zsumowany = false;
    }
    // A change of the intervals holding a moment of [od, do_] only.
    void ZmienianaW(int32_t od, int32_t do_)
    {
        zrodlo_ = {};
        wersja_ = 0;
        zmiany_.od = std::min(zmiany_.od, od);
        zmiany_.do_ = std::max(zmiany_.do_, do_);
    }
    // Frees the interval at m into the reserve.
    void Usun(TMiejsce m);
    Wpis Wez();
    // An interval made here goes to the end. No one outside holds it, so
    // the figures of the other blocks stand and the last block's take it in.
    void DopiszNowy(Wpis wpis);
    // A block set aside, or a new one.
    TBlok WezBlok();
    static TBlok NowyBlok();
    // The place of the interval holding chwila, found by time (the list
    // must not be empty).
    TMiejsce MiejsceChwili(int32_t chwila);
    // What the interval at m holds: from its block's table when that is
    // right, which spares the read of the interval, lying elsewhere.
    TMiara MiaraW(TMiejsce m) const;
    // The place before m, which is not the list's first.
    TMiejsce Poprzednie(TMiejsce m) const;
    // The search by time over the starts kept beside the intervals; nothing
    // when the interval found does not start where they say (its start was
    // changed from outside).
    std::optional<TMiejsce> SzukajChwili(int32_t chwila) const;
    // Whether the interval at m, found by its kept start, is the one that
    // holds chwila, as SzukajChwili requires.
    bool Trafiona(TMiejsce m, int32_t chwila) const;
    // As SzukajChwili, for a chwila at or after the start kept at m: the
    // starts that follow m are stepped through, a few at most (nothing
    // when it lies further on, or fails SzukajChwili's checks).
    std::optional<TMiejsce> SzukajChwiliOd(TMiejsce m, int32_t chwila) const;
    // With the check on, m must be what SzukajChwili(chwila) finds.
    void SprawdzMiejsce(TMiejsce m, int32_t chwila) const;
    // Cuts the interval at m, which holds chwila, as Przetnij does; true
    // when it was cut.
    bool PrzetnijW(TMiejsce m, int32_t chwila);
    // DlaWpisowWPrzedziale from m, the place of the interval holding a.
    template <class F>
    void DlaWpisowOd(TMiejsce m, int32_t a, int32_t b, F&& f);
    // The kept starts again from the intervals.
    void OdczytajPoczatki();
    TMiejsce MiejscePozycji(std::size_t i) const;
    // The blocks' first positions brought up to date.
    void OdswiezPoczatki() const
    {
        if (aktualnePoczatki_ < bloki_.size())
            PrzeliczPoczatki();
    }
    void PrzeliczPoczatki() const;
    Kursor KursorW(TMiejsce m) const;
    // Blocks from `blok` on have moved: their first positions are redone
    // when next needed.
    void Zmieniono(std::size_t blok);
    void Wstaw(TMiejsce m, Wpis wpis);

    std::vector<TBlok> bloki_;
    // The start of each block's first interval.
    std::vector<int32_t> pierwsze_;
    std::vector<TBlok> wolneBloki_;
    std::vector<Wpis> zapas_;
    std::size_t rozmiar_ = 0;
    // The first position of each block, right for the blocks before
    // aktualnePoczatki_.
    mutable std::vector<std::size_t> poczatki_;
    mutable std::size_t aktualnePoczatki_ = 0;
    // The block the last read by position found: a walk by position stays
    // in it or steps to the next without a search.
    mutable std::size_t ostatniBlok_ = 0;
    TZrodlo zrodlo_;
    // 0 until a stamp is asked for after a change.
    mutable uint64_t wersja_ = 0;
    mutable TZmiany zmiany_;
    // The blocks' figures taken before a change of the whole list are stale.
    uint64_t epoka_ = 1;
};

template <class F>
void TListaZajetosci::DlaWpisowWPrzedziale(int32_t a, int32_t b, F&& f)
{
    ZmienianaW(a, b);
    if (empty())
        return;
    DlaWpisowOd(MiejsceChwili(a), a, b, f);
}

template <class F>
void TListaZajetosci::PrzetnijIDlaWpisow(int32_t a, int32_t b, F&& f)
{
    ZmienianaW(std::min(a, b), std::max(a, b));
    const std::optional<TMiejsce> ma = a < b && !empty() ? SzukajChwili(a) : std::nullopt;
    if (!ma) {
        Przetnij(a);
        Przetnij(b);
        if (a < b)
            DlaWpisowWPrzedziale(a, b, f);
        return;
    }
    // The interval holding a starts at a once it was cut there. A block
    // cut in two moves the places: the rest goes the long way.
    const std::size_t blokow = bloki_.size();
    const TMiejsce m = PrzetnijW(*ma, a) ? TMiejsce{ma->blok, ma->w + 1} : *ma;
    const std::optional<TMiejsce> mb = bloki_.size() == blokow ? SzukajChwiliOd(m, b) : std::nullopt;
    if (!mb) {
        Przetnij(b);
        DlaWpisowWPrzedziale(a, b, f);
        return;
    }
    SprawdzMiejsce(*mb, b);
    PrzetnijW(*mb, b);
    if (bloki_.size() != blokow) {
        DlaWpisowWPrzedziale(a, b, f);
        return;
    }
    SprawdzMiejsce(m, a);
    DlaWpisowOd(m, a, b, f);
}

template <class F>
void TListaZajetosci::DlaWpisowOd(TMiejsce m, int32_t a, int32_t b, F&& f)
{
    if (bloki_[m.blok].t[m.w] < a)
        ++m.w;
    for (; m.blok < bloki_.size(); ++m.blok, m.w = 0) {
        TBlok& blok = bloki_[m.blok];
        const bool podsumowany = DoEdycji(blok);
        bool dalej = true;
        for (; m.w < blok.w.size(); ++m.w) {
            THPole_B& wpis = *blok.w[m.w];
            if (wpis.tZak > b) {
                dalej = false;
                break;
            }
            f(wpis);
            if (podsumowany)
                blok.miary[m.w] = TMiara::Z(wpis);
        }
        if (podsumowany)
            TabelaAktualna(blok);
        if (!dalej)
            return;
    }
}
