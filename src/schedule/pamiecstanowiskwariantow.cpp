#include "schedule/pamiecstanowiskwariantow.h"

#include <cstddef>
#include <cstdint>

#include "model/tstanowisko.h"
#include "schedule/tharm_rs.h"
#include "schedule/thstanowisko.h"
#include "schedule/wyszukiwanie.h"

namespace {

// One answer and where it stood: the position is checked against the
// schedule's list on every use, so an answer is never taken from a list
// that was replaced. `zakres` numbers the outermost scope it was found in:
// an answer of an earlier scope is never taken, so a schedule freed and
// another made at its address between scopes is looked up anew.
struct TZapamietane {
    uint64_t zakres;
    const THarm_RS* wh;
    const TStanowisko* ws;
    const void* lista;
    std::size_t dlugosc;
    std::size_t pozycja;
    THStanowisko* whs;
};

// A schedule build meets every workstation of the shop: each pair asked
// about has one place in a table, found without a search; a pair that
// falls on a taken place takes it over. Kept plain (nothing to construct
// or destroy) so that reaching it per look-up costs nothing beyond the
// read. Pairs are keyed by address, so two of a build may fall on one
// place and keep taking it from each other: the table is several times
// the pairs of a large shop, which makes that rare.
constexpr std::size_t kMiejsc = 256;
constexpr int kBityMiejsca = 8;
static_assert(std::size_t{1} << kBityMiejsca == kMiejsc);

struct TPamiec {
    int zakresow;
    // The number of the outermost scope open (0: none) and the last given.
    uint64_t zakres;
    uint64_t wydane;
    TZapamietane zapamietane[kMiejsc];
};

constinit thread_local TPamiec pamiec_{};

TSprawdzanie sprawdzanie_;

constexpr std::size_t kBrak = static_cast<std::size_t>(-1);

TZapamietane& Miejsce(TPamiec& pamiec, const THarm_RS& wh, const TStanowisko& ws)
{
    const auto klucz = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(&ws))
                       ^ (static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(&wh)) >> 4);
    return pamiec.zapamietane[(klucz * 0x9E3779B97F4A7C15ULL) >> (64 - kBityMiejsca)];
}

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

// Found in this scope for this pair, still the same list, and the answer,
// if any, still in its place.
bool NaMiejscu(const TZapamietane& z, uint64_t zakres, const THarm_RS& wh, const TStanowisko& ws)
{
    if (z.zakres != zakres || z.ws != &ws || z.wh != &wh)
        return false;
    if (z.lista != wh.ListaHStanowisk.data() || z.dlugosc != wh.ListaHStanowisk.size())
        return false;
    return !z.whs || wh.ListaHStanowisk[z.pozycja].get() == z.whs;
}

// And the answer still with the Id asked for.
bool Aktualne(const TZapamietane& z, uint64_t zakres, const THarm_RS& wh, const TStanowisko& ws)
{
    if (!NaMiejscu(z, zakres, wh, ws))
        return false;
    if (!z.whs)
        return true;
    const TStanowisko* wlasne = z.whs->wStanowiska;
    return wlasne == &ws || (wlasne && TenSamId(*wlasne, ws));
}

[[gnu::noinline]] THStanowisko* Zapamietaj(TZapamietane& miejsce, uint64_t zakres, const THarm_RS& wh,
                                           const TStanowisko& ws)
{
    THStanowisko* whs = HStanowiskoByIDStanowiska(wh, ws.Id);
    const std::size_t pozycja = PozycjaNaLiscie(wh, whs);
    // An answer off the list (none there) is not remembered.
    if (whs && pozycja == kBrak)
        return whs;
    miejsce = {zakres, &wh, &ws, wh.ListaHStanowisk.data(), wh.ListaHStanowisk.size(), pozycja, whs};
    return whs;
}

[[gnu::noinline]] THStanowisko* Zapamietane(TPamiec& pamiec, const THarm_RS& wh, const TStanowisko& ws)
{
    TZapamietane& miejsce = Miejsce(pamiec, wh, ws);
    if (Aktualne(miejsce, pamiec.zakres, wh, ws))
        return miejsce.whs;
    return Zapamietaj(miejsce, pamiec.zakres, wh, ws);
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
    if (pamiec_.zakresow++ == 0)
        pamiec_.zakres = ++pamiec_.wydane;
}

TPamiecStanowiskWariantow::~TPamiecStanowiskWariantow()
{
    if (--pamiec_.zakresow == 0)
        pamiec_.zakres = 0;
}

THStanowisko* HStanowiskoStanowiska(const THarm_RS& wh, const TStanowisko& ws)
{
    TPamiec& pamiec = pamiec_;
    if (pamiec.zakresow == 0)
        return HStanowiskoByIDStanowiska(wh, ws.Id);
    if (sprawdzanie_.sprawdzaj)
        return ZeSprawdzeniem(pamiec, wh, ws);
    // The common case, the model workstation's own scheduled one, is
    // answered here with no call; anything else is checked in full.
    const TZapamietane& z = Miejsce(pamiec, wh, ws);
    if (NaMiejscu(z, pamiec.zakres, wh, ws) && (!z.whs || z.whs->wStanowiska == &ws))
        return z.whs;
    return Zapamietane(pamiec, wh, ws);
}

TSprawdzanie& SprawdzanieStanowiskWariantow()
{
    return sprawdzanie_;
}

uint64_t ZakresPamieciStanowisk()
{
    return pamiec_.zakres;
}
