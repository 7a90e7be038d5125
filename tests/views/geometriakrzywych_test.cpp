// Segment clipping, Bezier control points and curve samples of the routed
// edges.
#include <gtest/gtest.h>

#include <cmath>

#include "views/geometriakrzywych.h"

namespace zorv::test {
namespace {

// Checks the integer geometry behind routed edges, from the clipping test through control points
// to the sampled curve. Control points are verified by their effect: the curve is sampled densely
// and has to pass close to the waypoints it was built from. Curves through a list of points are
// first cut into Bezier pieces and then sampled as one run. Expected values are whole units, so
// they also fix the rounding.
TEST(GeometriaKrzywych, SegmentHitsAClosedRectangle)
{
    const TProstokat r{10, 10, 20, 20};
    struct Przypadek {
        const char* opis;
        QPoint a, b;
        bool trafia;
    };
    // The corner cases differ by one unit: the line x + y = 40 meets the corner (20, 20) and
    // counts as a hit, while x + y = 41 misses it. The border belongs to the rectangle, also for a
    // segment of length zero.
    const Przypadek przypadki[] = {
        {"parallel to a side, outside", {0, 5}, {30, 5}, false},
        {"parallel, on the side", {0, 10}, {30, 10}, true},
        {"touching a corner", {0, 40}, {40, 0}, true},
        {"passing a corner", {0, 41}, {41, 0}, false},
        {"across the diagonal", {0, 30}, {30, 0}, true},
        {"crossing", {0, 15}, {30, 16}, true},
        {"inside", {12, 12}, {18, 17}, true},
        {"ending short of it", {0, 15}, {9, 15}, false},
        {"zero length inside", {15, 15}, {15, 15}, true},
        {"zero length on the border", {20, 12}, {20, 12}, true},
        {"zero length outside", {25, 15}, {25, 15}, false},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(OdcinekTrafia(p.a, p.b, r), p.trafia) << p.opis;
        EXPECT_EQ(OdcinekTrafia(p.b, p.a, r), p.trafia) << p.opis << " (reversed)";
    }
}

TEST(GeometriaKrzywych, ControlPointsWithoutWaypointsHalveTheMainAxis)
{
    // Half of 101 is taken as 50 and stepped inward from both ends: 0 + 50 = 50 and 101 - 50 = 51.
    // The cross coordinate is copied from the nearer end, and a vertical graph swaps the axes.
    const auto poziomo = PunktyKontrolne({0, 0}, {101, 40}, {}, true);
    ASSERT_TRUE(poziomo);
    EXPECT_EQ((*poziomo)[0], QPoint(50, 0));
    EXPECT_EQ((*poziomo)[1], QPoint(51, 40));
    const auto pionowo = PunktyKontrolne({0, 0}, {40, -101}, {}, false);
    ASSERT_TRUE(pionowo);
    EXPECT_EQ((*pionowo)[0], QPoint(0, -50));
    EXPECT_EQ((*pionowo)[1], QPoint(40, -51));
    // A cubic has two inner control points, so three waypoints yield an empty result that callers
    // must test for.
    EXPECT_FALSE(PunktyKontrolne({0, 0}, {9, 9}, {{1, 1}, {2, 2}, {3, 3}}, true));
}

TEST(GeometriaKrzywych, OneWaypointCurvePassesThroughIt)
{
    struct Przypadek {
        QPoint p0, w, p3;
    };
    const Przypadek przypadki[] = {
        {{0, 0}, {100, 60}, {200, 0}},
        {{0, 0}, {20, 80}, {300, 10}},   // t held at 0.2
        {{0, 0}, {290, -50}, {300, 0}},  // t held at 0.8
        {{5, 5}, {5, 5}, {5, 5}},        // all in one point
    };
    for (const Przypadek& p : przypadki) {
        const auto c = PunktyKontrolne(p.p0, p.p3, {p.w}, true);
        ASSERT_TRUE(c);
        // One waypoint gives one condition, met by letting both control points coincide. In the
        // first case, at t = 0.5 the ends weigh 1/8 each and the doubled point 3/4, so (100, 80)
        // brings the curve to (100, 60).
        EXPECT_EQ((*c)[0], (*c)[1]);
        // The curve reaches the waypoint at its t: the nearest of many samples
        // lies within a unit (and the rounding of the control points).
        const std::vector<QPoint> punkty = PunktyBeziera({p.p0, (*c)[0], (*c)[1], p.p3}, 1000);
        double najblizej = 1e9;
        for (const QPoint q : punkty)
            najblizej = std::min(najblizej, std::hypot(q.x() - p.w.x(), q.y() - p.w.y()));
        EXPECT_LE(najblizej, 1.0) << p.w.x() << "," << p.w.y();
    }
}

TEST(GeometriaKrzywych, TwoWaypointCurvePassesThroughBothOrStaysFinite)
{
    // With the waypoints at t = 1/3 and 2/3, the control points (100, 225) and (200, -225) solve
    // the system: 4/9 * 225 - 2/9 * 225 = 50.
    const auto c = PunktyKontrolne({0, 0}, {300, 0}, {{100, 50}, {200, -50}}, true);
    ASSERT_TRUE(c);
    const std::vector<QPoint> punkty = PunktyBeziera({{0, 0}, (*c)[0], (*c)[1], {300, 0}}, 3000);
    for (const QPoint w : {QPoint(100, 50), QPoint(200, -50)}) {
        double najblizej = 1e9;
        for (const QPoint q : punkty)
            najblizej = std::min(najblizej, std::hypot(q.x() - w.x(), q.y() - w.y()));
        EXPECT_LE(najblizej, 1.5);
    }
    // The first waypoint far along: both fractions end at 0.8 and the system
    // is singular; the points stay finite and bounded.
    const auto osobliwe = PunktyKontrolne({0, 0}, {1002, 3}, {{1000, 7}, {1001, 0}}, true);
    ASSERT_TRUE(osobliwe);
    for (const QPoint q : *osobliwe) {
        // Widened before abs, since the absolute value of the smallest 32-bit integer does not fit
        // in 32 bits.
        EXPECT_LE(std::abs(static_cast<int64_t>(q.x())), 1000000000);
        EXPECT_LE(std::abs(static_cast<int64_t>(q.y())), 1000000000);
    }
    // NaN goes to the lower limit, oversized values are clamped, and halves round to the even
    // neighbour.
    EXPECT_EQ(ZaokraglijWspolrzedna(std::nan("")), -1000000000);
    EXPECT_EQ(ZaokraglijWspolrzedna(1e300), 1000000000);
    EXPECT_EQ(ZaokraglijWspolrzedna(2.5), 2);
    EXPECT_EQ(ZaokraglijWspolrzedna(-3.5), -4);
}

TEST(GeometriaKrzywych, CurveThroughPointsIsSampledPieceByPiece)
{
    const std::vector<QPoint> q{{0, 0}, {30, 0}, {60, 30}};
    const std::vector<TBezier> odcinki = OdcinkiKrzywej(q, Napiecie(0));
    ASSERT_EQ(odcinki.size(), 2u);
    // Tension 0.5: the first end repeats, so C1 = Q0 + (Q1 - Q0) / 6.
    EXPECT_EQ(odcinki[0].c1, QPoint(5, 0));
    // C2 = Q1 - (Q2 - Q0) / 6 = (30 - 10, 0 - 5); the next piece starts with the same step
    // forward, (40, 5), which keeps the joint smooth.
    EXPECT_EQ(odcinki[0].c2, QPoint(20, -5));
    EXPECT_EQ(odcinki[1].c1, QPoint(40, 5));
    EXPECT_EQ(odcinki[1].c2, QPoint(55, 25));
    const std::vector<QPoint> probki = ProbkiKrzywej(odcinki);
    // Two pieces of 15 steps share their joint, so there are 2 * 15 + 1 samples and the joint has
    // index 15.
    EXPECT_EQ(probki.size(), 31u);
    EXPECT_EQ(probki.front(), q.front());
    EXPECT_EQ(probki[15], q[1]);
    EXPECT_EQ(probki.back(), q.back());
    EXPECT_EQ(ProbkiBeziera(odcinki[0]).size(), 33u);
    // Tension 0 joins the points straight.
    for (const TBezier& b : OdcinkiKrzywej(q, Napiecie(2))) {
        EXPECT_EQ(b.c1, b.p0);
        EXPECT_EQ(b.c2, b.p3);
    }
}

TEST(GeometriaKrzywych, ChordCountFollowsTheControlPolygon)
{
    struct Przypadek {
        int32_t dlugosc;
        int32_t cieciwy;
    };
    for (const Przypadek p : {Przypadek{0, 12}, Przypadek{200, 25}, Przypadek{204, 26}, Przypadek{10000, 64}}) {
        // Both control points sit halfway, so the control polygon is exactly as long as the given
        // length. 200 / 8 = 25 and 204 / 8 = 25.5, which becomes 26; 12 and 64 are the bounds.
        const TBezier b{{0, 0}, {p.dlugosc / 2, 0}, {p.dlugosc / 2, 0}, {p.dlugosc, 0}};
        EXPECT_EQ(LiczbaCieciw(b), p.cieciwy) << p.dlugosc;
    }
}

} // namespace
} // namespace zorv::test
