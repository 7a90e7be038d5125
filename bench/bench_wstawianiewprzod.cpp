// Times the forward insertion of every field of a schedule
// (WstawHPoleWPrzodDoGrupyZasobow), each field after its predecessor in its
// process, over the shop of warsztatwstawiania.h at 1x, 2x and 4x.
//
// The insertion crosses what lies ahead of its field: the nearest
// constraints by binary search, the map's slots; the time already booked
// reads only the complements of the field's process, and the candidates'
// lists and loads are kept by their change stamps. Every order's first
// field starts from 0, so with the number of workstations fixed a field
// crosses more constraints the longer the schedule is, and the time per
// field rises with them from row to row.
// The allocations per field are counted too: the map, the lists and the
// constraints reuse their storage, and what the insertion itself keeps is
// the field's complements and their slots. Scales given on the command
// line run alone.
#include <algorithm>
#include <cstdint>

#include "placement/wstawianiewprzod.h"
#include "warsztatwstawiania.h"

int main(int argc, char** argv)
{
    using namespace warsztat_wstawiania;
    return Uruchom("forward", Skale(argc, argv), {}, [](THarm_RS& wh, TPomiar& w) {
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
