// Times the building of a schedule from the programme
// (THistoriaRS.UtworzHarmonogramRS without a source) and the copy of the
// built schedule, on 1,000, 2,000 and 4,000 orders of 10 operations over 20
// workstations with 5 breaks each, and the emptying of the history holding
// both. Building and copying visit every field once (the copy also sorts
// each workstation's fields), so the time per field should stay about the
// same from row to row. Each step shows the best of five rounds.
#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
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
#include "schedule/thistoriars.h"

namespace {

constexpr int32_t kStanowisk = 20;
constexpr int32_t kProcesow = 50;
constexpr int32_t kOperacji = 10;
constexpr int32_t kRund = 5;

void ZbudujSystem(TSystemProdukcyjny& sp)
{
    for (int32_t i = 0; i < kStanowisk; ++i) {
        TStanowisko* ws = sp.DodajStanowisko(nullptr, nullptr);
        for (int32_t b = 0; b < 5; ++b)
            ws->Przerwy_Dodaj(sp, ws, 1000 * b, 100, QStringLiteral("b"), QStringLiteral("clRed"));
    }
}

// 50 processes of 10 operations, each with two variants on random
// workstations; orders drawn from them.
void ZbudujProgram(TProgramProdukcji& pp, const TSystemProdukcyjny& sp, int32_t zlecen)
{
    pp.Czyszczenie();
    for (int32_t p = 0; p < kProcesow; ++p) {
        TProcesTech* proces = pp.DodajProcesT(nullptr, true, false, true, -1);
        for (int32_t o = 0; o < kOperacji; ++o) {
            TOperacjaTech* op = proces->DodajOperacje(true);
            for (int32_t w = 0; w < 2; ++w) {
                TStanowisko* ws = sp.ListaStanowisk[static_cast<std::size_t>(Random(kStanowisk))].get();
                if (!op->WariantByWStanowiska(ws))
                    op->DodajUsunWariant(ws, true)->t = 1 + Random(20);
            }
        }
    }
    for (int32_t i = 0; i < zlecen; ++i) {
        TZlecenieProd* z =
            pp.DodajZlecenieP(pp.ListaProcesowT[static_cast<std::size_t>(Random(kProcesow))].get(), nullptr, true);
        z->LiczbaSztuk_wZleceniu = 1 + Random(100);
    }
}

struct TPomiary {
    double budowa = 0;
    double kopia = 0;
    double czyszczenie = 0;
    std::size_t pol = 0;
};

// One build, copy and emptying.
TPomiary ZmierzRaz()
{
    THistoriaRS& historia = *HistoriaRS();
    TPomiary w;
    WyczyscPamiecPodreczna();
    w.budowa = Czas([&] { historia.HistoriaZmianHarmonogramu.push_back(historia.UtworzHarmonogramRS(nullptr)); });
    const THarm_RS& zrodlo = *historia.HistoriaZmianHarmonogramu.back();
    WyczyscPamiecPodreczna();
    w.kopia = Czas([&] { historia.BiezacaListaHarmonogramow().push_back(historia.UtworzHarmonogramRS(&zrodlo)); });
    for (const auto& hz : zrodlo.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            w.pol += hp->ListaHPol.size();
    WyczyscPamiecPodreczna();
    w.czyszczenie = Czas([&] { historia.Czyszczenie(); });
    return w;
}

// The best of a few rounds of each step, so that a busy machine does not
// show as growth.
TPomiary Zmierz(int32_t skala)
{
    ZbudujProgram(*ProgramProdukcji(), *SystemProdukcyjny(), 1000 * skala);
    TPomiary najlepsze = ZmierzRaz();
    for (int32_t runda = 1; runda < kRund; ++runda) {
        const TPomiary w = ZmierzRaz();
        najlepsze.budowa = std::min(najlepsze.budowa, w.budowa);
        najlepsze.kopia = std::min(najlepsze.kopia, w.kopia);
        najlepsze.czyszczenie = std::min(najlepsze.czyszczenie, w.czyszczenie);
    }
    return najlepsze;
}

} // namespace

int main()
{
    UtworzO_S();
    O_S->KonstruktoryRPX();
    RandSeed = 1;
    ZbudujSystem(*SystemProdukcyjny());
    std::printf("orders of 10 operations over %d workstations with 5 breaks each\n", kStanowisk);
    std::map<int32_t, TPomiary> pomiary;
    for (int32_t skala : {1, 2, 4})
        pomiary[skala] = Zmierz(skala);
    const std::pair<const char*, double TPomiary::*> kolumny[] = {
        {"build", &TPomiary::budowa}, {"copy", &TPomiary::kopia}, {"empty", &TPomiary::czyszczenie}};
    for (const auto& [nazwa, pole] : kolumny) {
        std::printf("\n%s\n", nazwa);
        DrukujSkalowanie("fields", [&, pole = pole](int32_t skala) {
            return TWynik{pomiary[skala].*pole, pomiary[skala].pol};
        });
    }
    ZwolnijO_S();
    return 0;
}
