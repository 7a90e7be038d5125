#include "placement/przedobcieciem.h"

#include <algorithm>

#include "coverage/pokryciezbiorcze.h"
#include "coverage/tmapaterminow.h"
#include "placement/liczbyzasobowgrupy.h"

namespace {

// The candidates of g with slots that no cut of an earlier group takes away:
// such a cut takes only duplicates of the candidates it keeps. A candidate
// without duplicates of its own counts unless some candidate names it
// (which only a link made one way would do).
std::ptrdiff_t ZostajaZTerminami(const TMapaTerminow& mapa, const TPTGrupy& g)
{
    const auto zostaje = [](const TPTZasobu& z) {
        return !z.ListaPokryciaTerminow.empty() && z.ListaDuplikatow.empty();
    };
    std::ptrdiff_t n =
        std::count_if(g.ListaPTZasobow.begin(), g.ListaPTZasobow.end(), [&](const auto& z) { return zostaje(*z); });
    for (const auto& h : mapa.ListaPTGrup)
        for (const auto& z : h->ListaPTZasobow)
            for (const TPTZasobu* d : z->ListaDuplikatow)
                if (d->wPTGrupy == &g && zostaje(*d))
                    --n;
    return n;
}

} // namespace

bool ObcinanaPoKonsolidacji(const TMapaTerminow& mapa, const TPTGrupy& g, const TOperacjaTech* wo)
{
    if (g.Zalezna)
        return false;
    const TLiczbyZasobowGrupy l = LiczbyZasobowGrupy(g, wo);
    // Before the cut only candidates without slots leave, and duplicates.
    return !l.ZamianaZasobow && l.Lmax < ZostajaZTerminami(mapa, g);
}

bool ZastepczaPrzedObcieciem(const TMapaTerminow& mapa, TPTGrupy& g, const TOperacjaTech* wo, int32_t od,
                             int32_t ddo, bool obcinana)
{
    return obcinana && ObcinanaPoKonsolidacji(mapa, g, wo) && ZbudujListeZastepcza(g, od, ddo);
}
