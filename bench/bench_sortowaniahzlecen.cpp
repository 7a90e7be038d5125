// Times the dispatching sorts of a schedule's orders
// (SortowanieBabelkoweHZlecen), each order rule on its own, on schedules of
// 10,000, 20,000 and 40,000 orders of 10 operations over 20 workstations,
// shuffled before every sort. Each key is taken once per order (Palmer's
// index looks up the process's field on every workstation), so the time
// per order should grow only with log n: about the same from column to
// column, where a quadratic sort would double it.
#include <QString>
#include <cstdint>
#include <cstdio>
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
#include "schedule/sortowania.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"

namespace {

constexpr int32_t kStanowisk = 20;
constexpr int32_t kProcesow = 50;
constexpr int32_t kOperacji = 10;

const char* const kReguly[] = {"minPrior",       "maxPrior", "MinDueDate", "MaxDueDate", "MinReleaseDate",
                               "MaxReleaseDate", "LPT",      "SPT",        "Gupta",      "Palmer"};

// 50 processes of 10 operations, each on a random workstation with random
// unit and set-up times; orders drawn from them with random priorities,
// dates and quantities.
void ZbudujProgram(TProgramProdukcji& pp, const TSystemProdukcyjny& sp, int32_t zlecen)
{
    pp.Czyszczenie();
    for (int32_t p = 0; p < kProcesow; ++p) {
        TProcesTech* proces = pp.DodajProcesT(nullptr, true, false, true, -1);
        for (int32_t o = 0; o < kOperacji; ++o) {
            TStanowisko* ws = sp.ListaStanowisk[static_cast<std::size_t>(Random(kStanowisk))].get();
            TWariantOperacji* w = proces->DodajOperacje(true)->DodajUsunWariant(ws, true);
            w->t = 1 + Random(20);
            w->tpz = Random(10);
        }
    }
    for (int32_t i = 0; i < zlecen; ++i) {
        TZlecenieProd* z =
            pp.DodajZlecenieP(pp.ListaProcesowT[static_cast<std::size_t>(Random(kProcesow))].get(), nullptr, true);
        z->LiczbaSztuk_wZleceniu = 1 + Random(100);
        z->Priorytet = Random(100);
        z->SetReleaseDate(Random(10000));
        z->SetDueDate(Random(10000));
    }
}

// Fisher-Yates on the program's generator.
void Wymieszaj(std::vector<std::unique_ptr<THZlecenie>>& lista)
{
    for (std::size_t i = lista.size(); i > 1; --i)
        std::swap(lista[i - 1], lista[static_cast<std::size_t>(Random(static_cast<int32_t>(i)))]);
}

// Milliseconds of each rule's sort on one schedule.
std::map<QString, double> Zmierz(int32_t skala)
{
    ZbudujProgram(*ProgramProdukcji(), *SystemProdukcyjny(), 10000 * skala);
    THistoriaRS& historia = *HistoriaRS();
    historia.HistoriaZmianHarmonogramu.push_back(historia.UtworzHarmonogramRS(nullptr));
    THarm_RS& wh = *historia.HistoriaZmianHarmonogramu.back();
    std::map<QString, double> ms;
    for (const char* Jak : kReguly) {
        Wymieszaj(wh.ListaHZlecen);
        ms[QString::fromUtf8(Jak)] = Czas([&] { SortowanieBabelkoweHZlecen(wh, QString::fromUtf8(Jak)); });
    }
    historia.Czyszczenie();
    return ms;
}

} // namespace

int main()
{
    UtworzO_S();
    O_S->KonstruktoryRPX();
    RandSeed = 1;
    for (int32_t i = 0; i < kStanowisk; ++i)
        SystemProdukcyjny()->DodajStanowisko(nullptr, nullptr);
    std::map<int32_t, std::map<QString, double>> pomiary;
    for (int32_t skala : {1, 2, 4})
        pomiary[skala] = Zmierz(skala);
    std::printf("orders of 10 operations over %d workstations, shuffled before each sort\n", kStanowisk);
    std::printf("%-15s %9s %9s %9s   %s\n", "rule", "ms 10k", "ms 20k", "ms 40k", "us/order at 1x, 2x, 4x");
    for (const char* Jak : kReguly) {
        const QString k = QString::fromUtf8(Jak);
        const auto us = [&](int32_t skala) { return 1000.0 * pomiary[skala][k] / (10000.0 * skala); };
        std::printf("%-15s %9.2f %9.2f %9.2f   %.3f %.3f %.3f\n", Jak, pomiary[1][k], pomiary[2][k], pomiary[4][k],
                    us(1), us(2), us(4));
    }
    ZwolnijO_S();
    return 0;
}
