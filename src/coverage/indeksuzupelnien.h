// The complements of one resource indexed by their field, so that a walk
// over the resource's fields finds each field's complements without
// walking all of them.
//
// The index is built from the resource's complement list in one pass
// right before a walk, into storage kept from one build to the next: it is
// never stale, costs what the list holds, and takes no memory once it has
// served the largest resource.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class THPole;
class THZasob;
class TUzupelnienieHPola;

class TIndeksUzupelnien {
public:
    void Zbuduj(const THZasob& whz);

    // f(const TUzupelnienieHPola&) for every complement of whpo on the
    // resource, in the order of the resource's list.
    template <class F>
    void DlaKazdego(const THPole* whpo, F&& f) const
    {
        if (tablica_.empty())
            return;
        for (int32_t i = tablica_[Komorka(whpo)].pierwszy; i >= 0; i = nastepny_[static_cast<std::size_t>(i)])
            f(*uzupelnienia_[static_cast<std::size_t>(i)]);
    }

private:
    struct TKomorka {
        const THPole* pole = nullptr;
        int32_t pierwszy = -1;
        int32_t ostatni = -1;
    };

    // The cell of whpo, or the empty cell where it would go.
    std::size_t Komorka(const THPole* whpo) const;

    std::vector<TKomorka> tablica_;
    std::vector<int32_t> nastepny_;
    std::vector<const TUzupelnienieHPola*> uzupelnienia_;
    unsigned bity_ = 0;
};
