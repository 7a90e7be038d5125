// Times the backward insertion of every field of a schedule
// (WstawHPoleWsteczDoGrupyZasobow) over the fields and the shop of the
// forward benchmark (warsztatwstawiania.h) at 1x, 2x and 4x: each process
// is placed from its order's due date down, its last field first, every
// field ending by the start of the field after it. The due dates lie close
// together late on the calendars, so the fields pile up below them as the
// forward ones pile up after 0, crossing the workstations' breaks.
//
// The insertion crosses what lies below its field: the nearest constraints
// by binary search, the map's slots. As forward, the fields pile up, so on a
// fixed number of workstations a field crosses more constraints the more
// fields there are, and the time per field rises with them. The
// allocations per field are counted too: the map, the lists and the
// constraints reuse their storage, and what the insertion itself keeps is
// the field's complements and their slots.
#include <algorithm>
#include <cstdint>

#include "placement/wstawianiewstecz.h"
#include "warsztatwstawiania.h"

namespace {

constexpr int32_t kTerminWykonania = 150000;

void TerminyWykonania(TProgramProdukcji& pp)
{
    int32_t z = 0;
    for (const auto& zp : pp.ListaZlecenP)
        zp->SetDueDate(kTerminWykonania - 37 * (z++ % 50));
}

} // namespace

int main(int argc, char** argv)
{
    using namespace warsztat_wstawiania;
    return Uruchom("backward", Skale(argc, argv), TerminyWykonania, [](THarm_RS& wh, TPomiar& w) {
        for (const auto& hz : wh.ListaHZlecen)
            for (const auto& hp : hz->ListaHProcesow) {
                int32_t doo = hz->wZleceniaP->DueDate();
                // Pieces of a split field go after it: walking down by
                // position meets every field before it once.
                for (std::size_t i = hp->ListaHPol.size(); i-- > 0;) {
                    THPole* pole = hp->ListaHPol[i].get();
                    if (pole->Ustawione)
                        continue;
                    const DWIE_LICZBY d = WstawHPoleWsteczDoGrupyZasobow(wh, pole, false, false, doo);
                    w.nieudanych += d.CzasyOK ? 0 : 1;
                    if (d.CzasyOK)
                        doo = std::min(doo, pole->tRozp());
                    ++w.pol;
                }
            }
    });
}
