/*
 * Rates a resource from the rating blocks in its ledger, in two passes over the history. The first
 * pass adds the end weights into S and counts the matching blocks; the second adds up the value of
 * each block, which needs the finished S. Both passes use the same match test, so S and θ cover
 * the same blocks. The weights are read through the global O_S at every call.
 */
#include "model/ocenarezerwacji.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/zasob.h"

namespace {

bool PustyZakres(const ZASOB& zasob, int32_t Tod, int32_t Tdo)
{
    return zasob.ListaBC_Historia.empty() || Tod >= Tdo;
}

float WartoscBloku(const TBC_Block& b, int32_t Tod, int32_t Tdo, float alfa, float beta, float S)
{
    const int64_t s = b.wOkresu->PoczatekInt();
    const int64_t e = b.wOkresu->KoniecInt();
    // A block that only touches the range (s equal to Tdo, or e equal to Tod) passes this test:
    // its overlap is 0, but it still gets its share of the value.
    if (Tdo <= Tod || s > Tdo || e < Tod)
        return 0;
    // The differences are taken in 64 bits, as those of far-apart 32-bit times could overflow.
    // With range 0 to 100, block 50 to 150, both factors 0.5, Value 4, S 2 and weight 1, the
    // overlap is 0.5, the value share 1, and the result 0.25 + 1 = 1.25.
    const auto czesc = static_cast<float>(std::min<int64_t>(Tdo, e) - std::max<int64_t>(Tod, s))
                       / static_cast<float>(int64_t(Tdo) - int64_t(Tod));
    const float udzial = S != 0 ? alfa * b.Value / S : 0.0f;
    return static_cast<float>(BC_WagaKonca(b.wOkresu->KoniecInt())) * (beta * czesc + udzial);
}

} // namespace

double BC_WagaKonca(int32_t TEnd)
{
    return O_S ? O_S->BC_wspUtratyWartosciOkresu(TEnd) : 0.0;
}

bool BC_BlokOcenyKompetencji(const ZASOB& zasob, const TBC_Block& b, const QString& Kompetencja)
{
    if (b.Block_typeInt != TBC_Block::Ocena)
        return false;
    if (dynamic_cast<const TPracownik*>(&zasob))
        return b.Competence == Kompetencja;
    return dynamic_cast<const TStanowisko*>(&zasob) != nullptr;
}

float BC_Rating_SumaWagKompetencji(const ZASOB& zasob, const QString& Kompetencja, int32_t Tod, int32_t Tdo,
                                   int32_t& lo)
{
    lo = 0;
    if (PustyZakres(zasob, Tod, Tdo))
        return 0;
    float S = 0;
    for (const auto& b : zasob.ListaBC_Historia) {
        if (!BC_BlokOcenyKompetencji(zasob, *b, Kompetencja))
            continue;
        S += static_cast<float>(BC_WagaKonca(b->wOkresu->KoniecInt()));
        ++lo;
    }
    return S;
}

float BC_Rating_WartoscOkresuKompetencji(const ZASOB& zasob, const TBC_Block& wbc, const QString& Kompetencja,
                                         int32_t Tod, int32_t Tdo, float alfa, float beta)
{
    if (!BC_BlokOcenyKompetencji(zasob, wbc, Kompetencja))
        return 0;
    int32_t lo = 0;
    // This walks the whole ledger for one block, which is why BC_Rating_Kompetencja computes S
    // once and calls WartoscBloku itself.
    const float S = BC_Rating_SumaWagKompetencji(zasob, Kompetencja, Tod, Tdo, lo);
    return WartoscBloku(wbc, Tod, Tdo, alfa, beta, S);
}

float BC_Rating_Kompetencja(const ZASOB& zasob, const QString& Kompetencja, int32_t Tod, int32_t Tdo, int32_t& lo)
{
    const float S = BC_Rating_SumaWagKompetencji(zasob, Kompetencja, Tod, Tdo, lo);
    if (lo == 0)
        return 0;
    float theta = 0;
    for (const auto& b : zasob.ListaBC_Historia)
        if (BC_BlokOcenyKompetencji(zasob, *b, Kompetencja))
            theta += WartoscBloku(*b, Tod, Tdo, BC_Alfa, BC_Beta, S);
    return theta;
}
