#include "schedule/pamiecstanowiskwariantow.h"

#include <cstddef>
#include <vector>

#include "model/tstanowisko.h"
#include "schedule/tharm_rs.h"
#include "schedule/thstanowisko.h"
#include "schedule/wyszukiwanie.h"

namespace {

// One answer and where it stood: the position is checked against the
// schedule's list on every use, so an answer is never taken from a list
// that was replaced (a schedule freed and another made at its address).
struct TZapamietane {
    const THarm_RS* wh;
    const TStanowisko* ws;
    const void* lista;
    std::size_t dlugosc;
    std::size_t pozycja;
    THStanowisko* whs;
};

struct TPamiec {
    int zakresow = 0;
    std::vector<TZapamietane> zapamietane;
};

TPamiec& Pamiec()
{
    thread_local TPamiec pamiec;
    return pamiec;
}

constexpr std::size_t kBrak = static_cast<std::size_t>(-1);

std::size_t PozycjaNaLiscie(const THarm_RS& wh, const THStanowisko* whs)
{
    if (!whs)
        return kBrak;
    for (std::size_t i = 0; i < wh.ListaHStanowisk.size(); ++i)
        if (wh.ListaHStanowisk[i].get() == whs)
            return i;
    return kBrak;
}

// Still the same list, and the answer still in its place with the Id
// asked for.
bool Aktualne(const TZapamietane& z, const THarm_RS& wh, const TStanowisko& ws)
{
    if (z.lista != wh.ListaHStanowisk.data() || z.dlugosc != wh.ListaHStanowisk.size())
        return false;
    if (!z.whs)
        return true;
    if (wh.ListaHStanowisk[z.pozycja].get() != z.whs)
        return false;
    const TStanowisko* wlasne = z.whs->wStanowiska;
    return wlasne == &ws || (wlasne && wlasne->Id == ws.Id);
}

THStanowisko* Zapamietaj(TPamiec& pamiec, const THarm_RS& wh, const TStanowisko& ws)
{
    THStanowisko* whs = HStanowiskoByIDStanowiska(wh, ws.Id);
    const std::size_t pozycja = PozycjaNaLiscie(wh, whs);
    // An answer off the list (none there) is not remembered.
    if (whs && pozycja == kBrak)
        return whs;
    const TZapamietane nowe{&wh, &ws, wh.ListaHStanowisk.data(), wh.ListaHStanowisk.size(), pozycja, whs};
    for (TZapamietane& z : pamiec.zapamietane)
        if (z.wh == &wh && z.ws == &ws) {
            z = nowe;
            return whs;
        }
    pamiec.zapamietane.push_back(nowe);
    return whs;
}

THStanowisko* Zapamietane(TPamiec& pamiec, const THarm_RS& wh, const TStanowisko& ws)
{
    // A placement meets a few workstations: a short list is searched fastest.
    for (const TZapamietane& z : pamiec.zapamietane)
        if (z.wh == &wh && z.ws == &ws && Aktualne(z, wh, ws))
            return z.whs;
    return Zapamietaj(pamiec, wh, ws);
}

} // namespace

TPamiecStanowiskWariantow::TPamiecStanowiskWariantow()
{
    ++Pamiec().zakresow;
}

TPamiecStanowiskWariantow::~TPamiecStanowiskWariantow()
{
    TPamiec& pamiec = Pamiec();
    if (--pamiec.zakresow == 0)
        pamiec.zapamietane.clear();
}

THStanowisko* HStanowiskoStanowiska(const THarm_RS& wh, const TStanowisko& ws)
{
    TPamiec& pamiec = Pamiec();
    if (pamiec.zakresow == 0)
        return HStanowiskoByIDStanowiska(wh, ws.Id);
    THStanowisko* whs = Zapamietane(pamiec, wh, ws);
    TSprawdzanieStanowiskWariantow& sprawdzanie = SprawdzanieStanowiskWariantow();
    if (sprawdzanie.sprawdzaj) {
        ++sprawdzanie.porownane;
        if (whs != HStanowiskoByIDStanowiska(wh, ws.Id))
            ++sprawdzanie.bledne;
    }
    return whs;
}

TSprawdzanieStanowiskWariantow& SprawdzanieStanowiskWariantow()
{
    static TSprawdzanieStanowiskWariantow sprawdzanie;
    return sprawdzanie;
}
