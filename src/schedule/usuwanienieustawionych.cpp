#include "schedule/usuwanienieustawionych.h"

#include <algorithm>
#include <functional>
#include <vector>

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

void UsunNieUstawioneHPola(THarm_RS& wh)
{
    for (const auto& whs : wh.ListaHStanowisk)
        UsunNieUstawioneHPolaZZasobu(*whs);
    for (const auto& whp : wh.ListaHPracownikow)
        UsunNieUstawioneHPolaZZasobu(*whp);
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
