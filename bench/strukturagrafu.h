// Seeded random technology structures for the graph benchmarks: n processes
// of 5 operations; each but the last feeds one of the next eight, a third of
// them a second one too; the last is the structure's main process. The
// edges span a bounded number of layers.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/twariantoperacji.h"
#include "platform/random.h"

inline void PolaczProcesy(TProcesTech* poprzednik, TProcesTech* nastepnik)
{
    nastepnik->ListaPoprzednikowProcesu.push_back(poprzednik);
    poprzednik->ListaNastepnikowProcesu.push_back(nastepnik);
}

inline void StrukturaGrafu(TProgramProdukcji& pp, TStanowisko* ws, int32_t n)
{
    std::vector<TProcesTech*> procesy;
    for (int32_t i = 0; i < n; ++i) {
        TProcesTech* p = pp.DodajProcesT(nullptr, true, false, true, -1);
        for (int32_t o = 0; o < 5; ++o)
            p->DodajOperacje(true)->DodajUsunWariant(ws, true)->t = 1 + Random(20);
        procesy.push_back(p);
    }
    for (int32_t i = 0; i + 1 < n; ++i) {
        const int32_t zasieg = std::min(8, n - 1 - i);
        const int32_t j = i + 1 + Random(zasieg);
        PolaczProcesy(procesy[static_cast<std::size_t>(i)], procesy[static_cast<std::size_t>(j)]);
        const int32_t k = i + 1 + Random(zasieg);
        if (k != j && Random(3) == 0)
            PolaczProcesy(procesy[static_cast<std::size_t>(i)], procesy[static_cast<std::size_t>(k)]);
    }
}
