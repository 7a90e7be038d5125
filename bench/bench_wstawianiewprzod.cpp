// Times the forward insertion of every field of a schedule
// (WstawHPoleWPrzodDoGrupyZasobow), each field after its predecessor in its
// process, over the shop of warsztatwstawiania.h at 1x, 2x and 4x.
//
// The insertion itself crosses what lies ahead of its field: the nearest
// constraints by binary search, the map's slots; the time already booked
// reads only the complements of the field's process. Every pass also
// rebuilds the occupancy lists of the candidate resources from all the
// fields they hold and sums the workstation group's list from them, and
// the candidates' load sort key walks those fields as well; with the number
// of workstations fixed, those costs grow with the schedule, and so does
// the time per field from row to row.
// The allocations per field are counted too: the map, the lists and the
// constraints reuse their storage, and what the insertion itself keeps is
// the field's complements and their slots.
#include <algorithm>
#include <cstdint>

#include "placement/wstawianiewprzod.h"
#include "warsztatwstawiania.h"

int main()
{
    using namespace warsztat_wstawiania;
    return Uruchom("forward", {}, [](THarm_RS& wh, TPomiar& w) {
        for (const auto& hz : wh.ListaHZlecen)
            for (const auto& hp : hz->ListaHProcesow) {
                int32_t od = 0;
                // A field may be split into pieces: walk by position.
                for (std::size_t i = 0; i < hp->ListaHPol.size(); ++i) {
                    THPole* pole = hp->ListaHPol[i].get();
                    if (pole->Ustawione)
                        continue;
                    const DWIE_LICZBY d = WstawHPoleWPrzodDoGrupyZasobow(wh, pole, false, od, od);
                    w.nieudanych += d.CzasyOK ? 0 : 1;
                    od = std::max(od, pole->tZak);
                    ++w.pol;
                }
            }
    });
}
