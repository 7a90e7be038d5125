#include "schedule/usuwanienieustawionych.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "schedule/stempelzmian.h"
#include "schedule/tharm_rs.h"

namespace {

// The fields from position od on.
void UsunNieUstawioneOd(THZasob& whz, std::size_t od)
{
    // Kept from call to call with its room: every try of a search takes the
    // unplaced fields off every resource. Nothing below calls back here.
    thread_local std::vector<const THPole*> pamiec;
    std::vector<const THPole*>& usuniete = pamiec;
    usuniete.clear();
    whz.ListaHPol.UsunJesliOd(od, [&usuniete](const THPole* pole) {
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

void Przejrzyj(THZasob& whz, bool tylkoDopisane)
{
    const std::size_t od = tylkoDopisane ? whz.ListaHPol.Przejrzanych() : 0;
    if (od < whz.ListaHPol.size())
        UsunNieUstawioneOd(whz, od);
    whz.ListaHPol.OznaczPrzejrzana();
}

// After a sweep every list holds placed fields only. While no field has
// been taken off its place since, those fields still are: only the fields
// appended since, or a whole list otherwise changed, need reading.
void PrzejrzyjZasoby(THarm_RS& wh, bool tylkoDopisane)
{
    for (const auto& whs : wh.ListaHStanowisk)
        Przejrzyj(*whs, tylkoDopisane);
    for (const auto& whp : wh.ListaHPracownikow)
        Przejrzyj(*whp, tylkoDopisane);
    wh.StempelPrzegladuNieustawionych = NowyStempelZmian();
}

} // namespace

void UsunNieUstawioneHPolaZZasobu(THZasob& whz)
{
    UsunNieUstawioneOd(whz, 0);
}

void UsunNieUstawioneHPola(THarm_RS& wh)
{
    PrzejrzyjZasoby(wh, TFlagaUstawienia::StempelOstatniegoZdjecia() < wh.StempelPrzegladuNieustawionych);
}

TPrzedZdjeciem::TPrzedZdjeciem(const THPole& whpo)
    : ostatnieZdjecie_(TFlagaUstawienia::StempelOstatniegoZdjecia())
    , ustawione_(whpo.Ustawione)
    , stempelUstawienia_(whpo.Ustawione.StempelUstawienia())
{
}

// With no field taken off its place since the sweep, the field was unplaced
// at it if it is unplaced now or was placed only after it.
bool TPrzedZdjeciem::JedynePozaListami(uint64_t przeglad) const
{
    return ostatnieZdjecie_ < przeglad && (!ustawione_ || stempelUstawienia_ > przeglad);
}

void UsunNieUstawioneHPolaPoZdjeciu(THarm_RS& wh, const TPrzedZdjeciem& przed)
{
    PrzejrzyjZasoby(wh, przed.JedynePozaListami(wh.StempelPrzegladuNieustawionych));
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
