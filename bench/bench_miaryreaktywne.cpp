// Times the reactive measures that the indicator views take of every
// schedule of the current list against the reference schedule (the start
// deviation, the moved operations and the gapless neighbours on
// workstations): 100 variants rated against a reference of 1,000 orders of
// 10 operations (10,000 placed fields at 1x, then 2x and 4x) over 20
// workstations. Each variant is a copy of the reference with a tenth of its
// fields moved, made and freed outside the timing, and rated with the
// processor's caches overwritten, so that every size runs from main memory.
// Each measure finds the counterparts through one index of the variant, so
// the time per field should stay about the same from row to row.
#include <cstdint>
#include <memory>

#include "danepomiarow.h"
#include "pomiar.h"
#include "schedule/budowaharmonogramu.h"
#include "schedule/miaryreaktywne.h"

namespace {

constexpr int32_t kWariantow = 100;

// A copy of the reference whose every tenth field (from the n-th) starts 5
// later, each with its slot.
std::unique_ptr<THarm_RS> Wariant(const THarm_RS& wh0, int32_t n)
{
    std::unique_ptr<THarm_RS> wh = UtworzKopieHarmonogramu(wh0);
    int32_t i = 0;
    for (const auto& whs : wh->ListaHStanowisk)
        for (THPole* pole : whs->ListaHPol) {
            const int32_t dlugosc = pole->tZak - pole->tRozp();
            if (i++ % 10 == n % 10)
                pole->SettRozp(pole->tRozp() + 5);
            pole->tZak = pole->tRozp() + dlugosc;
            whs->DodajUzupelnienie(pole, nullptr);
        }
    return wh;
}

int64_t suma = 0;

TWynik Zmierz(int32_t skala)
{
    ZbudujProgram(1000 * skala);
    THarm_RS& wh0 = HarmonogramProgramu();
    RozmiescKolejno(wh0, ZleceniaHarmonogramu(wh0));
    TWynik w;
    for (int32_t n = 0; n < kWariantow; ++n) {
        const std::unique_ptr<THarm_RS> wh = Wariant(wh0, n);
        WyczyscPamiecPodreczna();
        w.ms += Czas([&] {
            suma += TotalStartingTimeDeviation(*wh, &wh0);
            suma += TheNumberOfMovedOperations(*wh, &wh0);
            suma += TheNumberOfCriticalOperations(*wh);
        });
    }
    w.okresy = PolaHarmonogramu(wh0).size() * kWariantow;
    HistoriaRS()->Czyszczenie();
    return w;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    DodajStanowiska();
    std::printf("the reactive measures of %d variants against the reference (orders of 10 placed operations)\n",
                kWariantow);
    DrukujSkalowanie("fields x var.", Zmierz);
    std::printf("(checksum %lld)\n", static_cast<long long>(suma));
    return 0;
}
