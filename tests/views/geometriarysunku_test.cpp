// Pixel geometry of the graph picture: preview scale, font height, box
// corners, port points, arrow bases and heads, and the shape of each kind
// of edge.
#include <gtest/gtest.h>

#include "views/geometriarysunku.h"
#include "views/ryszlecenia.h"

namespace {

// Pins the arithmetic that turns drawing units into pixels, without painting anything. Scalar
// helpers for scale, font, corners and ports come first, then the arrow base and arrowhead, and
// finally the complete edge shape that combines them. An edge shape carries its kind, end points,
// label anchor and arrow base, so the tests build small edges between nodes with known centres and
// compare those parts. Most expected values include the rounding to whole pixels.
TEST(GeometriaRysunku, PreviewScaleFitsTheScrollBoxOrTakesTheChosenOne)
{
    TUstawieniaGrafu u;
    TRysZlecenia niski(u);
    niski.px1 = 1000;
    niski.py1 = 50;
    TRysZlecenia wysoki(u);
    wysoki.px1 = 1000;
    wysoki.py1 = 1000;
    TRysZlecenia maly(u);
    maly.px1 = 100;
    maly.py1 = 60;
    struct Przypadek {
        const char* opis;
        double wybrana;
        const TRysZlecenia* rysunek;
        QSize klient;
        double skala;
    };
    // The fit takes the smaller ratio of client side less 8 to drawing side plus 20, held between
    // 0.05 and 1. For the tall drawing in 500 x 300 the width gives 492 / 1020 = 0.48 and the
    // height 292 / 1020 = 0.29, so the height wins. A chosen scale skips the upper limit but keeps
    // the floor.
    const Przypadek przypadki[] = {
        {"width decides", 0, &niski, {500, 2000}, (500.0 - 8) / 1020},
        {"a low drawing counts as 120 high", 0, &niski, {2000, 100}, (100.0 - 8) / 120},
        {"height decides", 0, &wysoki, {500, 300}, (300.0 - 8) / 1020},
        {"never above 1", 0, &maly, {3000, 3000}, 1.0},
        {"a tiny window", 0, &niski, {20, 20}, 0.05},
        {"no drawing", 0, nullptr, {500, 500}, 1.0},
        {"negative fits too", -1, &niski, {500, 2000}, (500.0 - 8) / 1020},
        {"chosen", 1.5, &niski, {500, 500}, 1.5},
        {"chosen without a drawing", 0.75, nullptr, {500, 500}, 0.75},
        {"chosen below the floor", 0.01, &niski, {500, 500}, 0.05},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_DOUBLE_EQ(SkalaPodgladuDoRysunku(p.wybrana, p.rysunek, p.klient), p.skala);
    }
}

TEST(GeometriaRysunku, FontHeightAndCornersKeepTheirMinimum)
{
    EXPECT_EQ(WysokoscCzcionki(0.2), 4) << "Round(2.2) = 2 is raised to 4";
    EXPECT_EQ(WysokoscCzcionki(0.5), 6) << "5.5 rounds to the even 6";
    EXPECT_EQ(WysokoscCzcionki(1), 11);
    EXPECT_EQ(WysokoscCzcionki(2), 22);

    struct Przypadek {
        int32_t d, w, h, wynik;
    };
    // The result is the smallest of the three numbers, but at least 2: 16 in a 30 x 8 box becomes
    // 8, and a diameter of 1 becomes 2.
    const Przypadek przypadki[] = {
        {16, 100, 50, 16}, {16, 10, 30, 10}, {16, 30, 8, 8}, {1, 100, 100, 2}, {32, 40, 40, 32}};
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(SrednicaNaroznika(p.d, p.w, p.h), p.wynik) << p.d << " in " << p.w << " x " << p.h;
    // 16 * 0.05 = 0.8 rounds to 1; 27 * 0.5 = 13.5 goes to the even 14.
    EXPECT_EQ(S(16, 0.05), 1);
    EXPECT_EQ(S(25, 0.5), 12) << "halves to even";
    EXPECT_EQ(S(27, 0.5), 14);
}

TEST(GeometriaRysunku, PortPointsLieOnTheNodeCircleWithTheOffsetLimited)
{
    const QPoint c(100, 100);
    struct Przypadek {
        const char* opis;
        int32_t przes;
        QPoint sasiad;
        bool wezly;
        bool poziomo;
        bool poczatek;
        QPoint punkt;
    };
    // The offset runs across the main axis and the rest of the radius along it: with radius 18 and
    // offset 4, sqrt(324 - 16) = 17.5 gives 18, hence (118, 104). An offset of 30 is cut to 17,
    // leaving sqrt(35), about 6. When the neighbour is level, the start leaves forward and the end
    // is entered from behind.
    const Przypadek przypadki[] = {
        {"toward a neighbour on the right", 4, {300, 90}, true, true, true, {118, 104}},
        {"toward a neighbour on the left", -4, {0, 90}, true, true, false, {82, 96}},
        {"start level with its neighbour", 4, {100, 200}, true, true, true, {118, 104}},
        {"end level with its neighbour", 4, {100, 0}, true, true, false, {82, 104}},
        {"offset limited to rr - 1", 30, {300, 100}, true, true, true, {106, 117}},
        {"offset limited to 1 - rr", -30, {300, 100}, true, true, true, {106, 83}},
        {"vertical graph", 4, {90, 300}, true, false, true, {104, 118}},
        {"vertical graph, neighbour above", 4, {90, 0}, true, false, false, {104, 82}},
        {"without nodes the offset stays whole", 30, {300, 100}, false, true, true, {100, 130}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(PunktPortu(c, p.przes, p.sasiad, 18, p.wezly, p.poziomo, p.poczatek), p.punkt);
    }
}

TEST(GeometriaRysunku, ArrowBaseIsWalkedBackAlongTheBezier)
{
    // Evenly spaced control points: the curve runs at x = 90t.
    const TBezier prosta{{0, 0}, {30, 0}, {60, 0}, {90, 0}};
    struct Przypadek {
        TBezier b;
        double skala;
        QPoint podstawa;
    };
    // The walk stops at a sample no closer to the end than the head is long. The heads measure 12,
    // 24 and 6 at these scales, and the bases lie 13, 25 and 7 before x = 90, because samples
    // rarely fall on the exact distance.
    const Przypadek przypadki[] = {
        {prosta, 1, {77, 0}},
        {prosta, 2, {65, 0}},
        {prosta, 0.2, {83, 0}},
        // Nothing far enough: the second control point, or the start when
        // that is the end itself.
        {{{0, 0}, {2, 0}, {4, 0}, {6, 0}}, 1, {4, 0}},
        {{{0, 0}, {2, 0}, {6, 0}, {6, 0}}, 1, {0, 0}},
    };
    // The two points passed after the curve are the fallbacks, in order of preference.
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(PodstawaNaBezierze(p.b, p.b.c2, p.b.p0, DlugoscGrotu(p.skala)), p.podstawa) << p.skala;
}

TEST(GeometriaRysunku, ArrowheadsAreAtLeastSixLongAndFourWide)
{
    struct Przypadek {
        QPoint podstawa, koniec;
        double skala;
        std::array<QPoint, 4> grot;
    };
    // The outline starts and ends at the tip, so it is closed. At scale 0.2 the computed 2.4 by
    // 1.2 is raised to 6 by 4. For the slanted head the centre of the back, (22.8, 30.4), is
    // rounded to (23, 30) before stepping 3 sideways to (25, 28) and (21, 32); rounding once at
    // the end would give (25, 29).
    const Przypadek przypadki[] = {
        {{0, 0}, {100, 0}, 1, {{{100, 0}, {88, -3}, {88, 3}, {100, 0}}}},
        {{0, 0}, {100, 0}, 2, {{{100, 0}, {76, -6}, {76, 6}, {100, 0}}}},
        {{0, 0}, {100, 0}, 0.2, {{{100, 0}, {94, -2}, {94, 2}, {100, 0}}}},
        {{0, 0}, {30, 40}, 1, {{{30, 40}, {25, 28}, {21, 32}, {30, 40}}}},
    };
    for (const Przypadek& p : przypadki) {
        const auto grot = GrotStrzalki(p.podstawa, p.koniec, p.skala);
        ASSERT_TRUE(grot.has_value());
        EXPECT_EQ(*grot, p.grot) << p.skala;
    }
    EXPECT_FALSE(GrotStrzalki({5, 5}, {5, 5}, 1).has_value()) << "no head without a direction";
}

// Builds edges without a whole graph. Edges hold raw pointers to nodes and process drawings, which
// the fixture owns, so an edge must not outlive its test. The settings are declared before the
// process drawings because these are constructed from them.
class KsztaltNaRysunku : public ::testing::Test {
protected:
    // A node whose centre (in drawing units) is c.
    TWezel* Wezel(QPoint c)
    {
        wezly.push_back(std::make_unique<TWezel>());
        // A node stores its top left corner, so half the node size is taken off the wanted centre.
        wezly.back()->x = c.x() - u.rozmiarWezla / 2;
        wezly.back()->y = c.y() - u.rozmiarWezla / 2;
        return wezly.back().get();
    }
    TKrawedz Krawedz(QPoint a, QPoint b, std::vector<QPoint> punkty, bool miedzyProcesami)
    {
        TKrawedz k;
        k.WezelPoczatkowy = Wezel(a);
        k.WezelKoncowy = Wezel(b);
        k.Punkty = std::move(punkty);
        // Distinct process drawings at the two ends are what mark an edge as running between
        // processes; otherwise both pointers keep their defaults.
        if (miedzyProcesami) {
            k.wRysProcesuP = &procesP;
            k.wRysProcesuN = &procesN;
        }
        return k;
    }

    TUstawieniaGrafu u;
    TListaWezlow wezly;
    TRysProcesuT procesP{u, nullptr, 0};
    TRysProcesuT procesN{u, nullptr, 1};
};

TEST_F(KsztaltNaRysunku, BezierEndsMoveOntoTheNodesAndItsLabelSitsAtTheMiddle)
{
    TKrawedz k = Krawedz({18, 18}, {218, 118}, {{100, 18}, {136, 118}}, true);
    k.Bezier = true;
    u.RysowacWezly = false;
    TKsztaltKrawedzi ks = KsztaltKrawedzi(k, u, 1);
    EXPECT_EQ(ks.Rodzaj, TRodzajKrawedzi::Bezier);
    EXPECT_EQ(ks.Punkty, (std::vector<QPoint>{{18, 18}, {100, 18}, {136, 118}, {218, 118}}));
    // In x: (18 + 3 * 100 + 3 * 136 + 218) / 8 = 118.
    EXPECT_EQ(ks.Kotwica, QPoint(118, 68)) << "weights 1/8, 3/8, 3/8, 1/8";

    u.RysowacWezly = true;
    k.PrzesN = 4;
    ks = KsztaltKrawedzi(k, u, 1);
    EXPECT_EQ(ks.Punkty.front(), QPoint(36, 18)) << "moved by the radius toward the first control point";
    EXPECT_EQ(ks.Punkty.back(), QPoint(200, 122)) << "on the circle at the port";

    // A first control point on the start: the start moves toward the end.
    TKrawedz z = Krawedz({0, 0}, {60, 80}, {{0, 0}, {60, 80}}, true);
    z.Bezier = true;
    ks = KsztaltKrawedzi(z, u, 1);
    // The direction (60, 80) has length 100, so a radius of 18 moves the start by (10.8, 14.4) and
    // the end back by the same amount.
    EXPECT_EQ(ks.Punkty.front(), QPoint(11, 14));
    EXPECT_EQ(ks.Punkty.back(), QPoint(49, 66));
}

TEST_F(KsztaltNaRysunku, CurveThroughWaypointsWalksItsLastPieceForTheArrowBase)
{
    // The last piece runs from P = (60, 0) to E = (60, 60) after Q = (0, 0):
    // control points P + tau/3 (E - Q) and E - tau/3 (E - P).
    struct Przypadek {
        int32_t kod;
        double napiecie;
        QPoint c1, c2;
        QPoint podstawa;
    };
    // For tension 0.5 the first control point is (60, 0) + (60, 60) / 6 = (70, 10). Tension 0 puts
    // both control points on the ends, and the base then lies 13 back on a straight line.
    const Przypadek przypadki[] = {
        {0, 0.5, {70, 10}, {60, 50}, {61, 48}},
        {1, 0.25, {65, 5}, {60, 55}, {61, 47}},
        {2, 0.0, {60, 0}, {60, 60}, {60, 47}},
    };
    u.RysowacWezly = false;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.kod);
        TKrawedz k = Krawedz({0, 0}, {60, 60}, {{60, 0}}, true);
        k.NapiecieKrzywej = p.kod;
        const TKsztaltKrawedzi ks = KsztaltKrawedzi(k, u, 1);
        EXPECT_EQ(ks.Rodzaj, TRodzajKrawedzi::Krzywa);
        EXPECT_DOUBLE_EQ(ks.Napiecie, p.napiecie);
        // The pieces are rebuilt from the returned points and tension, which shows that these two
        // values are enough to reproduce the curve.
        const TBezier ostatni = OdcinkiKrzywej(ks.Punkty, ks.Napiecie).back();
        EXPECT_EQ(ostatni.c1, p.c1);
        EXPECT_EQ(ostatni.c2, p.c2);
        EXPECT_EQ(ks.Podstawa, p.podstawa);
        EXPECT_EQ(ks.Kotwica, QPoint(60, 0)) << "the point at index 3 div 2";
    }
}

TEST_F(KsztaltNaRysunku, OtherEdgesAreStraightLinesWithoutPorts)
{
    // Inside one process: a line between the circles, ports ignored.
    TKrawedz k = Krawedz({18, 18}, {118, 18}, {}, false);
    k.PrzesP = 4;
    TKsztaltKrawedzi ks = KsztaltKrawedzi(k, u, 1);
    EXPECT_EQ(ks.Rodzaj, TRodzajKrawedzi::Linia);
    // Each end is pulled in by the radius of 18, and the arrow base of a straight line is simply
    // its start.
    EXPECT_EQ(ks.Punkty, (std::vector<QPoint>{{36, 18}, {100, 18}}));
    EXPECT_EQ(ks.Kotwica, QPoint(68, 18));
    EXPECT_EQ(ks.Podstawa, QPoint(36, 18));
    EXPECT_TRUE(ks.Rysowac);

    // Between processes without waypoints, or a Bezier without its two
    // control points, at scale 2.
    TKrawedz b = Krawedz({10, 10}, {61, 10}, {{30, 10}}, false);
    b.Bezier = true;
    ks = KsztaltKrawedzi(b, u, 2);
    EXPECT_EQ(ks.Rodzaj, TRodzajKrawedzi::Linia);
    // Centres scale to 20 and 122 and the radius to 36: 20 + 36 = 56 and 122 - 36 = 86, with the
    // anchor midway at 71.
    EXPECT_EQ(ks.Punkty, (std::vector<QPoint>{{56, 20}, {86, 20}}));
    EXPECT_EQ(ks.Kotwica, QPoint(71, 20));

    const TKrawedz zero = Krawedz({50, 50}, {50, 50}, {}, false);
    ks = KsztaltKrawedzi(zero, u, 1);
    EXPECT_FALSE(ks.Rysowac) << "a line of length 0 is not drawn";
    EXPECT_EQ(ks.Punkty.front(), QPoint(50, 50));
}

TEST(GeometriaRysunku, PictureSizeCoversTheDrawingAndItsCaption)
{
    TUstawieniaGrafu u;
    TRysZlecenia rz(u);
    rz.px1 = 300;
    rz.py1 = 80;
    // Width is the larger of 300 + 20 and the caption's 50 + 40; height is max(80, 100) + 20.
    // Without a drawing the size is 100 x 50 times the scale.
    EXPECT_EQ(RozmiarObrazu(&rz, u, 1, 50), QSize(320, 120)) << "at least 100 high before the margin";
    EXPECT_EQ(RozmiarObrazu(&rz, u, 2, 50), QSize(640, 240));
    EXPECT_EQ(RozmiarObrazu(&rz, u, 1, 700), QSize(740, 120)) << "a long caption widens it";
    rz.py1 = 400;
    EXPECT_EQ(RozmiarObrazu(&rz, u, 0.5, 50), QSize(160, 210));
    EXPECT_EQ(RozmiarObrazu(nullptr, u, 2, 50), QSize(200, 100));
}

} // namespace
