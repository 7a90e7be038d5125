// The layered layout: layers, dummies, order inside the layers, placement
// along both axes and the drawing's extent.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/tprocestech.h"
#include "platform/random.h"
#include "support/graffixture.h"
#include "support/modelbuilder.h"
#include "views/porzadkowaniewarstw.h"
#include "views/rysunekgrafu.h"
#include "views/ukladgrafu.h"

namespace zorv::test {
namespace {

std::vector<int32_t> Warstwy(const GrafTestowy& g, const TUkladWarstw& uklad)
{
    std::vector<int32_t> w;
    for (const auto& rp : g.rz.ListaRysProcesuT)
        w.push_back(uklad.Warstwa(rp.get()));
    return w;
}

std::vector<const TElementGrafu*> Atrapy(const TUkladWarstw& uklad)
{
    std::vector<const TElementGrafu*> a;
    for (const auto& e : uklad.Elementy)
        if (e->wKrawedzi)
            a.push_back(e.get());
    return a;
}

TEST(UkladGrafu, ChainWithASkippingEdgeGetsOneDummyInTheMiddleLayer)
{
    GrafTestowy g;
    g.Zbuduj(3, {{0, 1}, {1, 2}, {0, 2}});
    const TUkladWarstw uklad = UlozGrafWarstwami(g.rz, true);
    EXPECT_EQ(Warstwy(g, uklad), (std::vector<int32_t>{2, 1, 0}));
    const auto atrapy = Atrapy(uklad);
    ASSERT_EQ(atrapy.size(), 1u);
    EXPECT_EQ(atrapy[0]->Warstwa, 1);
    EXPECT_EQ(atrapy[0]->wKrawedzi->wRysProcesuP, &g[0]);
    EXPECT_EQ(atrapy[0]->wKrawedzi->wRysProcesuN, &g[2]);
    // Linked P -> dummy -> S, the direct neighbours without it.
    EXPECT_EQ(atrapy[0]->ListaLewo.front()->wRysProcesuT, &g[0]);
    EXPECT_EQ(atrapy[0]->ListaPrawo.front()->wRysProcesuT, &g[2]);
    // Left to right: layer 2 first.
    EXPECT_LT(g[0].px1, g[1].px0);
    EXPECT_LT(g[1].px1, g[2].px0);
    EXPECT_EQ(g[0].kolumna, 2);
}

TEST(UkladGrafu, PushingTowardPredecessorsTurnsTheLayers)
{
    // A -> B -> C and D -> C: D stands next to B, or next to A when pushed
    // toward the predecessors.
    struct Przypadek {
        bool doLewej;
        bool poziomo;
        std::vector<int32_t> warstwy;
    };
    const Przypadek przypadki[] = {
        {false, true, {2, 1, 0, 1}},
        {true, true, {2, 1, 0, 2}},
        {true, false, {2, 1, 0, 2}},
    };
    for (const Przypadek& p : przypadki) {
        GrafTestowy g;
        g.u.GrafDoLewej = p.doLewej;
        g.u.GrafPoziomo = p.poziomo;
        g.Zbuduj(4, {{0, 1}, {1, 2}, {3, 2}});
        const TUkladWarstw uklad = UlozGrafWarstwami(g.rz, true);
        EXPECT_EQ(Warstwy(g, uklad), p.warstwy);
        EXPECT_EQ(p.poziomo ? g[3].kolumna : g[3].wiersz, p.warstwy[3]);
    }
}

TEST(UkladGrafu, ProcessesPrecedingEachOtherEndAfterNPlusOnePasses)
{
    // Each pass lifts both by two; three passes for two processes.
    GrafTestowy g;
    g.Zbuduj(2, {{0, 1}, {1, 0}});
    const TUkladWarstw uklad = UlozGrafWarstwami(g.rz, true);
    EXPECT_EQ(uklad.PrzebiegiWarstw, 3);
    EXPECT_EQ(Warstwy(g, uklad), (std::vector<int32_t>{5, 6}));
    EXPECT_TRUE(Atrapy(uklad).empty());
    EXPECT_EQ(uklad.Elementy.size(), 2u);
    // The edge from the lower layer to the higher one is not linked.
    EXPECT_EQ(uklad.Elementy[1]->ListaPrawo.size(), 1u);
    EXPECT_TRUE(uklad.Elementy[0]->ListaPrawo.empty());
}

TEST(UkladGrafu, OneWalkGivesTheLayersOfThePassesWithoutCycles)
{
    // Random acyclic neighbours listed in shuffled order, so that the passes
    // need several rounds; both must agree.
    RandSeed = 121;
    for (int32_t proba = 0; proba < 300; ++proba) {
        const auto n = static_cast<std::size_t>(1 + Random(30));
        std::vector<std::size_t> porzadek(n);
        for (std::size_t i = 0; i < n; ++i)
            porzadek[i] = i;
        for (std::size_t i = n; i > 1; --i)
            std::swap(porzadek[i - 1], porzadek[static_cast<std::size_t>(Random(static_cast<int32_t>(i)))]);
        // porzadek[i] < porzadek[j] when j is a neighbour of i: no cycle.
        TSasiedzi sasiedzi(n);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                if (porzadek[j] > porzadek[i] && Random(4) == 0)
                    sasiedzi[i].push_back(j);
        std::vector<int32_t> jednymPrzejsciem(n, 0);
        ASSERT_TRUE(WarstwyBezCykli(sasiedzi, jednymPrzejsciem));
        std::vector<int32_t> przebiegami(n, 0);
        EXPECT_LE(WarstwyPrzebiegami(sasiedzi, przebiegami), static_cast<int32_t>(n) + 1);
        ASSERT_EQ(jednymPrzejsciem, przebiegami) << "proba " << proba;
    }
    std::vector<int32_t> warstwy(2, 0);
    EXPECT_FALSE(WarstwyBezCykli({{1}, {0}}, warstwy));
}

TEST(UkladGrafu, OneProcessHasOneLayerAndNoSweeps)
{
    GrafTestowy g;
    g.Zbuduj(1, {});
    const TUkladWarstw uklad = UlozGrafWarstwami(g.rz, true);
    EXPECT_EQ(uklad.F, 0);
    EXPECT_EQ(uklad.Przemiatania, 0);
    EXPECT_EQ(uklad.PrzebiegiWarstw, 0);
}

TEST(UkladGrafu, SweepsUntangleACrossing)
{
    // A -> D and B -> C start crossed (list order A, B over C, D).
    GrafTestowy g;
    g.Zbuduj(4, {{0, 3}, {1, 2}});
    TUkladWarstw poczatkowy = ZbudujWarstwy(g.rz, true);
    EXPECT_EQ(LiczbaPrzeciec(poczatkowy, 1), 1);
    const TUkladWarstw uklad = UlozGrafWarstwami(g.rz, true);
    EXPECT_EQ(uklad.Przemiatania, 12);
    EXPECT_EQ(LiczbaPrzeciec(uklad, 1), 0);
    EXPECT_EQ(g[0].py0 < g[1].py0, g[3].py0 < g[2].py0);

    // Kept as listed when the user has ordered the processes.
    GrafTestowy r;
    r.Zbuduj(4, {{0, 3}, {1, 2}});
    const TUkladWarstw reczny = UlozGrafWarstwami(r.rz, false);
    EXPECT_EQ(reczny.Przemiatania, 0);
    EXPECT_EQ(LiczbaPrzeciec(reczny, 1), 1);
}

TEST(UkladGrafu, SweepOfEqualCostKeepsTheEarlierOrder)
{
    // B -> D over A, C, D, E: a sweep draws D next to C, a move that
    // changes neither the crossings nor the distance to B (53 either side of
    // it), so the first order stays.
    GrafTestowy g;
    g.Zbuduj(5, {{1, 3}});
    const TUkladWarstw uklad = UlozGrafWarstwami(g.rz, true);
    EXPECT_EQ(uklad.Przemiatania, 12);
    std::vector<int32_t> wiersze;
    for (const std::size_t i : {0u, 2u, 3u, 4u})
        wiersze.push_back(g[i].wiersz);
    EXPECT_EQ(wiersze, (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST(UkladGrafu, JitterDrawsFromTheProgramsGenerator)
{
    // Pinned, the generator repeats the layout; every node stays within 10
    // of its unjittered row.
    std::vector<int32_t> pierwszy;
    for (int32_t powtorzenie = 0; powtorzenie < 2; ++powtorzenie) {
        GrafTestowy g;
        g.u.RandomWysWezla = true;
        g.Proces(QStringLiteral("A"), 4);
        g.Proces(QStringLiteral("B"), 3);
        g.Krawedz(0, 1);
        RandSeed = 2026;
        UlozGrafWarstwami(g.rz, true);
        std::vector<int32_t> y;
        for (const auto& w : g.wezly) {
            const int32_t odchylenie = w->y - (w->wRysProcesuT->py0 + g.u.dYWezla);
            EXPECT_GE(odchylenie, -10);
            EXPECT_LE(odchylenie, 10);
            y.push_back(odchylenie);
        }
        if (powtorzenie == 0)
            pierwszy = y;
        else
            EXPECT_EQ(y, pierwszy);
    }
    EXPECT_NE(std::count(pierwszy.begin(), pierwszy.end(), pierwszy.front()), 7);
}

TEST(UkladGrafu, CrossingsCountPairsInStrictlyOppositeOrder)
{
    // Upper layer A, B, C over lower D, E, F.
    struct Przypadek {
        std::vector<std::pair<std::size_t, std::size_t>> krawedzie;
        int64_t przeciecia;
    };
    const Przypadek przypadki[] = {
        {{{0, 3}, {1, 4}, {2, 5}}, 0},
        {{{0, 5}, {1, 4}, {2, 3}}, 3},
        {{{0, 4}, {0, 5}, {1, 3}}, 2},  // a shared upper end never crosses
        {{{0, 4}, {1, 4}, {2, 3}}, 2},  // nor does a shared lower end
        {{{0, 3}, {0, 4}, {0, 5}}, 0},
    };
    for (const Przypadek& p : przypadki) {
        GrafTestowy g;
        for (int32_t i = 0; i < 6; ++i)
            g.Proces(QString(QChar(u'A' + i)));
        for (const auto& [a, b] : p.krawedzie)
            g.Krawedz(a, b);
        TUkladWarstw uklad = ZbudujWarstwy(g.rz, false);
        ASSERT_EQ(uklad.F, 1);
        EXPECT_EQ(LiczbaPrzeciec(uklad, 1), p.przeciecia);
    }
}

TEST(UkladGrafu, JustificationPacksTheShortLayerFromStartMiddleOrEnd)
{
    // A and B over C; each element is 56 + 50 = 106 across, so C starts at
    // 0, is balanced between A and B (53), or packed to the end (106).
    struct Przypadek {
        int32_t justowanie;
        int32_t py0C;
    };
    for (const Przypadek p : {Przypadek{1, 20 + 0 + 25 + 30}, Przypadek{2, 20 + 53 + 25 + 30},
                              Przypadek{3, 20 + 106 + 25 + 30}}) {
        GrafTestowy g;
        g.u.justowanieProcesowWPionie = p.justowanie;
        g.Zbuduj(3, {{0, 2}, {1, 2}});
        UlozGrafWarstwami(g.rz, true);
        EXPECT_EQ(g[2].py0, p.py0C) << p.justowanie;
        EXPECT_EQ(g[0].py0, 75);
        EXPECT_EQ(g[1].py0, 181);
    }
}

TEST(UkladGrafu, ProcessWithoutOperationsMeasuresOneNodeWithMargins)
{
    for (const bool poziomo : {true, false}) {
        GrafTestowy g;
        g.u.GrafPoziomo = poziomo;
        g.u.dXWezla = 7;
        g.u.dYWezla = 13;
        g.rz.ListaRysProcesuT.push_back(std::make_unique<TRysProcesuT>(g.u, nullptr, 0));
        g[0].UtworzListeWezlowIKrawedziProcesu(nullptr, g.wezly, g.krawedzie);
        UlozGrafWarstwami(g.rz, true);
        EXPECT_EQ(g[0].px1 - g[0].px0, 36 + 2 * 7);
        EXPECT_EQ(g[0].py1 - g[0].py0, 36 + 2 * 13);
    }
}

TEST(UkladGrafu, OrderWithoutProcessesKeepsExtentZero)
{
    GrafTestowy g;
    const TUkladWarstw uklad = UlozGrafWarstwami(g.rz, true);
    EXPECT_TRUE(uklad.Elementy.empty());
    EXPECT_EQ(g.rz.px1, 0);
    EXPECT_EQ(g.rz.py1, 0);
}

class UkladStruktury : public ModelTest {};

TEST_F(UkladStruktury, ChainOfFiveThousandProcessesLaysOut)
{
    // Deep enough to exhaust the stack of a recursive walk over predecessors.
    const std::vector<TProcesTech*> lancuch = Lancuch(Program(), 5000, DodajStanowiska(System(), 1).front());
    TRysunekGrafu rysunek;
    rysunek.RodzajGrafu = 2;
    rysunek.iProcesuT = 4999;
    RandSeed = 1;
    rysunek.UtworzGraf(true);
    ASSERT_NE(rysunek.wRysZlecenia, nullptr);
    TRysZlecenia& rz = *rysunek.wRysZlecenia;
    ASSERT_EQ(rz.ListaRysProcesuT.size(), 5000u);
    const TUkladWarstw uklad = UlozGrafWarstwami(rz, true);
    EXPECT_EQ(uklad.F, 4999);
    EXPECT_EQ(uklad.Elementy.size(), 5000u);
    const TRysProcesuT* glowny = rz.JestJuzNaLiscie(lancuch.back());
    const TRysProcesuT* pierwszy = rz.JestJuzNaLiscie(lancuch.front());
    EXPECT_EQ(glowny->kolumna, 0);
    EXPECT_EQ(pierwszy->kolumna, 4999);
    EXPECT_LT(pierwszy->px1, glowny->px0);
    for (const TKrawedz* k : uklad.E) {
        EXPECT_TRUE(k->Bezier);
        EXPECT_TRUE(k->EtykietaUlozona);
    }
    EXPECT_GT(rz.px1, glowny->px1);
}

} // namespace
} // namespace zorv::test
