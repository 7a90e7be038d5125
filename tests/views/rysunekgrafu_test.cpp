// Building the graph drawings of an order, a process and a technology
// structure from the programme.
#include <gtest/gtest.h>

#include "model/toperacjatech.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "support/modelbuilder.h"
#include "support/zleceniegrafu.h"
#include "views/rysunekgrafu.h"

namespace zorv::test {
namespace {

// The raw pointers refer to objects made by UtworzZlecenieGrafu and are not freed here. Each test
// gets its own fixture, so edits to operation times or drawing options do not carry over.
class RysunekGrafuTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        const ZlecenieGrafu z = UtworzZlecenieGrafu(Program(), System());
        p1 = z.p1;
        p2 = z.p2;
        p3 = z.p3;
        zlecenie = z.zlecenie;
        // Tests below compare exact sizes and coordinates, so they run with this switch off.
        rysunek.RandomWysWezla = false;
    }

    // Looks p up afresh in the current wRysZlecenia, so UtworzGraf must have succeeded before the
    // call. EXPECT_NE only records a failure and does not stop the return, so p has to be part of
    // the drawn graph.
    const TRysProcesuT& Rys(const TProcesTech* p) const
    {
        const TRysProcesuT* rp = rysunek.wRysZlecenia->JestJuzNaLiscie(p);
        EXPECT_NE(rp, nullptr);
        return *rp;
    }

    // Joins each node's name and first feature with a slash, in list order, so one comparison
    // covers labels, features, count and sequence, as in "Op1/2".
    static QStringList Nazwy(const TRysProcesuT& rp)
    {
        QStringList n;
        for (const TWezel* w : rp.ListaWezlow)
            n << w->Nazwa + QLatin1Char('/') + w->Cecha1;
        return n;
    }

    TProcesTech* p1 = nullptr;
    TProcesTech* p2 = nullptr;
    TProcesTech* p3 = nullptr;
    TZlecenieProd* zlecenie = nullptr;
    TRysunekGrafu rysunek;
};

// Redraws the same object for each value of OznaczenieOperacji. Only the part before the slash
// changes with it: the first node of P3 reads Op1, KP3Op1 or Nazwa P3Op1, while its 2 stays.
TEST_F(RysunekGrafuTest, OrderGraphHasANodePerOperationLabelledByTheChosenField)
{
    struct Przypadek {
        int32_t oznaczenie;
        QStringList p3;
    };
    const Przypadek przypadki[] = {
        {0, {"Op1/2", "Op2/6", "Op3/??"}},
        {1, {"KP3Op1/2", "KP3Op2/6", "KP3Op3/??"}},
        {2, {"Nazwa P3Op1/2", "Nazwa P3Op2/6", "Nazwa P3Op3/??"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.oznaczenie);
        rysunek.OznaczenieOperacji = p.oznaczenie;
        rysunek.iZlecenia = 0;
        rysunek.UtworzGraf(false);
        // ASSERT rather than EXPECT, because the lines below and Rys dereference this pointer.
        ASSERT_NE(rysunek.wRysZlecenia, nullptr);
        EXPECT_EQ(rysunek.wRysZlecenia->Nazwa, QStringLiteral("Graf zlecenia: ") + zlecenie->Id + ", Wozek");
        EXPECT_EQ(rysunek.wRysZlecenia->ListaRysProcesuT.size(), 3u);
        EXPECT_EQ(Nazwy(Rys(p3)), p.p3);
        // 2 nodes of P1, 1 of P2 and 3 of P3. The total stays 6 on each pass, so a rebuild
        // replaces the earlier nodes instead of adding to them.
        EXPECT_EQ(rysunek.ListaWezlow.size(), 6u);
        EXPECT_EQ(Rys(p3).wProcesuZ->wProcesuT, p3);
    }
}

TEST_F(RysunekGrafuTest, OrderGraphLinksTheChainInsideAndTheProcessesBetween)
{
    rysunek.iZlecenia = 0;
    rysunek.UtworzGraf(false);
    const TRysProcesuT& r1 = Rys(p1);
    const TRysProcesuT& r3 = Rys(p3);
    // Inside P3: Op1 -> Op2 -> Op3; into P3: one edge from P1 and one from P2.
    ASSERT_EQ(r3.ListaKrawedzi.size(), 4u);
    QStringList opisy;
    for (const TKrawedz* k : r3.ListaKrawedzi)
        opisy << k->Opis();
    // Opis names just the two operations, not their processes, so an edge arriving from another
    // process can read "Op2 -> Op1" or even "Op1 -> Op1".
    EXPECT_EQ(opisy.count(QStringLiteral("    krawedz Op1 -> Op2 ")), 1);
    EXPECT_EQ(opisy.count(QStringLiteral("    krawedz Op2 -> Op3 ")), 1);
    EXPECT_EQ(opisy.count(QStringLiteral("    krawedz Op2 -> Op1 ")), 1); // from P1's last
    EXPECT_EQ(opisy.count(QStringLiteral("    krawedz Op1 -> Op1 ")), 1); // from P2's only
    for (const TKrawedz* k : r3.ListaKrawedzi) {
        EXPECT_TRUE(k->Etykieta.isEmpty());
        // The two process pointers are set together or not at all: both for an edge between
        // processes, neither for one inside a process.
        EXPECT_EQ(k->wRysProcesuP == nullptr, k->wRysProcesuN == nullptr);
    }
    // Rys returns a const reference while the list holds non-const pointers; the cast serves only
    // the comparison by address.
    EXPECT_EQ(r1.ListaNastepnikowRys, std::vector<TRysProcesuT*>{const_cast<TRysProcesuT*>(&r3)});
    EXPECT_EQ(r3.ListaPoprzednikowRys.size(), 2u);
    // Inner edges of P1, P2 and P3, then the two edges into P3. P2 has a single operation and so
    // adds none.
    EXPECT_EQ(rysunek.ListaKrawedzi.size(), 1u + 0u + 2u + 2u);
}

TEST_F(RysunekGrafuTest, CriticalPathMarksNodesEdgesAndProcesses)
{
    rysunek.iZlecenia = 0;
    rysunek.UtworzGraf(false);
    const TRysProcesuT& r1 = Rys(p1);
    const TRysProcesuT& r2 = Rys(p2);
    const TRysProcesuT& r3 = Rys(p3);
    EXPECT_TRUE(r1.bCrPatch);
    EXPECT_FALSE(r2.bCrPatch);
    EXPECT_TRUE(r3.bCrPatch);
    for (const TWezel* w : r1.ListaWezlow)
        EXPECT_TRUE(w->Krytyczny);
    EXPECT_FALSE(r2.ListaWezlow.front()->Krytyczny);
    // For inner edges wRysProcesuP is null, which also differs from &r2. So three of the four
    // edges, two inner ones and the one from P1, must be critical, and only the one from P2 must
    // not.
    for (const TKrawedz* k : r3.ListaKrawedzi)
        EXPECT_EQ(k->Krytyczna, k->wRysProcesuP != &r2) << k->Opis().toStdString();
    EXPECT_TRUE(r1.ListaKrawedzi.front()->Krytyczna);
}

// The tie falls at 8, the sum of the 3 and 5 that the nodes of P1 show. At 4 only P1 is critical,
// at 8 both are, and at 9 only P2.
TEST_F(RysunekGrafuTest, EdgeFromAProcessIsCriticalWhenItsProcessIs)
{
    // P2 as long as P1 puts both on the critical path; longer, it takes P1 off.
    struct Przypadek {
        int32_t tP2;
        bool p1, p2;
    };
    for (const Przypadek p : {Przypadek{4, true, false}, Przypadek{8, true, true}, Przypadek{9, false, true}}) {
        SCOPED_TRACE(p.tP2);
        p2->ListaOperacjiTechnol.front()->ListaWariantow.front()->t = p.tP2;
        // Runs after the time is changed and before the graph is built, so that the drawing
        // reflects the new length of P2.
        zlecenie->UaktualnienieProcesuGlownego(p3, true);
        rysunek.iZlecenia = 0;
        rysunek.UtworzGraf(false);
        for (const TKrawedz* k : Rys(p3).ListaKrawedzi) {
            if (k->wRysProcesuP == &Rys(p1)) {
                EXPECT_EQ(k->Krytyczna, p.p1);
            } else if (k->wRysProcesuP == &Rys(p2)) {
                EXPECT_EQ(k->Krytyczna, p.p2);
            }
        }
        EXPECT_EQ(Rys(p2).bCrPatch, p.p2);
    }
}

// With UtworzGraf(true) the graph is chosen by iProcesuT, counted from 0, so 2 is P3. RodzajGrafu
// then decides between the process alone (1) and the process with those that feed it (2).
TEST_F(RysunekGrafuTest, ProcessGraphIsOneChainAndStructureLabelsItsEdges)
{
    rysunek.RodzajGrafu = 1;
    rysunek.iProcesuT = 2;
    rysunek.UtworzGraf(true);
    ASSERT_NE(rysunek.wRysZlecenia, nullptr);
    EXPECT_EQ(rysunek.wRysZlecenia->Nazwa, QStringLiteral("Proces technologiczny: P3, SP3, NP3"));
    ASSERT_EQ(rysunek.wRysZlecenia->ListaRysProcesuT.size(), 1u);
    EXPECT_EQ(rysunek.ListaKrawedzi.size(), 2u);
    // A process drawn from the technology has no order process behind it, unlike in the order
    // graph, where this pointer leads back to P3.
    EXPECT_EQ(Rys(p3).wProcesuZ, nullptr);

    rysunek.RodzajGrafu = 2;
    rysunek.UtworzGraf(true);
    EXPECT_EQ(rysunek.wRysZlecenia->Nazwa, QStringLiteral("Struktura technologii: P3, SP3, NP3"));
    ASSERT_EQ(rysunek.wRysZlecenia->ListaRysProcesuT.size(), 3u);
    // The process asked for comes first in the list, ahead of those feeding it.
    EXPECT_EQ(rysunek.wRysZlecenia->ListaRysProcesuT.front()->wProcesuT, p3);
    int32_t miedzyProcesami = 0;
    for (const auto& k : rysunek.ListaKrawedzi) {
        // The label belongs to edges between processes; edges inside a process, where wRysProcesuP
        // is null, have an empty one.
        EXPECT_EQ(k->Etykieta, k->wRysProcesuP ? QStringLiteral("x") : QString());
        miedzyProcesami += k->wRysProcesuP ? 1 : 0;
        EXPECT_FALSE(k->Krytyczna);
    }
    EXPECT_EQ(miedzyProcesami, 2);
}

// The programme holds one order and three processes, so 1 and 3 are the first indices past the
// end, and -1 lies before the start.
TEST_F(RysunekGrafuTest, IndexOutOfRangeLeavesNoDrawing)
{
    struct Przypadek {
        bool proces;
        int32_t indeks;
    };
    for (const Przypadek p : {Przypadek{false, -1}, Przypadek{false, 1}, Przypadek{true, 3}, Przypadek{true, -1}}) {
        // A valid graph is drawn first, so the empty results below show that the failed call
        // removed the old drawing and did not merely leave an unused object empty.
        rysunek.iZlecenia = 0;
        rysunek.UtworzGraf(false);
        // The index not under test is held at 0, which is valid, so only the other one can cause
        // the empty result.
        rysunek.iZlecenia = p.proces ? 0 : p.indeks;
        rysunek.iProcesuT = p.proces ? p.indeks : 0;
        rysunek.UtworzGraf(p.proces);
        EXPECT_EQ(rysunek.wRysZlecenia, nullptr) << p.indeks;
        EXPECT_TRUE(rysunek.ListaWezlow.empty());
        EXPECT_TRUE(rysunek.ListaKrawedzi.empty());
    }
}

// The ticked parts are joined by a comma and a space in the fixed order id, symbol, name. An
// unticked part leaves no stray separator, and with none ticked the caption is an empty string.
TEST_F(RysunekGrafuTest, CaptionsFollowTheTickedParts)
{
    struct Przypadek {
        bool id, symbol, nazwa;
        const char* napis;
    };
    const Przypadek przypadki[] = {
        {true, true, true, "P1, SP1, NP1"}, {false, true, true, "SP1, NP1"}, {false, false, true, "NP1"},
        {true, false, false, "P1"},         {false, false, false, ""},
    };
    rysunek.RodzajGrafu = 1;
    rysunek.iProcesuT = 0;
    for (const Przypadek& p : przypadki) {
        rysunek.NapisProcesuId = p.id;
        rysunek.NapisProcesuSymbol = p.symbol;
        rysunek.NapisProcesuNazwa = p.nazwa;
        rysunek.UtworzGraf(true);
        EXPECT_EQ(Rys(p1).Nazwa, QString::fromUtf8(p.napis));
    }
}

// UlozGraf is not called, so the process still sits at (0,0) and the order's end is (0,0). The
// process size is already known: two nodes 36 wide, 80 apart, with margins of 10 give 10 + 80 + 36
// + 10 = 136 by 10 + 36 + 10 = 56. Lines are joined by \r\n with none after the last.
TEST_F(RysunekGrafuTest, DescriptionsMatchTheirTexts)
{
    rysunek.RodzajGrafu = 2;
    rysunek.iProcesuT = 0;
    rysunek.UtworzGraf(true);
    EXPECT_EQ(rysunek.wRysZlecenia->Opis(), QStringLiteral("Zlecenie Struktura technologii: P1, SP1, NP1\r\n"
                                                           "RysunekGrafu:36p(20,20),k(0,0)\r\n"
                                                           "  Proces P1, SP1, NP1, row:0, kol:0, p(0,0),k(136,56)\r\n"
                                                           "    wezeł (10,10), Op1,3\r\n"
                                                           "    wezeł (90,10), Op2,5\r\n"
                                                           "    krawedz Op1 -> Op2 "));
}

TEST_F(RysunekGrafuTest, ProcessWithoutOperationsGetsOneDashNode)
{
    TProcesTech* pusty = DodajProces(Program(), {}, nullptr);
    rysunek.RodzajGrafu = 1;
    // P1, P2 and P3 hold indices 0 to 2, so the process just added is at 3.
    rysunek.iProcesuT = 3;
    rysunek.UtworzGraf(true);
    const TRysProcesuT& rp = Rys(pusty);
    ASSERT_EQ(rp.ListaWezlow.size(), 1u);
    EXPECT_EQ(rp.ListaWezlow.front()->Opis(), QStringLiteral("    wezeł (10,10), -,"));
    EXPECT_TRUE(rp.ListaKrawedzi.empty());
    // The box is sized for the single placeholder node: 36 plus a margin of 10 on both sides, 56
    // each way.
    EXPECT_EQ(rp.px1 - rp.px0, 36 + 2 * 10);
    EXPECT_EQ(rp.py1 - rp.py0, 36 + 2 * 10);
}

TEST_F(RysunekGrafuTest, OrderLaysOutAtItsGoldenCoordinates)
{
    // Processes in building order P3 (3 nodes), P1 (2), P2 (1); P1 and P2 in
    // layer 1, P3 in layer 0. Horizontal, worked by hand for P3: every box is
    // 56 high + 50 spacing = 106 across, so layer 1 spans K = 212 and P3's
    // layer 106, packed from (212 - 106) div 2 = 53; P3's centre 106 is
    // already the mean of P1's 53 and P2's 159, so balancing keeps it. Layer
    // 1 is 136 thick (P1: 2 x 10 + 36 + 80), so P3's layer starts at 20 + 80
    // div 4 + 136 + 80 = 256, and P3 (216 wide, as thick as its layer) at
    // px0 256; py0 = 20 + (106 - 53) + 50 div 2 + 30 = 128; its end is its
    // last node (256 + 10 + 2 x 80) + 36 + 10 = 472 by 128 + 56 = 184.
    struct Pudlo {
        // Horizontally kolumna is the layer and wiersz the place within it; vertically they swap.
        // P1, first in layer 1, is therefore (0,1) in one case and (1,0) in the other.
        int32_t px0, py0, px1, py1, wiersz, kolumna;
    };
    struct Przypadek {
        bool poziomo;
        Pudlo p1, p2, p3;
        // The end of the whole drawing lies 20 right of the rightmost box and 25 below the lowest:
        // 472 + 20 = 492 and 237 + 25 = 262 horizontally, 232 + 20 = 252 and 362 + 25 = 387
        // vertically.
        int32_t px1, py1;
        // Both points lie midway across the gap between the boxes. Horizontally x is (176 + 256) /
        // 2 = 216; y is the centre of P1, 75 + 28 = 103, then the centre of P3 moved by PrzesN,
        // 156 - 4 = 152. Vertically y is (156 + 206) / 2 = 181, with x 68 and 136 - 4 = 132.
        std::vector<QPoint> kontrolneP1;
    };
    const Przypadek przypadki[] = {
        {true, {40, 75, 176, 131, 0, 1}, {80, 181, 136, 237, 1, 1}, {256, 128, 472, 184, 0, 0}, 492, 262,
         {{216, 103}, {216, 152}}},
        // Shifted left by 40 to the origin's margin.
        {false, {40, 50, 96, 156, 1, 0}, {176, 75, 232, 131, 1, 1}, {108, 206, 164, 362, 0, 0}, 252, 387,
         {{68, 181}, {132, 181}}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.poziomo);
        rysunek.GrafPoziomo = p.poziomo;
        rysunek.iZlecenia = 0;
        rysunek.UtworzGraf(false);
        TRysZlecenia& rz = *rysunek.wRysZlecenia;
        // Positions and edge routes are worked out here, on the graph just built; UtworzGraf alone
        // leaves the boxes unplaced.
        rz.UlozGraf(true);
        for (const auto& [proces, pudlo] : {std::pair{p1, p.p1}, std::pair{p2, p.p2}, std::pair{p3, p.p3}}) {
            const TRysProcesuT& rp = Rys(proces);
            // Comparing all six numbers as one vector makes a failure print the whole box.
            EXPECT_EQ((std::vector<int32_t>{rp.px0, rp.py0, rp.px1, rp.py1, rp.wiersz, rp.kolumna}),
                      (std::vector<int32_t>{pudlo.px0, pudlo.py0, pudlo.px1, pudlo.py1, pudlo.wiersz, pudlo.kolumna}))
                << proces->Id.toStdString();
        }
        EXPECT_EQ(rz.px1, p.px1);
        EXPECT_EQ(rz.py1, p.py1);
        // The edges into P3 share its first node: P1's, nearer the start of
        // the cross axis, takes -4.
        for (const TKrawedz* k : Rys(p3).ListaKrawedzi) {
            if (k->wRysProcesuP == &Rys(p1)) {
                EXPECT_TRUE(k->Bezier);
                EXPECT_EQ(k->PrzesN, -4);
                EXPECT_EQ(k->Punkty, p.kontrolneP1);
            } else if (k->wRysProcesuP == &Rys(p2)) {
                // The two edges are spread evenly about the centre of the shared node, at -4 and
                // 4, so their ends are 8 apart.
                EXPECT_EQ(k->PrzesN, 4);
            } else {
                // Inside one process: not routed, drawn straight.
                EXPECT_TRUE(k->Punkty.empty());
                EXPECT_FALSE(k->Bezier);
                EXPECT_EQ(k->PrzesP, 0);
                EXPECT_EQ(k->PrzesN, 0);
            }
        }
    }
}

TEST_F(RysunekGrafuTest, ClearFreesTheDrawing)
{
    rysunek.iZlecenia = 0;
    rysunek.UtworzGraf(false);
    // The graph exists at this point, so the checks below concern what Clear removes and not the
    // initial state.
    rysunek.Clear();
    EXPECT_EQ(rysunek.wRysZlecenia, nullptr);
    EXPECT_TRUE(rysunek.ListaWezlow.empty());
    EXPECT_TRUE(rysunek.ListaKrawedzi.empty());
}

} // namespace
} // namespace zorv::test
