/*
 * Groups a resource's complements by field in one pass, as non-owning pointers in list order.
 */
#include "schedule/uzupelnieniapol.h"

#include "schedule/thzasob.h"

TUzupelnieniaPol UzupelnieniaPol(const THZasob& whz)
{
    TUzupelnieniaPol wynik;
    for (const auto& wuz : whz.ListaUzupelnienHPol)
        wynik[wuz->whPole].push_back(wuz.get());
    return wynik;
}
