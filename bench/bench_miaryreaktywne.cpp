// Times the reactive measures that the indicator views take of every
// schedule of the current list against the reference schedule (the start
// deviation, the moved operations and the gapless neighbours on
// workstations): 100 variants rated against a reference of 1,000 orders of
// 10 operations (10,000 placed fields at 1x, then 2x and 4x) over 20
// workstations. Each variant is a copy of the reference with a tenth of its
// fields moved, made and freed outside the timing. Each measure finds the
// counterparts through one index of the variant, so the time per field
// should stay about the same from row to row.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/random.h"
#include "pomiar.h"
#include "schedule/budowaharmonogramu.h"
#include "schedule/miaryreaktywne.h"
#include "schedule/thistoriars.h"
#include "schedule/wyszukiwanie.h"

namespace {

constexpr int32_t kStanowisk = 20;
constexpr int32_t kProcesow = 50;
constexpr int32_t kOperacji = 10;
constexpr int32_t kWariantow = 100;

// 50 processes of 10 operations on random workstations; orders drawn from
// them.
void ZbudujProgram(TProgramProdukcji& pp, const TSystemProdukcyjny& sp, int32_t zlecen)
{
    pp.Czyszczenie();
    for (int32_t p = 0; p < kProcesow; ++p) {
        TProcesTech* proces = pp.DodajProcesT(nullptr, true, false, true, -1);
        for (int32_t o = 0; o < kOperacji; ++o) {
            TStanowisko* ws = sp.ListaStanowisk[static_cast<std::size_t>(Random(kStanowisk))].get();
            proces->DodajOperacje(true)->DodajUsunWariant(ws, true)->t = 1 + Random(20);
        }
    }
    for (int32_t i = 0; i < zlecen; ++i)
        pp.DodajZlecenieP(pp.ListaProcesowT[static_cast<std::size_t>(Random(kProcesow))].get(), nullptr, true);
}

// Every field of the orders one after another on its workstation, mostly
// without a gap, each with one slot.
std::size_t Rozmiesc(THarm_RS& wh)
{
    std::vector<int32_t> zegar(kStanowisk, 0);
    std::size_t pol = 0;
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& pole : hp->ListaHPol) {
                THStanowisko* whs = HStanowiskoByIDStanowiska(wh, pole->wWariantu->wStanowiska->Id);
                int32_t& t = zegar[static_cast<std::size_t>(whs->wStanowiska->NrInstancji - 1)];
                t += Random(4) == 0 ? 3 : 0;
                pole->SettRozp(t);
                pole->tZak = t + 10;
                pole->Ustawione = true;
                pole->wHStanowiska = whs;
                whs->ListaHPol.push_back(pole.get());
                whs->DodajUzupelnienie(pole.get(), nullptr);
                t += 10;
                ++pol;
            }
    return pol;
}

// A copy of the reference whose every tenth field (from the n-th) starts 5
// later, each with its slot.
std::unique_ptr<THarm_RS> Wariant(const THarm_RS& wh0, int32_t n)
{
    std::unique_ptr<THarm_RS> wh = UtworzKopieHarmonogramu(wh0);
    int32_t i = 0;
    for (const auto& whs : wh->ListaHStanowisk)
        for (THPole* pole : whs->ListaHPol) {
            if (i++ % 10 == n % 10)
                pole->SettRozp(pole->tRozp() + 5);
            pole->tZak = pole->tRozp() + 10;
            whs->DodajUzupelnienie(pole, nullptr);
        }
    return wh;
}

int64_t suma = 0;

TWynik Zmierz(int32_t skala)
{
    ZbudujProgram(*ProgramProdukcji(), *SystemProdukcyjny(), 1000 * skala);
    THistoriaRS& historia = *HistoriaRS();
    historia.HistoriaZmianHarmonogramu.push_back(historia.UtworzHarmonogramRS(nullptr));
    const THarm_RS& wh0 = *historia.HarmonogramOdniesienia();
    const std::size_t pol = Rozmiesc(*historia.HistoriaZmianHarmonogramu.back());
    TWynik w;
    for (int32_t n = 0; n < kWariantow; ++n) {
        const std::unique_ptr<THarm_RS> wh = Wariant(wh0, n);
        w.ms += Czas([&] {
            suma += TotalStartingTimeDeviation(*wh, &wh0);
            suma += TheNumberOfMovedOperations(*wh, &wh0);
            suma += TheNumberOfCriticalOperations(*wh);
        });
    }
    w.okresy = pol * kWariantow;
    historia.Czyszczenie();
    return w;
}

} // namespace

int main()
{
    UtworzO_S();
    O_S->KonstruktoryRPX();
    RandSeed = 1;
    for (int32_t i = 0; i < kStanowisk; ++i)
        SystemProdukcyjny()->DodajStanowisko(nullptr, nullptr);
    std::printf("the reactive measures of %d variants against the reference (orders of 10 placed operations)\n",
                kWariantow);
    DrukujSkalowanie("fields x var.", Zmierz);
    std::printf("(checksum %lld)\n", static_cast<long long>(suma));
    ZwolnijO_S();
    return 0;
}
