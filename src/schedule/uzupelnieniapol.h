// The complements a resource holds for one of its fields, found without
// allocating, so that a walk over a resource's fields that asks for each
// field's complements costs only the complements of the fields it visits.
#pragma once
#include "schedule/thpole.h"
#include "schedule/thzasob.h"
#include "schedule/tuzupelnieniehpola.h"

// Calls f with each complement of whz whose field is pole, in whz's order
// (as ZnajdzUzupelnienieHPola lists them), through the index of whz's list:
// copies that name no resource of their own count as well.
template <class F>
void DlaUzupelnienPola(const THZasob& whz, const THPole& pole, F&& f)
{
    whz.ListaUzupelnienHPol.DlaPola(&pole, [&f](const TUzupelnienieHPola& wuz) { f(&wuz); });
}
