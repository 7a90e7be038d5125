// The complements a resource holds for one of its fields, found without
// allocating, so that a walk over a resource's fields that asks for each
// field's complements costs only the complements of the fields it visits.
#pragma once
#include <algorithm>
#include <iterator>

#include "schedule/thpole.h"
#include "schedule/thzasob.h"
#include "schedule/tuzupelnieniehpola.h"

// Calls f with each complement of whz whose field is pole, in whz's order
// (as ZnajdzUzupelnienieHPola lists them). A field lists its complements
// itself, so only its own list is read; should it have several on whz,
// whose order there may differ from its own after whz sorted them, they
// are taken from whz's list instead.
template <class F>
void DlaUzupelnienPola(const THZasob& whz, const THPole& pole, F&& f)
{
    const auto naZasobie = [&](const TUzupelnienieHPola* wuz) {
        return wuz->wHZasob == &whz && wuz->whPole == &pole;
    };
    const auto& wlasne = pole.ListaUzupelnien;
    const auto pierwsze = std::find_if(wlasne.begin(), wlasne.end(), naZasobie);
    if (pierwsze == wlasne.end())
        return;
    if (std::none_of(std::next(pierwsze), wlasne.end(), naZasobie)) {
        f(static_cast<const TUzupelnienieHPola*>(*pierwsze));
        return;
    }
    for (const auto& wuz : whz.ListaUzupelnienHPol)
        if (wuz->whPole == &pole)
            f(static_cast<const TUzupelnienieHPola*>(wuz.get()));
}
