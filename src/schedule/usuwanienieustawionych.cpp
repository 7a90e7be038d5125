#include "schedule/usuwanienieustawionych.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "schedule/stempelzmian.h"
#include "schedule/tharm_rs.h"

void UsunNieUstawioneHPolaZZasobu(THZasob& whz)
{
    // Kept from call to call with its room: every try of a search takes the
    // unplaced fields off every resource. Nothing below calls back here.
    thread_local std::vector<const THPole*> pamiec;
    std::vector<const THPole*>& usuniete = pamiec;
    usuniete.clear();
    whz.ListaHPol.UsunJesli([&usuniete](const THPole* pole) {
        if (pole->Ustawione)
            return false;
        usuniete.push_back(pole);
        return true;
    });
    if (usuniete.empty())
        return;
    std::sort(usuniete.begin(), usuniete.end(), std::less<>());
    // Freeing a complement takes it off its field's list as well.
    whz.ListaUzupelnienHPol.erase_if([&usuniete](const auto& wuz) {
        return std::binary_search(usuniete.begin(), usuniete.end(), wuz->whPole, std::less<>());
    });
}

namespace {

void Przejrzyj(THZasob& whz, bool tylkoZmienione)
{
    if (tylkoZmienione && !whz.ListaHPol.ZmienionaOdPrzegladu())
        return;
    UsunNieUstawioneHPolaZZasobu(whz);
    whz.ListaHPol.OznaczPrzejrzana();
}

// After a sweep every list holds placed fields only. A list unchanged
// since then still does while no field has been taken off its place: those
// lists need not be read.
void PrzejrzyjZasoby(THarm_RS& wh, bool tylkoZmienione)
{
    for (const auto& whs : wh.ListaHStanowisk)
        Przejrzyj(*whs, tylkoZmienione);
    for (const auto& whp : wh.ListaHPracownikow)
        Przejrzyj(*whp, tylkoZmienione);
    wh.StempelPrzegladuNieustawionych = NowyStempelZmian();
}

} // namespace

void UsunNieUstawioneHPola(THarm_RS& wh)
{
    PrzejrzyjZasoby(wh, TFlagaUstawienia::StempelOstatniegoZdjecia() < wh.StempelPrzegladuNieustawionych);
}

void UsunNieUstawioneHPolaPoZdjeciu(THarm_RS& wh, const THPole& whpo, uint64_t zdjeciePrzed)
{
    // whpo, placed since the last sweep, was unplaced at it and so on no
    // list: every list it went on since has changed.
    const uint64_t przeglad = wh.StempelPrzegladuNieustawionych;
    PrzejrzyjZasoby(wh, zdjeciePrzed < przeglad && whpo.Ustawione.StempelUstawienia() > przeglad);
}

void UsunHPoleZlist(THZasob& whz, const THPole& whpo)
{
    if (!whpo.Ustawione)
        OdlaczHPoleOdZasobu(whz, &whpo);
}

void OdlaczHPoleOdZasobu(THZasob& whz, const THPole* pole)
{
    whz.ListaHPol.Usun(pole);
    whz.ListaUzupelnienHPol.erase_if([pole](const auto& wuz) { return wuz->whPole == pole; });
}
