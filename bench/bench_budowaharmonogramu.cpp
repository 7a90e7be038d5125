// Times the building of a schedule from the programme
// (THistoriaRS.UtworzHarmonogramRS without a source) and the copy of the
// built schedule, on 1,000, 2,000 and 4,000 orders of 10 operations over 20
// workstations with 5 breaks each, and the emptying of the history holding
// both. Building and copying visit every field once (the copy also sorts
// each workstation's fields), so the time per field should stay about the
// same from row to row. Each step shows the best of five rounds.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "danepomiarow.h"
#include "pomiar.h"

namespace {

constexpr int32_t kRund = 5;

// Five breaks on each workstation.
void DodajPrzerwy(TSystemProdukcyjny& sp, TStanowisko& ws)
{
    for (int32_t b = 0; b < 5; ++b)
        ws.Przerwy_Dodaj(sp, &ws, 1000 * b, 100, QStringLiteral("b"), QStringLiteral("clRed"));
}

// Each operation with two variants on random workstations (one when both
// draws give the same).
void DwaLosoweWarianty(TOperacjaTech& op, int32_t)
{
    for (int32_t w = 0; w < 2; ++w)
        DodajLosowyWariant(op);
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
    w.pol = PolaHarmonogramu(zrodlo).size();
    WyczyscPamiecPodreczna();
    w.czyszczenie = Czas([&] { historia.Czyszczenie(); });
    return w;
}

// The best of a few rounds of each step, so that a busy machine does not
// show as growth.
TPomiary Zmierz(int32_t skala)
{
    ZbudujProgram(1000 * skala, DwaLosoweWarianty);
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
    TRdzenPomiaru rdzen;
    DodajStanowiska(DodajPrzerwy);
    std::printf("orders of 10 operations over %d workstations with 5 breaks each\n", kStanowisk);
    DrukujKolumny(ZmierzWSkalach(Zmierz),
                  {{"build", &TPomiary::budowa}, {"copy", &TPomiary::kopia}, {"empty", &TPomiary::czyszczenie}});
    return 0;
}
