// Neighbours of an operation field found in place: its position in its
// process's and its workstation's field lists, the fields beside it there,
// and walks over its predecessor and successor fields that build no list.
//
// The bounds, overlap ends and repairs ask these for every field of every
// placement, so a position costs next to nothing: the field remembers where
// it was last found and the search starts there, going outward, so a field
// moved by an insertion or a sort is found again in a few steps.
#pragma once
#include <cstdint>
#include <limits>

#include "schedule/thpole.h"
#include "schedule/thproces.h"

// The field's position in its process's ListaHPol; -1 without a process or
// when the process does not list it.
int32_t PozycjaWProcesie(const THPole& whpo);
// The field's position in the ListaHPol of its workstation (wHStanowiska);
// -1 without a workstation or when the workstation does not list it.
int32_t PozycjaNaStanowisku(const THPole& whpo);

// The field before or after whpo in its process; nil at either end and for
// a field its process does not list.
THPole* PoprzednieWProcesie(const THPole& whpo);
THPole* NastepneWProcesie(const THPole& whpo);
// The same on the field's workstation.
THPole* PoprzednieNaStanowisku(const THPole& whpo);
THPole* NastepneNaStanowisku(const THPole& whpo);

// Visits the predecessor fields of whpo in order: the field before it in
// its process, or for the first field the last field of each predecessor
// process (a process without fields gives none).
template <class Odwiedz>
void DlaHPolPoprzednich(const THPole& whpo, Odwiedz&& odwiedz)
{
    const int32_t pozycja = PozycjaWProcesie(whpo);
    if (pozycja < 0)
        return;
    const THProces& proces = *whpo.wHProcesu;
    if (pozycja > 0) {
        odwiedz(*proces.ListaHPol[static_cast<size_t>(pozycja) - 1]);
        return;
    }
    for (const THProces* poprzednik : proces.ListaPoprzednikowHProcesu)
        if (!poprzednik->ListaHPol.empty())
            odwiedz(*poprzednik->ListaHPol.back());
}

// Visits the successor fields of whpo in order: the field after it in its
// process, or for the last field the first field of each successor process.
// Like the successor list, it first sets whpo's earliest start of the
// following fields to MaxInt and lowers it to the starts of the successor
// processes' first fields.
template <class Odwiedz>
void DlaHPolNastepnych(THPole& whpo, Odwiedz&& odwiedz)
{
    whpo.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD = std::numeric_limits<int32_t>::max();
    const int32_t pozycja = PozycjaWProcesie(whpo);
    if (pozycja < 0)
        return;
    const THProces& proces = *whpo.wHProcesu;
    if (static_cast<size_t>(pozycja) + 1 < proces.ListaHPol.size()) {
        odwiedz(*proces.ListaHPol[static_cast<size_t>(pozycja) + 1]);
        return;
    }
    for (const THProces* nastepnik : proces.ListaNastepnikowHProcesu) {
        if (nastepnik->ListaHPol.empty())
            continue;
        THPole& pierwsze = *nastepnik->ListaHPol.front();
        if (pierwsze.tRozp() < whpo.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD)
            whpo.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD = pierwsze.tRozp();
        odwiedz(pierwsze);
    }
}
