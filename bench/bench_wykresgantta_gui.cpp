// Times the Gantt chart of the schedule window with 10,000 bars at 1x (then
// 2x and 4x) on 200 rows: filling it through the bar bookkeeping (two-line
// labels, a size and an order colour per bar), painting it off screen at
// 1200 x 700, painting a view zoomed to a tenth of the time range, and
// highlighting the bars of one selected order among 100. Filling, painting
// and highlighting visit each bar once, so their time per bar should stay
// about the same from row to row; the zoomed paint should cost about a
// tenth of the whole one (bars out of view are passed over by one test).
#include <QGuiApplication>
#include <QImage>
#include <algorithm>

#include "app/ganttseries.h"
#include "app/stanform_k3.h"
#include "danepomiarow.h"
#include "platform/gui/chartpainter.h"
#include "pomiar.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"

namespace {

constexpr int kBarow = 10000;
constexpr int kWierszy = 200;
constexpr int kPowtorzen = 3;
const QSize kRozmiar(1200, 700);

struct TPomiar {
    std::size_t bary = 0;
    double wypelnienie = 0;
    double rysowanie = 0;
    double powiekszenie = 0;
    double wyroznienie = 0;
};

double Najlepszy(const std::function<void()>& praca)
{
    double ms = Czas(praca);
    for (int i = 1; i < kPowtorzen; ++i)
        ms = std::min(ms, Czas(praca));
    return ms;
}

void Wypelnij(TChart& chart, int bary, const std::vector<THZlecenie*>& zlecenia)
{
    ClearGanttChart();
    const int kolumn = bary / kWierszy;
    for (int i = 0; i < bary; ++i) {
        const int k = i % 2 == 0 ? 1 : 3;
        const int wiersz = i % kWierszy + 1;
        const double start = (i / kWierszy) * 10 + i % 7;
        const TColor kolor = RGBToColor(static_cast<uint8_t>(i * 37), static_cast<uint8_t>(i * 11), 200);
        const int bar = chart.Series(k).AddGantt(start, start + 8, wiersz,
                                                 QStringLiteral("Op%1\nZ%2").arg(i).arg(i % 100), kolor);
        SetGanttBarSize(k, bar, 0.3 + 0.1 * (i % 6));
        SetGanttBarOrderColour(k, bar, zlecenia[static_cast<std::size_t>(i) % zlecenia.size()], kolor);
    }
    SetupGanttAxes(false, kWierszy, 0, kolumn * 10 + 20);
}

TPomiar Zmierz(int32_t skala)
{
    TStanForm_k3& okno = OtworzOkno<TStanForm_k3>();
    TChart& chart = okno.Chart1;
    chart.SetClientSize(kRozmiar);
    THarm_RS& wh = *HistoriaRS()->WyswietlanyHarmonogram;
    const std::vector<THZlecenie*> zlecenia = ZleceniaHarmonogramu(wh);
    const int bary = kBarow * skala;
    TPomiar p;
    p.bary = static_cast<std::size_t>(bary);
    p.wypelnienie = Najlepszy([&] { Wypelnij(chart, bary, zlecenia); });
    p.rysowanie = Najlepszy([&] { RenderChart(chart, kRozmiar); });
    p.wyroznienie = Najlepszy([&] { HighlightSelectedOrdersOnGantt(); });
    const double lo = chart.BottomAxis().Minimum();
    const double hi = chart.BottomAxis().Maximum();
    chart.BottomAxis().SetMinMax(lo + (hi - lo) * 0.45, lo + (hi - lo) * 0.55);
    p.powiekszenie = Najlepszy([&] { RenderChart(chart, kRozmiar); });
    ZamknijOkno<TStanForm_k3>();
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TRdzenPomiaru rdzen;
    DodajStanowiska();
    ZbudujProgram(100);
    THarm_RS& wh = HarmonogramProgramu();
    HistoriaRS()->WyswietlanyHarmonogram = &wh;
    // One order selected through a mark on its first field.
    auto mark = std::make_unique<TWhpoWuzTermin>();
    mark->whpo = PolaHarmonogramu(wh).front();
    wh.ListaZaznaczonychNaGancie_Whut.push_back(std::move(mark));

    // A round first, so that the allocator's and the fonts' first use does
    // not land on the 1x row.
    Zmierz(1);
    const auto pomiary = ZmierzWSkalach(Zmierz);
    std::printf("%-6s %8s %12s %12s %12s %12s   (us per bar; zoomed: ms)\n", "scale", "bars", "fill",
                "paint", "highlight", "zoomed ms");
    for (const auto& [skala, p] : pomiary) {
        const double n = static_cast<double>(p.bary);
        std::printf("%-6s %8zu %12.3f %12.3f %12.3f %12.1f   (whole paint %.1f ms)\n",
                    (std::to_string(skala) + "x").c_str(), p.bary, 1000 * p.wypelnienie / n,
                    1000 * p.rysowanie / n, 1000 * p.wyroznienie / n, p.powiekszenie, p.rysowanie);
    }
    HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    ReleaseGanttChartState();
    return 0;
}
