/*
 * Measures operations whose variants differ in unit time in units of the slowest variant, and
 * finds the largest amounts and unit times among a field's groups and a schedule's chosen
 * variants. One eligibility test decides between substitute and ordinary reckoning, and both the
 * conversion ratio and the reference amount rest on it, so they switch together. Real amounts are
 * scaled and snapped near whole numbers, while whole units are taken from a running sum.
 */
#include "schedule/jednostkizamienne.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/twariantoperacji.h"
#include "platform/rounding.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"
#include "schedule/wyszukiwanie.h"

namespace {

int32_t NajdluzszyCzasJednostkowy(const TOperacjaTech& wo)
{
    int32_t najdluzszy = 0;
    for (const auto& wariant : wo.ListaWariantow)
        najdluzszy = std::max(najdluzszy, wariant->t);
    return najdluzszy;
}

// Numbers this close to a whole one count as whole.
constexpr double kTolerancja = 1e-6;

// True when the schedule's chosen variants include one of wo but none on
// the superior workstation of the dependent group g: the group's workers
// would then have nothing to follow.
bool NadrzedneSpozaWybranych(const THarm_RS* wh, const TOperacjaTech& wo, const TGrupaKompetencji& g)
{
    if (!wh)
        return false;
    bool operacjiWybrano = false;
    for (const TWariantOperacji* w : wh->ListaWybranychWariantow) {
        if (!w || w->wOpTech != &wo)
            continue;
        operacjiWybrano = true;
        if (w->wStanowiska && g.ZasobNadrzedny && w->wStanowiska->Id == g.ZasobNadrzedny->Id)
            return false;
    }
    // With no chosen variant of this operation the answer is false, so the group still counts.
    return operacjiWybrano;
}

// The amount of one competence requirement: its own unit time (else the
// variant's) times the batch, times its minimum count under automatic
// efficiency.
int32_t TjWymagania(const TKompetencja& k, const TOperacjaTech& wo, int32_t sztuk, int32_t tWariantu)
{
    // An own time of 0 counts as given; only a negative one falls back on the variant's. For 10
    // pieces, own -1 and variant 3 this gives 30, and a minimum count of 2 makes it 60.
    const int32_t b = SaturatingMulInt32(sztuk, k.tWlasny >= 0 ? k.tWlasny : tWariantu);
    return wo.WydajnoscAuto ? SaturatingMulInt32(b, k.LiczbaLubPriorytetMin) : b;
}

} // namespace

bool ZamiennaWJednostkachOperacji(const TOperacjaTech* wo)
{
    if (!wo || !wo->ZamianaZasobow || wo->WydajnoscAuto || wo->LiczbaZasobowMax > 1 || wo->ListaWariantow.size() < 2)
        return false;
    const auto& warianty = wo->ListaWariantow;
    const bool dodatnie = std::all_of(warianty.begin(), warianty.end(), [](const auto& w) { return w->t > 0; });
    // Reading front() is sound because fewer than two variants have already returned.
    const bool rowne = std::all_of(warianty.begin(), warianty.end(),
                                   [&](const auto& w) { return w->t == warianty.front()->t; });
    return dodatnie && !rowne;
}

double WspZamiennej(const THPole& whpo, const TWariantOperacji* ww)
{
    const TOperacjaTech* wo = OperacjaTechHPola(whpo);
    if (!ww || ww->t <= 0 || !ZamiennaWJednostkachOperacji(wo))
        return 1.0;
    const int32_t najdluzszy = NajdluzszyCzasJednostkowy(*wo);
    // With unit times 6 and 4, the variant at 4 gets 1.5 and the one at 6 gets 1.
    if (najdluzszy <= 0 || najdluzszy == ww->t)
        return 1.0;
    return static_cast<double>(najdluzszy) / ww->t;
}

int32_t TjOdniesieniaZamiennej(const THPole& whpo)
{
    const TOperacjaTech* wo = OperacjaTechHPola(whpo);
    if (!ZamiennaWJednostkachOperacji(wo))
        return 0;
    const THZlecenie* hz = whpo.wHProcesu ? whpo.wHProcesu->wHZlecenia : nullptr;
    // Multiplied in 64 bits and then clamped, so a large batch cannot wrap; a field without a
    // process or order gets 0.
    return ClampToInt32(int64_t{NajdluzszyCzasJednostkowy(*wo)} * (hz ? hz->LiczbaSztuk : 0));
}

double CalkowiteGdyBliskie(double x)
{
    // Beyond 2^53 every double is whole; NaN stays as it is.
    if (!(std::fabs(x) < 1e15))
        return x;
    const auto r = static_cast<double>(RoundHalfEven(x));
    return std::fabs(x - r) < kTolerancja ? r : x;
}

double TjRNaGrupeZamienna(double x, double wsp)
{
    if (wsp == 1.0)
        return x;
    return CalkowiteGdyBliskie(x * wsp);
}

int32_t TjCalkowiteZSumyR(long double S, double tjR)
{
    const long double tolerancja = kTolerancja;
    // Pieces of 0.4 laid at sums 0, 0.4 and 0.8 yield 1, 0 and 1: two units for 1.2, where
    // rounding each piece up would give three.
    const long double r = std::ceil(S + tjR - tolerancja) - std::ceil(S - tolerancja);
    // Negated so that NaN also ends as 0 and never reaches the cast.
    if (!(r > 0))
        return 0;
    if (r >= std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

int32_t MaksymalnyTjWGrupach(const THPole& whpo)
{
    const TOperacjaTech* wo = OperacjaTechHPola(whpo);
    const int32_t sztuk = LiczbaSztukHPola(whpo);
    const int32_t tWariantu = whpo.wWariantu ? whpo.wWariantu->t : 0;
    const bool z = ZamiennaWJednostkachOperacji(wo);
    int32_t m = z ? TjOdniesieniaZamiennej(whpo) : SaturatingMulInt32(sztuk, tWariantu);
    if (!wo)
        return m;
    // Cannot multiply the reference amount, since substitute units require automatic efficiency to
    // be off.
    if (wo->WydajnoscAuto)
        m = SaturatingMulInt32(m, wo->LiczbaZasobowMin);
    for (const auto& k : wo->ListaKompetencji) {
        const TGrupaKompetencji* g = k->wGrupyKompetencji;
        // Substitute units leave out every dependent group; ordinary reckoning leaves out only
        // those whose superior workstation was passed over in the choice.
        if (g && g->Zalezna && (z || NadrzedneSpozaWybranych(whpo.wh, *wo, *g)))
            continue;
        m = std::max(m, TjWymagania(*k, *wo, sztuk, tWariantu));
    }
    return m;
}

int32_t NajdluzszyCzasWybranychWariantow(const THPole& whpo)
{
    const TOperacjaTech* wo = OperacjaTechHPola(whpo);
    if (!wo)
        return 0;
    int32_t u = 0;
    if (whpo.wh)
        for (const TWariantOperacji* w : whpo.wh->ListaWybranychWariantow)
            if (w && w->wOpTech == wo)
                u = std::max(u, w->t);
    // Also the way out for a field without a schedule, where u stays 0.
    return u > 0 ? u : wo->NajdluzszyMozliwyCzasOperacji();
}

int32_t MaksymalnyTjNaLiscieWybranychWariantow(const THarm_RS& wh)
{
    int32_t m = 0;
    for (const TWariantOperacji* w : wh.ListaWybranychWariantow)
        if (w)
            m = std::max(m, w->t);
    return m;
}
