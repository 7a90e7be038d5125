/*
 * Scores an order from its processing time and the number of fields in its main process.
 */
#include "generation/yv_zlecenie.h"

#include "schedule/thzlecenie.h"

namespace {

int32_t LiczbaPolProcesuGlownego(const THZlecenie& whz)
{
    return whz.wHProcesuGlownego ? static_cast<int32_t>(whz.wHProcesuGlownego->ListaHPol.size()) : 0;
}

} // namespace

YV_Zlecenie::YV_Zlecenie(THZlecenie* whz)
    : wHZlecenia(whz)
{
}

double YV_Zlecenie::WyznaczOcene(const TWagiOcenyYV& wagi)
{
    const double T = wHZlecenia ? wHZlecenia->ProcessingTimeNormatywny() : 0;
    const int32_t n = wHZlecenia ? LiczbaPolProcesuGlownego(*wHZlecenia) : 0;
    // Avoids dividing by zero; T = 120 over 4 fields gives W = 30. Without an order the score is
    // RozNor + MaxZloz.
    const double W = n < 1 ? 0.0 : T / n;
    ocena = wagi.SumWZ * T + wagi.RozNor * 1 + wagi.MaxZloz * 1 + wagi.MeanW * W;
    return ocena;
}
