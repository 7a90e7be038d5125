/*
 * Converts real work amounts to whole units and derives a group's work amount from the model. A
 * workstation group whose operation counts in substitute units is floored piece by piece; other
 * groups go through a running sum, added up afresh on each call, so tj_ZuzytyRPrzedKawalkiem and
 * the candidates' tj_ZuzytyTempR must be current before asking.
 */
#include "coverage/jednostkizamiennemapy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "coverage/tmapaterminow.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "platform/rounding.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/tharm_rs.h"
#include "schedule/wyszukiwanie.h"

namespace {

long double WlasnaSuma(const TPTGrupy& g)
{
    long double suma = g.tj_ZuzytyRPrzedKawalkiem;
    for (const auto& z : g.ListaPTZasobow)
        suma += z->tj_ZuzytyTempR;
    return suma;
}

// The external group id of a dependent competence group; 0 otherwise.
int32_t IdZewnetrzneZaleznej(const TPTGrupy& g)
{
    if (!g.Zalezna || !g.wHGrupyK || !g.wHGrupyK->wGrupyKompetencji)
        return 0;
    return g.wHGrupyK->wGrupyKompetencji->Id_zewnetrzny;
}

// Dependent groups of one external id share one running sum: they follow
// the same superior work.
long double SumaNarastajaca(const THPole& whpo, const TPTGrupy& wptg)
{
    const int32_t id = IdZewnetrzneZaleznej(wptg);
    const TMapaTerminow* mapa = whpo.wh ? whpo.wh->MapaTerminow : nullptr;
    if (id <= 0 || !mapa)
        return WlasnaSuma(wptg);
    long double suma = 0;
    // wptg is recognised by address, so it counts once even where its id matches too; if the map
    // does not list it, its own sum is added at the end.
    bool wLiscie = false;
    for (const auto& g : mapa->ListaPTGrup) {
        const bool ta = g.get() == &wptg;
        wLiscie = wLiscie || ta;
        if (ta || IdZewnetrzneZaleznej(*g) == id)
            suma += WlasnaSuma(*g);
    }
    return wLiscie ? suma : suma + WlasnaSuma(wptg);
}

} // namespace

double WspZamiennejPT(const THPole& whpo, const TPTZasobu* wptz)
{
    if (!wptz || !wptz->wHStanowiska)
        return 1.0;
    const TOperacjaTech* wo = OperacjaTechHPola(whpo);
    const TWariantOperacji* ww = wo ? wo->WariantByWStanowiska(wptz->wHStanowiska->wStanowiska) : nullptr;
    return ww ? WspZamiennej(whpo, ww) : 1.0;
}

int32_t TjCalkowiteZSumyNarastajacejR(const THPole& whpo, const TPTGrupy& wptg, double tjR)
{
    if (!wptg.wHGrupyK && ZamiennaWJednostkachOperacji(OperacjaTechHPola(whpo))) {
        const double calkowite = std::floor(tjR);
        // NaN passes through floor and clamp, and casting it to an integer is undefined, so it
        // becomes 0 here.
        if (std::isnan(calkowite))
            return 0;
        // The bounds keep the cast within int64 range for infinite or huge values; 7.9 gives 7 and
        // -0.5 gives -1.
        return ClampToInt32(static_cast<int64_t>(std::clamp(calkowite, -1e18, 1e18)));
    }
    return TjCalkowiteZSumyR(SumaNarastajaca(whpo, wptg), tjR);
}

int32_t MaksymalnyTjZDanych(const TPTGrupy& wptg, const THPole& whpo)
{
    const int32_t sztuk = LiczbaSztukHPola(whpo);
    if (wptg.wHGrupyK) {
        // An own time of 0 counts as set and gives an amount of 0; a negative one falls back to
        // the variants.
        const bool wlasny = wptg.wk && wptg.wk->tWlasny >= 0;
        return SaturatingMulInt32(sztuk, wlasny ? wptg.wk->tWlasny : NajdluzszyCzasWybranychWariantow(whpo));
    }
    if (ZamiennaWJednostkachOperacji(OperacjaTechHPola(whpo)))
        return TjOdniesieniaZamiennej(whpo);
    return SaturatingMulInt32(NajdluzszyCzasWybranychWariantow(whpo), sztuk);
}
