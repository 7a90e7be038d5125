// The ERP input both ERP benchmarks start from: 1,000 orders of 10 chained
// operations at 1x, over 50 resources of 20 available windows each.
#pragma once

#include <cstdint>

#include "exchange/ustrukturaaps.h"

namespace zorv::bench {

constexpr int32_t kZasobow = 50;
constexpr int32_t kOkien = 20;
constexpr int32_t kZlecen = 1000;
constexpr int32_t kOperacjiZlecenia = 10;

inline void DodajRelacje(TDaneWejsciowe& d, int32_t pod, int32_t nad)
{
    TRelacja& r = DodajElement(d.Relacje);
    r.OperacjaPod = pod;
    r.OperacjaNad = nad;
    r.Procent = Currency(100);
}

// Every resource with one available window of 16 hours a day.
inline void DodajKalendarze(TDaneWejsciowe& d)
{
    for (int32_t k = 1; k <= kZasobow; ++k) {
        TZasobKal& zk = DodajElement(d.Kalendarz);
        zk.Id = k;
        zk.Pojemnosc = 1;
        for (int32_t w = 0; w < kOkien; ++w) {
            TZasobCzasWolny& okno = DodajElement(zk.ZasobCzasyWolne);
            okno.CzasOd = 1440 * w;
            okno.CzasDo = 1440 * w + 960;
            okno.Wydajnosc = Currency(100);
        }
    }
}

// Operation i of order z on two resources that move on with both.
inline void DodajGrupeZasobow(TOperacja& o, int32_t z, int32_t i)
{
    TGrupa& g = DodajElement(o.GrupyZasobow);
    g.Id = 1;
    for (int32_t r = 0; r < 2; ++r) {
        TZasob& zas = DodajElement(g.Zasoby);
        zas.Id = (z + i + r) % kZasobow + 1;
        zas.Czas = 10 + i;
    }
}

} // namespace zorv::bench
