// Times painting the graph picture of a laid-out technology structure of 50
// processes of 5 operations (then 100 and 200), at preview scales 1 and 2,
// jitter off. Painting visits each box, node, edge and label once, so the
// time per element (box, node or edge) should stay about the same from row
// to row; the picture itself grows with the layers times the widest layer,
// so its size and the share of filling it are shown beside.
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/obslugaT.h"
#include "model/tsystemprodukcyjny.h"
#include "pomiar.h"
#include "strukturagrafu.h"
#include "views/gui/rysowaniegrafu.h"
#include "views/rysunekgrafu.h"

namespace {

constexpr int kPowtorzen = 5;

double Najlepszy(const std::function<void()>& praca)
{
    double ms = Czas(praca);
    for (int i = 1; i < kPowtorzen; ++i)
        ms = std::min(ms, Czas(praca));
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    UtworzO_S();
    O_S->KonstruktoryRPX();
    SystemProdukcyjny()->DodajStanowisko(nullptr, nullptr);
    TRysunekGrafu& rysunek = *O_S->wRysunekGrafu;
    rysunek.RodzajGrafu = 2;
    rysunek.RandomWysWezla = false;
    std::printf("%-6s %5s %9s %8s %13s %10s %10s %12s %10s\n", "size", "scale", "processes", "elements",
                "picture", "paint ms", "fill ms", "us/element", "vs 1x");
    double bazowy[3] = {0, 0, 0};
    for (const int32_t krotnosc : {1, 2, 4}) {
        TProgramProdukcji& pp = *ProgramProdukcji();
        pp.Czyszczenie();
        RandSeed = 54;
        StrukturaGrafu(pp, SystemProdukcyjny()->ListaStanowisk[0].get(), 50 * krotnosc);
        rysunek.iProcesuT = 50 * krotnosc - 1;
        rysunek.UtworzGraf(true);
        rysunek.wRysZlecenia->UlozGraf(true);
        const auto elementy = static_cast<double>(rysunek.wRysZlecenia->ListaRysProcesuT.size()
                                                  + rysunek.ListaWezlow.size() + rysunek.ListaKrawedzi.size());
        for (const double skala : {1.0, 2.0}) {
            QImage obraz;
            const double ms = Najlepszy([&] { obraz = ObrazGrafu(rysunek, skala); });
            if (obraz.isNull()) {
                std::printf("%-6s %5.0f picture too large to make\n", (std::to_string(krotnosc) + "x").c_str(),
                            skala);
                continue;
            }
            const double wypelnienie = Najlepszy([&] {
                QImage puste(obraz.size(), QImage::Format_RGB32);
                puste.fill(Qt::white);
            });
            const double naElement = 1000.0 * (ms - wypelnienie) / elementy;
            double& baza = bazowy[static_cast<int>(skala)];
            if (krotnosc == 1)
                baza = naElement;
            std::printf("%-6s %5.0f %9zu %8.0f %6d x %-5d %10.2f %10.2f %12.2f %9.2fx\n",
                        (std::to_string(krotnosc) + "x").c_str(), skala, rysunek.wRysZlecenia->ListaRysProcesuT.size(),
                        elementy, obraz.width(), obraz.height(), ms, wypelnienie, naElement, naElement / baza);
        }
    }
    rysunek.Clear();
    ZwolnijO_S();
    return 0;
}
