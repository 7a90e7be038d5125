// A forward candidate list kept, from one step of a walk to the next, in the
// order the algorithm's sort gives it (SortowanieBabelkoweHPol forward).
//
// Between two steps the walk takes the first field off and appends the
// fields it makes eligible; the rest stays in order unless a listed field's
// start changed or the schedule let go of one, which the journal of field
// changes tells. So each step puts only the appended fields in place, by
// binary search, and sorts the whole list again only after such a change.
// This gives the sort's very order as long as the algorithm's forward
// comparison orders fields by their start and by facts of the fields that
// a placement does not change (ties of the base rule keep their order, as
// the stable sort keeps them).
#pragma once
#include <cstddef>
#include <cstdint>

#include "generation/listykandydatow.h"
#include "platform/licznikadresow.h"
#include "schedule/dziennikzmianhpol.h"

class TAlgorytm;

class TPorzadekKandydatow {
public:
    explicit TPorzadekKandydatow(const TAlgorytm& algorytm);

    // Puts the list in the order the sort gives it.
    void Uporzadkuj(TListaKandydatow& lista);
    // Takes the first field off the list (which must not be empty).
    THPole* ZdejmijPierwszy(TListaKandydatow& lista);

private:
    bool PrawyPierwszy(const THPole& lewy, const THPole& prawy) const;
    // Whether a field of the ordered part changed or was let go of.
    bool ZmienionaCzesc() const;
    void OdNowa(TListaKandydatow& lista);

    const TAlgorytm& algorytm_;
    TDziennikZmianHPol dziennik_;
    // The list's first `uporzadkowanych_` fields are in order (while
    // `znany_`), and each of them is counted here, as often as it is listed.
    TLicznikAdresow wCzesci_;
    std::size_t uporzadkowanych_ = 0;
    bool znany_ = false;
};
