// Times the schedule fingerprint (THarm_RS.SetMD5) on schedules of 10,000,
// 20,000 and 40,000 placed operation fields (orders of 10 operations over 20
// workstations, every field with one complement slot), 20 fingerprints
// each. Every field is described once and hashed once through buffers that
// keep their capacity, so the time per field should stay about the same
// from row to row.
#include <cstdint>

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
#include "schedule/odciskharmonogramu.h"
#include "schedule/thistoriars.h"
#include "schedule/wyszukiwanie.h"

namespace {

constexpr int32_t kStanowisk = 20;
constexpr int32_t kProcesow = 50;
constexpr int32_t kOperacji = 10;
constexpr int32_t kPowtorzen = 20;

// 50 processes of 10 operations on random workstations; 1,000 orders per
// scale drawn from them.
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
    for (int32_t i = 0; i < zlecen; ++i) {
        TZlecenieProd* z =
            pp.DodajZlecenieP(pp.ListaProcesowT[static_cast<std::size_t>(Random(kProcesow))].get(), nullptr, true);
        z->LiczbaSztuk_wZleceniu = 1 + Random(100);
    }
}

// Every field placed on its workstation with one slot.
std::size_t Rozstaw(THarm_RS& wh)
{
    std::size_t pol = 0;
    int32_t t = 0;
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& pole : hp->ListaHPol) {
                THStanowisko* whs = HStanowiskoByIDStanowiska(wh, pole->wWariantu->wStanowiska->Id);
                pole->SettRozp(t);
                pole->tZak = t + 10;
                pole->Ustawione = true;
                pole->wHStanowiska = whs;
                whs->ListaHPol.push_back(pole.get());
                whs->DodajUzupelnienie(pole.get(), nullptr);
                t += 3;
                ++pol;
            }
    return pol;
}

TWynik Zmierz(int32_t skala)
{
    ZbudujProgram(*ProgramProdukcji(), *SystemProdukcyjny(), 1000 * skala);
    THistoriaRS& historia = *HistoriaRS();
    historia.HistoriaZmianHarmonogramu.push_back(historia.UtworzHarmonogramRS(nullptr));
    THarm_RS& wh = *historia.HistoriaZmianHarmonogramu.back();
    const std::size_t pol = Rozstaw(wh);
    SetMD5(wh);
    TWynik w;
    w.ms = Czas([&] {
               for (int32_t i = 0; i < kPowtorzen; ++i)
                   SetMD5(wh);
           })
           / kPowtorzen;
    w.okresy = pol;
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
    std::printf("one fingerprint (mean of %d) of a schedule of orders of 10 placed operations\n", kPowtorzen);
    DrukujSkalowanie("fields", Zmierz);
    ZwolnijO_S();
    return 0;
}
