/*
 * Clears what a schedule holds of one field, and keeps the register of outside lists that take
 * part in this. A registration adds its list's address on construction and withdraws it on
 * destruction; between the two, ZapomnijHPole erases the field from that list too.
 */
#include "schedule/zapominaniehpol.h"

#include <algorithm>

#include "schedule/dziennikzmianhpol.h"
#include "schedule/tharm_rs.h"
#include "schedule/usuwanienieustawionych.h"

void ZapomnijHPole(THarm_RS& wh, const THPole* pole)
{
    // Marks go first: a mark of one of the field's slots must not outlive
    // the complement it names.
    std::erase_if(wh.ListaZaznaczonychNaGancie_Whut, [pole](const auto& m) {
        return m->whpo == pole || (m->wuz && m->wuz->whPole == pole);
    });
    for (const auto& z : wh.ListaHStanowisk)
        OdlaczHPoleOdZasobu(*z, pole);
    for (const auto& z : wh.ListaHPracownikow)
        OdlaczHPoleOdZasobu(*z, pole);
    for (const auto& z : wh.ListaHGrupKompetencji)
        OdlaczHPoleOdZasobu(*z, pole);
    std::erase(wh.ListaHPolwgKolejnosciWstawiania, pole);
    for (THPole** w : {&wh.HPoleOddzielone, &wh.HPoleOddzielonePoprzedniaLista, &wh.HPoleZmieniane})
        if (*w == pole)
            *w = nullptr;
    for (std::vector<THPole*>* lista : wh.ZgloszoneListyHPol)
        std::erase(*lista, pole);
    TDziennikZmianHPol::Zanotuj(pole);
}

TZgloszenieListyHPol::TZgloszenieListyHPol(THarm_RS& wh, std::vector<THPole*>& lista) : wh_(wh), lista_(lista)
{
    // The address is kept, not a copy: the list may grow while registered, but the vector object
    // itself must stay where it is.
    wh_.ZgloszoneListyHPol.push_back(&lista_);
}

TZgloszenieListyHPol::~TZgloszenieListyHPol()
{
    // The latest registration of this list goes: registrations nest.
    const auto it = std::find(wh_.ZgloszoneListyHPol.rbegin(), wh_.ZgloszoneListyHPol.rend(), &lista_);
    // A reverse iterator's base lies one past its element, hence the step; of entries A, B, A the
    // last A goes.
    if (it != wh_.ZgloszoneListyHPol.rend())
        wh_.ZgloszoneListyHPol.erase(std::next(it).base());
}
