// A forward candidate list kept, from one step of a walk to the next, in the
// order the algorithm's sort gives it (SortowanieBabelkoweHPol forward).
//
// Between two steps the walk takes the first field off and appends the
// fields it makes eligible; the rest stays in order unless a listed field's
// start changed or the schedule let go of one, which the journal of field
// changes tells. So each step puts only the appended fields in place, by
// binary search, and sorts the whole list again only after such a change.
// The fields of the ordered part are known, as a copy searched through
// while the part is short, else counted in a table of addresses. The copy
// is kept in the part's order, so the field taken off is its first, and a
// count of its fields by a hash of their addresses answers most fields that
// are not in it (the fields a step changes mostly are not) without the
// search.
// This gives the sort's very order as long as the algorithm's forward
// comparison orders fields by their start and by facts of the fields that
// a placement does not change (ties of the base rule keep their order, as
// the stable sort keeps them).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "generation/listykandydatow.h"
#include "platform/licznikadresow.h"
#include "schedule/dziennikzmianhpol.h"

class TAlgorytm;

class TPorzadekKandydatow {
public:
    explicit TPorzadekKandydatow(const TAlgorytm& algorytm);
    ~TPorzadekKandydatow();
    TPorzadekKandydatow(const TPorzadekKandydatow&) = delete;
    TPorzadekKandydatow& operator=(const TPorzadekKandydatow&) = delete;

    // The longest ordered part kept as a copy; one grown past it is counted
    // until it is half as long again.
    static constexpr std::size_t kDlugoscKopii = 32;

    // Puts the list in the order the sort gives it.
    void Uporzadkuj(TListaKandydatow& lista);
    // Takes the first field off the list (which must not be empty).
    THPole* ZdejmijPierwszy(TListaKandydatow& lista);

private:
    bool PrawyPierwszy(const THPole& lewy, const THPole& prawy) const;
    // Whether a field of the ordered part changed or was let go of.
    bool ZmienionaCzesc() const;
    bool WCzesci(const THPole* p) const;
    void OdNowa(TListaKandydatow& lista);
    // The ordered part counted afresh, or copied afresh.
    void Licz(const TListaKandydatow& lista);
    void Kopiuj(const TListaKandydatow& lista);
    // A field that joins the ordered part at position pozycja of it, and
    // one taken off it.
    void Dolicz(const THPole* nowy, std::size_t pozycja);
    void Odlicz(const THPole* pierwszy);
    // Where the copy's fields that share p's hash are counted.
    static std::size_t Podobne(const THPole* p);
    // Takes note of the list, all in order now; a part grown long is
    // counted from then on, one grown short again copied.
    void Zapamietaj(const TListaKandydatow& lista);

    const TAlgorytm& algorytm_;
    TDziennikZmianHPol dziennik_;
    // The list's first `uporzadkowanych_` fields are in order (while
    // `znany_`). While `liczone_` each of them is counted in `wCzesci_`, as
    // often as it is listed; else they are `kopia_` from `zdjetych_` on,
    // mostly in their order (the fields before it were taken off since),
    // each counted in `podobne_` under the hash of its address.
    TLicznikAdresow wCzesci_;
    std::vector<const THPole*> kopia_;
    std::size_t zdjetych_ = 0;
    std::array<uint32_t, 256> podobne_{};
    bool liczone_ = false;
    std::size_t uporzadkowanych_ = 0;
    bool znany_ = false;
};
