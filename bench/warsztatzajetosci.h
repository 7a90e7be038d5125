// Shared by the benchmarks of occupancy lists and load charts: competence
// groups of new workers, and a programme whose operations each run on a
// drawn workstation with a worker of a drawn group, with orders of one
// piece drawn from its processes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/random.h"

namespace warsztat_zajetosci {

// grup groups of pracownikow new workers each, on the calendar kal.
inline void DodajGrupy(TSystemProdukcyjny& sp, TKalendarz* kal, int32_t grup, int32_t pracownikow)
{
    for (int32_t g = 0; g < grup; ++g) {
        TGrupaKompetencji* wgk = sp.DodajGrupeKompetencji(nullptr);
        for (int32_t p = 0; p < pracownikow; ++p) {
            TPracownik* wp = sp.DodajPracownika(nullptr, kal, true);
            wgk->ListaKompetencji.push_back(wp->DodajKompetencje(wp, wgk, 1));
        }
    }
}

// procesow processes of operacji operations, each with its unit time from
// czas (drawn first), a variant on a drawn workstation and a worker of a
// drawn group; then pol / operacji orders of one piece of drawn processes.
inline void ZbudujProgram(TProgramProdukcji& pp, const TSystemProdukcyjny& sp, int32_t procesow, int32_t operacji,
                          int32_t pol, const std::function<int32_t()>& czas)
{
    const auto stanowisk = static_cast<int32_t>(sp.ListaStanowisk.size());
    const auto grup = static_cast<int32_t>(sp.ListaGrupKompetencji.size());
    pp.Czyszczenie();
    for (int32_t p = 0; p < procesow; ++p) {
        TProcesTech* proces = pp.DodajProcesT(nullptr, true, false, true, -1);
        for (int32_t o = 0; o < operacji; ++o) {
            TOperacjaTech* op = proces->DodajOperacje(true);
            const int32_t t = czas();
            op->DodajUsunWariant(sp.ListaStanowisk[static_cast<std::size_t>(Random(stanowisk))].get(), true)->t = t;
            op->DodajKompetencje(nullptr, sp.ListaGrupKompetencji[static_cast<std::size_t>(Random(grup))].get(), 1,
                                 1, -1, -1, 0);
        }
    }
    for (int32_t i = 0; i < pol / operacji; ++i)
        pp.DodajZlecenieP(pp.ListaProcesowT[static_cast<std::size_t>(Random(procesow))].get(), nullptr, true)
            ->LiczbaSztuk_wZleceniu = 1;
}

} // namespace warsztat_zajetosci
