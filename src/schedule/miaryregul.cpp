#include "schedule/miaryregul.h"

#include <cstddef>
#include <cstdint>

#include "app/obslugaT.h"
#include "model/toperacjazlec.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "platform/rounding.h"
#include "schedule/nawigacja.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"

int32_t THProces::ProcessingTimeNormatywny() const
{
    int64_t suma = 0;
    for (const auto& pole : ListaHPol)
        suma += pole->tTrwaniaNormatywny(false);
    return ClampToInt32(suma);
}

int32_t THProces::LuzCPM() const
{
    if (ListaHPol.empty() || !ListaHPol.front()->wOperacjiZ)
        return 0;
    return ListaHPol.front()->wOperacjiZ->Luz;
}

float THProces::WskaznikGupty() const
{
    const std::size_t n = ListaHPol.size();
    if (n < 2)
        return 0;
    // Gupta times fit in 32 bits, so the sums of two cannot wrap in 64.
    const auto g = [this](std::size_t i) { return int64_t{ListaHPol[i]->tzGupt()}; };
    int64_t a = g(0) + g(1);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const int64_t s = g(i) + g(i + 1);
        if (s < a && s > 0)
            a = s;
    }
    if (a == 0)
        return 0;
    const int32_t e = g(0) < g(n - 1) ? -1 : 1;
    return static_cast<float>(static_cast<long double>(e) / a);
}

float THProces::WskaznikPalmera() const
{
    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    return sp ? ::WskaznikPalmera(*this, sp->ListaStanowisk) : 0;
}

float WskaznikPalmera(const THProces& whp, const TListaStanowisk& stanowiska)
{
    const int64_t m = static_cast<int64_t>(stanowiska.size());
    const int64_t sztuk = whp.wHZlecenia ? whp.wHZlecenia->LiczbaSztuk : 0;
    float suma = 0;
    for (int64_t j = m - 1; j >= 0; --j) {
        const THPole* pole = HPole(whp, stanowiska[static_cast<std::size_t>(j)]->Id);
        if (!pole)
            continue;
        // Exact up to 2^64 in extended precision; the integer terms of the
        // sum are whole numbers, so each step rounds once, to single.
        const long double wyraz = static_cast<long double>(2 * j - m + 1) * (int64_t{pole->wWariantu->t} * sztuk);
        suma = static_cast<float>(suma + wyraz);
    }
    return suma;
}

int32_t THZlecenie::ProcessingTimeNormatywny() const
{
    int64_t suma = 0;
    for (const auto& proces : ListaHProcesow)
        suma += proces->ProcessingTimeNormatywny();
    return ClampToInt32(suma);
}
