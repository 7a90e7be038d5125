// Times the schedule fingerprint (THarm_RS.SetMD5) on schedules of 10,000,
// 20,000 and 40,000 placed operation fields (orders of 10 operations over 20
// workstations, every field with one complement slot), 20 fingerprints
// each. Every field is described once and hashed once through buffers that
// keep their capacity, so the time per field should stay about the same
// from row to row.
#include <cstdint>

#include "danepomiarow.h"
#include "pomiar.h"
#include "schedule/odciskharmonogramu.h"

namespace {

constexpr int32_t kPowtorzen = 20;

// Every field placed on its workstation with one slot, each starting 3
// units after the one before and lasting 10.
std::size_t Rozstaw(THarm_RS& wh)
{
    const std::vector<THPole*> pola = PolaHarmonogramu(wh);
    int32_t t = 0;
    for (THPole* pole : pola) {
        Ustaw(*pole, *HStanowiskoByIDStanowiska(wh, StanowiskoHPola(*pole)->Id), t, t + 10);
        t += 3;
    }
    return pola.size();
}

TWynik Zmierz(int32_t skala)
{
    ZbudujProgram(1000 * skala);
    THarm_RS& wh = HarmonogramProgramu();
    const std::size_t pol = Rozstaw(wh);
    SetMD5(wh);
    TWynik w;
    w.ms = Czas([&] {
               for (int32_t i = 0; i < kPowtorzen; ++i)
                   SetMD5(wh);
           })
           / kPowtorzen;
    w.okresy = pol;
    HistoriaRS()->Czyszczenie();
    return w;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    DodajStanowiska();
    std::printf("one fingerprint (mean of %d) of a schedule of orders of 10 placed operations\n", kPowtorzen);
    DrukujSkalowanie("fields", Zmierz);
    return 0;
}
