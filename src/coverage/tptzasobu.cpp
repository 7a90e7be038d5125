/*
 * Finds a candidate's calendar, passes a taken slot on to its duplicates, measures slot overlaps
 * and resets a pooled candidate; the slot arithmetic itself is left to the list helpers.
 */
#include "coverage/tptzasobu.h"

#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"

TKalendarz* TPTZasobu::wKalendarzaZasobu() const
{
    if (wHStanowiska && wHStanowiska->wStanowiska)
        return wHStanowiska->wStanowiska->wKalendarza;
    if (whPracownika && whPracownika->wPracownika)
        return whPracownika->wPracownika->wKalendarza;
    return nullptr;
}

void TPTZasobu::AktualizacjaTerminu_NaZasobachDublowanych(const TTermin& wt0, int32_t PojemnoscDoZajecia) const
{
    for (TPTZasobu* duplikat : ListaDuplikatow)
        AktualizacjaListy(duplikat->ListaPokryciaTerminow, wt0, PojemnoscDoZajecia, false);
}

int32_t TPTZasobu::WyznaczCzescWspolna(TListaTerminow& ListaXPokryciaTerminow, const TListaTerminow& ltWzorcowaMnoznik)
{
    // The list is narrowed in place before it is measured, so the caller's list is changed too.
    IloczynList(ListaXPokryciaTerminow, &ltWzorcowaMnoznik);
    return WartoscListy(ListaXPokryciaTerminow);
}

void TPTZasobu::Wyczysc() noexcept
{
    WyczyscElement();
    static constexpr TStanPTZasobu kNowy{};
    // Assigning through the base reference resets just the state part.
    static_cast<TStanPTZasobu&>(*this) = kNowy;
    IdZasobu.clear();
    ListaDuplikatow.clear();
}
