#include "schedule/pamiecstanowiskwariantow.h"

#include <cstddef>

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

// A placement meets a few workstations: a short table, searched in order,
// holds them; when it is full the oldest answer makes room. Kept plain
// (nothing to construct or destroy) so that reaching it per look-up costs
// nothing beyond the read.
constexpr int kMiejsc = 8;

struct TPamiec {
    int zakresow;
    int zajete;
    int nastepne;
    TZapamietane zapamietane[kMiejsc];
};

constinit thread_local TPamiec pamiec_{};

TSprawdzanieStanowiskWariantow sprawdzanie_;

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

// A scheduled workstation of another model workstation that bears the
// same Id: rare, so compared out of the way of the common case.
[[gnu::noinline]] bool TenSamId(const TStanowisko& a, const TStanowisko& b)
{
    return a.Id == b.Id;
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
    return wlasne == &ws || (wlasne && TenSamId(*wlasne, ws));
}

[[gnu::noinline]] THStanowisko* Zapamietaj(TPamiec& pamiec, const THarm_RS& wh, const TStanowisko& ws)
{
    THStanowisko* whs = HStanowiskoByIDStanowiska(wh, ws.Id);
    const std::size_t pozycja = PozycjaNaLiscie(wh, whs);
    // An answer off the list (none there) is not remembered.
    if (whs && pozycja == kBrak)
        return whs;
    const TZapamietane nowe{&wh, &ws, wh.ListaHStanowisk.data(), wh.ListaHStanowisk.size(), pozycja, whs};
    for (int i = 0; i < pamiec.zajete; ++i)
        if (pamiec.zapamietane[i].wh == &wh && pamiec.zapamietane[i].ws == &ws) {
            pamiec.zapamietane[i] = nowe;
            return whs;
        }
    if (pamiec.zajete < kMiejsc) {
        pamiec.zapamietane[pamiec.zajete++] = nowe;
        return whs;
    }
    pamiec.zapamietane[pamiec.nastepne] = nowe;
    pamiec.nastepne = (pamiec.nastepne + 1) % kMiejsc;
    return whs;
}

THStanowisko* Zapamietane(TPamiec& pamiec, const THarm_RS& wh, const TStanowisko& ws)
{
    for (int i = 0; i < pamiec.zajete; ++i) {
        const TZapamietane& z = pamiec.zapamietane[i];
        if (z.ws == &ws && z.wh == &wh && Aktualne(z, wh, ws))
            return z.whs;
    }
    return Zapamietaj(pamiec, wh, ws);
}

[[gnu::noinline]] THStanowisko* ZeSprawdzeniem(TPamiec& pamiec, const THarm_RS& wh, const TStanowisko& ws)
{
    THStanowisko* whs = Zapamietane(pamiec, wh, ws);
    ++sprawdzanie_.porownane;
    if (whs != HStanowiskoByIDStanowiska(wh, ws.Id))
        ++sprawdzanie_.bledne;
    return whs;
}

} // namespace

TPamiecStanowiskWariantow::TPamiecStanowiskWariantow()
{
    ++pamiec_.zakresow;
}

TPamiecStanowiskWariantow::~TPamiecStanowiskWariantow()
{
    if (--pamiec_.zakresow == 0) {
        pamiec_.zajete = 0;
        pamiec_.nastepne = 0;
    }
}

THStanowisko* HStanowiskoStanowiska(const THarm_RS& wh, const TStanowisko& ws)
{
    TPamiec& pamiec = pamiec_;
    if (pamiec.zakresow == 0)
        return HStanowiskoByIDStanowiska(wh, ws.Id);
    if (sprawdzanie_.sprawdzaj)
        return ZeSprawdzeniem(pamiec, wh, ws);
    return Zapamietane(pamiec, wh, ws);
}

TSprawdzanieStanowiskWariantow& SprawdzanieStanowiskWariantow()
{
    return sprawdzanie_;
}
