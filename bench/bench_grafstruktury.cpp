// Times the graph drawing of a technology structure: building it from the
// programme, the layered layout as a whole, and again its edge routing and
// its label placement alone, on seeded random structures of 50 processes of
// 5 operations (then 100 and 200), the node jitter on. Each process feeds
// one or two of the next eight, so the edges span a bounded number of
// layers; the time per element (process or dummy) should stay about the
// same from row to row.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "app/obslugaT.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "platform/random.h"
#include "views/etykietykrawedzi.h"
#include "views/rysunekgrafu.h"
#include "views/trasowaniekrawedzi.h"
#include "views/ukladgrafu.h"
#include "strukturagrafu.h"

namespace {

// The best of 20 runs: the small structures take well under a millisecond.
double Ms(const std::function<void()>& praca)
{
    double najlepszy = 1e300;
    for (int i = 0; i < 20; ++i) {
        RandSeed = 7;
        const auto start = std::chrono::steady_clock::now();
        praca();
        najlepszy = std::min(
            najlepszy, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return najlepszy;
}

} // namespace

int main()
{
    UtworzO_S();
    O_S->KonstruktoryRPX();
    SystemProdukcyjny()->DodajStanowisko(nullptr, nullptr);
    TRysunekGrafu& rysunek = *O_S->wRysunekGrafu;
    rysunek.RodzajGrafu = 2;
    rysunek.RandomWysWezla = true;
    std::printf("%-6s %9s %6s %8s %10s %10s %10s %10s %14s\n", "scale", "processes", "edges", "elements",
                "build ms", "layout ms", "route ms", "labels ms", "layout us/el.");
    double bazowy = 0;
    for (const int32_t skala : {1, 2, 4}) {
        const int32_t n = 50 * skala;
        TProgramProdukcji& pp = *ProgramProdukcji();
        pp.Czyszczenie();
        RandSeed = 54;
        StrukturaGrafu(pp, SystemProdukcyjny()->ListaStanowisk[0].get(), n);
        rysunek.iProcesuT = n - 1;
        const double budowa = Ms([&] { rysunek.UtworzGraf(true); });
        TUkladWarstw uklad;
        const double ukladanie = Ms([&] {
            rysunek.UtworzGraf(true);
            uklad = UlozGrafWarstwami(*rysunek.wRysZlecenia, true);
        }) - budowa;
        const double trasowanie = Ms([&] { TrasujKrawedzie(*rysunek.wRysZlecenia, uklad); });
        const double etykiety = Ms([&] { UlozEtykiety(*rysunek.wRysZlecenia, uklad.E); });
        const auto elementy = static_cast<double>(uklad.Elementy.size());
        if (skala == 1)
            bazowy = ukladanie / elementy;
        std::printf("%-6s %9zu %6zu %8.0f %10.2f %10.2f %10.2f %10.2f %14.2f   (%.2fx the 1x time per element)\n",
                    (std::to_string(skala) + "x").c_str(), rysunek.wRysZlecenia->ListaRysProcesuT.size(),
                    uklad.E.size(), elementy, budowa, ukladanie, trasowanie, etykiety,
                    1000.0 * ukladanie / elementy, ukladanie / elementy / bazowy);
    }
    rysunek.Clear();
    ZwolnijO_S();
    return 0;
}
