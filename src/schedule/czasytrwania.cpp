/*
 * Derives a field's durations from its variant's unit time, the piece count of its scheduled order
 * and the field's reductions. The helpers reach that order through the field's process and give
 * null or 0 when a link is absent. Sums are built in 64 bits and clamped to 32 on return.
 */
#include "schedule/czasytrwania.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/rounding.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"

namespace {

const THZlecenie* HZlecenie(const THPole& whpo)
{
    return whpo.wHProcesu ? whpo.wHProcesu->wHZlecenia : nullptr;
}

int64_t LiczbaSztuk(const THPole& whpo)
{
    const THZlecenie* hz = HZlecenie(whpo);
    // Without an order the count is 0, so the processing time becomes minus tjRed, not 0.
    return hz ? hz->LiczbaSztuk : 0;
}

const TZlecenieProd* ZlecenieP(const THPole& whpo)
{
    const THZlecenie* hz = HZlecenie(whpo);
    return hz ? hz->wZleceniaP : nullptr;
}

// The batch's processing time less the reduction, in 64 bits so a large
// batch cannot wrap; the caller checks that the field has a variant.
int64_t PracaPartii(const THPole& whpo)
{
    return LiczbaSztuk(whpo) * whpo.wWariantu->t - whpo.tjRed;
}

// x / 100 rounded toward plus infinity.
int64_t SetneWGore(int64_t x)
{
    // 250 gives 3 and -250 gives -2: integer division truncates toward zero, which already rounds
    // a negative value up.
    return x >= 0 ? (x + 99) / 100 : -(-x / 100);
}

} // namespace

int32_t tTrwania(const THPole& whpo, bool ZTpz)
{
    if (whpo.JestPrzerwa())
        return whpo.wPrzerwy->t;
    if (!whpo.wWariantu)
        return 0;
    return ClampToInt32(PracaPartii(whpo) + (ZTpz ? whpo.wWariantu->EwentualnyTpz() : 0));
}

int32_t tTrwaniaNormatywny(const THPole& whpo, bool ZTpz)
{
    if (whpo.JestPrzerwa())
        return whpo.wPrzerwy->t;
    if (!whpo.wWariantu)
        return 0;
    // With set-up times off the set-up counts in neither duration, and so
    // neither does its reduction.
    const bool zTpz = ZTpz && O_S && O_S->UstawieniaINI.UseSetupTimes;
    const int64_t tpz = zTpz ? int64_t{whpo.wWariantu->EwentualnyTpz()} - whpo.tpzRed : 0;
    return ClampToInt32(PracaPartii(whpo) + tpz);
}

int32_t tTrwaniaRzeczywisty(const THPole& whpo, bool)
{
    if (whpo.JestPrzerwa())
        return whpo.wPrzerwy->t;
    return ClampToInt32(int64_t{whpo.tZak} - tRozpoczeciaTpz(whpo));
}

int32_t tTrwaniaLotSizeNormatywny(const THPole& whpo)
{
    if (!whpo.wWariantu)
        return 0;
    const TZlecenieProd* zp = ZlecenieP(whpo);
    const int64_t partia = zp ? zp->LiczbaSztuk_wPartii : 0;
    const int64_t sztuk = LiczbaSztuk(whpo);
    // Without pieces there is nothing to share the reduction over.
    const int64_t udzialRed =
        sztuk == 0 ? 0 : RoundHalfEven(static_cast<double>(partia * whpo.tjRed) / static_cast<double>(sztuk));
    // With 10 pieces per production batch, t of 5, and a tjRed of 20 over 40 pieces, the share is
    // 5 and the result 45.
    return ClampToInt32(partia * whpo.wWariantu->t - udzialRed);
}

int32_t tTrwaniaZaZ(const THPole& whpo)
{
    if (whpo.JestPrzerwa())
        return whpo.wPrzerwy->t;
    if (!whpo.wWariantu)
        return 0;
    const TZlecenieProd* zp = ZlecenieP(whpo);
    // With RodzajPrzeplywu 3 the percentage is taken of one production batch, otherwise of the
    // scheduled order's whole processing time; the set-up counts in neither.
    const int64_t a = zp && zp->RodzajPrzeplywu == 3 ? tTrwaniaLotSizeNormatywny(whpo) : PracaPartii(whpo);
    // A nominal of 125 at 50 per cent gives 6250 hundredths, rounded up to 63.
    return ClampToInt32(SetneWGore(std::max<int64_t>(a, 0) * whpo.wWariantu->NastepnaPoProcentach));
}

int32_t tzGupt(const THPole& whpo)
{
    if (!whpo.wWariantu)
        return 0;
    return ClampToInt32(int64_t{whpo.wWariantu->t} * LiczbaSztuk(whpo) + whpo.wWariantu->tpz);
}

int32_t tRozpoczeciaTpz(const THPole& whpo)
{
    if (whpo.JestPrzerwa())
        return whpo.tRozp();
    // An operation field running from -5 to 20 therefore lasts 20, not 25, in tTrwaniaRzeczywisty.
    return std::max(whpo.tRozp(), 0);
}
