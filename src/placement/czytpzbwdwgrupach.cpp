/*
 * Decides from the field's operation and the schedule's map whether each group lays its own
 * backward set-up, and measures over the same groups how far work plus set-up exceeds what is
 * still to come.
 */
#include "placement/czytpzbwdwgrupach.h"

#include <algorithm>

#include "coverage/jednostkizamiennemapy.h"
#include "coverage/miarymapy.h"
#include "coverage/tmapaterminow.h"
#include "model/toperacjatech.h"
#include "model/twariantoperacji.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/wyszukiwanie.h"

namespace {

// The operation held by the field's variant wins; the search by field is only the fallback, and
// its result may be null.
const TOperacjaTech* OperacjaPola(const THPole& whpo)
{
    if (whpo.wWariantu && whpo.wWariantu->wOpTech)
        return whpo.wWariantu->wOpTech;
    return OperacjaTechHPola(whpo);
}

} // namespace

bool CzyTpzBWDWGrupach(const THarm_RS& wh, const THPole& whpo)
{
    const TOperacjaTech* wo = OperacjaPola(whpo);
    const TMapaTerminow* mapa = wh.MapaTerminow;
    return wo && wo->EfektywnaOpcjaTpzBWD() == 2 && wo->WirtaLonId_GrupaWiodaca <= 0 && mapa
           && !mapa->ListaPTGrup.empty() && !WystepujaGrupyZalezne(*mapa);
}

double MaksymalnaNadwyzkaTjWGrupach(const THarm_RS& wh, const THPole& whpo)
{
    if (!wh.MapaTerminow)
        return 0.0;
    double A = 0.0;
    double B = 0.0;
    for (const auto& g : wh.MapaTerminow->ListaPTGrup) {
        const double R = MaksymalnyTjZDanych(*g, whpo) - g->tj_ZuzytyR;
        const double a = R + g->tj_BiezacyZuzytyR + g->maxTpz;
        const double b = R + (static_cast<double>(g->maxTpz) - g->tpz_BiezacyZuzyty);
        if (a >= 1)
            A = std::max(A, a);
        if (b >= 1)
            B = std::max(B, b);
    }
    // The two maxima may come from different groups: a=18, b=12 and a=15, b=15 give 18 - 15 = 3,
    // not 6.
    return std::max(0.0, A - B);
}
