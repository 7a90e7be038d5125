/*
 * Reads how many resources a group of the coverage map engages, and on what terms, from the
 * operation or from a competence requirement. Where neither source is found the defaults of the
 * struct stand.
 */
#include "placement/liczbyzasobowgrupy.h"

#include <algorithm>

#include "coverage/tptgrupy.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "schedule/thgrupakompetencji.h"

TLiczbyZasobowGrupy LiczbyZasobowGrupy(const TPTGrupy& wptg, const TOperacjaTech* wo)
{
    TLiczbyZasobowGrupy l;
    if (!wptg.wHGrupyK) {
        if (wo) {
            l.Lmin = wo->LiczbaZasobowMin;
            l.Lmax = wo->LiczbaZasobowMax;
            l.WydajnoscAuto = wo->WydajnoscAuto;
            l.ZamianaZasobow = wo->ZamianaZasobow;
        }
    } else {
        const TKompetencja* wk = wo ? wo->KompetencjaByWGrupyKompetencji(wptg.wHGrupyK->wGrupyKompetencji) : nullptr;
        // Without an operation, or when it lists no such requirement, the one kept in the map's
        // group serves.
        if (!wk)
            wk = wptg.wk;
        if (wk) {
            l.Lmin = wk->LiczbaLubPriorytetMin;
            l.Lmax = wk->LiczbaLubPriorytetMax;
            l.WydajnoscAuto = wk->WydajnoscAuto;
            l.ZamianaZasobow = wk->ZamianaZasobow;
        }
    }
    // Lmax 3 with 2 candidates gives 2. No candidates give 0, so f may fall below Lmin.
    l.f = std::min<int32_t>(l.Lmax, static_cast<int32_t>(wptg.ListaPTZasobow.size()));
    return l;
}
