// Routing of the edges between processes: port offsets, waypoints and the
// choice of the curve shape.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/graffixture.h"
#include "views/trasowaniekrawedzi.h"
#include "views/ukladgrafu.h"

namespace zorv::test {
namespace {

// The edges of E sorted by the cross-axis centre of the node at their far
// end; returns the offsets at the shared side in that order.
std::vector<int32_t> PrzesunieciaWgCelu(const TUkladWarstw& uklad, const TUstawieniaGrafu& u, bool poczatek)
{
    std::vector<TKrawedz*> e = uklad.E;
    std::stable_sort(e.begin(), e.end(), [&](const TKrawedz* a, const TKrawedz* b) {
        const TWezel& wa = poczatek ? *a->WezelKoncowy : *a->WezelPoczatkowy;
        const TWezel& wb = poczatek ? *b->WezelKoncowy : *b->WezelPoczatkowy;
        return SrodekWezla(wa, u).y() < SrodekWezla(wb, u).y();
    });
    std::vector<int32_t> p;
    for (const TKrawedz* k : e)
        p.push_back(poczatek ? k->PrzesP : k->PrzesN);
    return p;
}

TEST(TrasowanieKrawedzi, EdgesSharingANodeSpreadOverIt)
{
    struct Przypadek {
        int32_t n;
        bool poczatek;
        std::vector<int32_t> przesuniecia;
    };
    const Przypadek przypadki[] = {
        {2, true, {-4, 4}},
        {3, true, {-8, 0, 8}},
        {2, false, {-4, 4}},
        {3, false, {-8, 0, 8}},
    };
    for (const Przypadek& p : przypadki) {
        GrafTestowy g;
        g.Proces(QStringLiteral("Z"));
        for (int32_t i = 0; i < p.n; ++i) {
            g.Proces(QString(QChar(u'A' + i)));
            if (p.poczatek)
                g.Krawedz(0, static_cast<std::size_t>(i) + 1);
            else
                g.Krawedz(static_cast<std::size_t>(i) + 1, 0);
        }
        const TUkladWarstw uklad = UlozGrafWarstwami(g.rz, true);
        EXPECT_EQ(PrzesunieciaWgCelu(uklad, g.u, p.poczatek), p.przesuniecia) << p.n << p.poczatek;
        for (const TKrawedz* k : uklad.E)
            EXPECT_EQ(p.poczatek ? k->PrzesN : k->PrzesP, 0);
    }
}

// A, B and C in three layers of one row with the edge A -> C; each test
// moves boxes and sets the edge's waypoints by hand, then chooses a shape.
class KsztaltKrawedzi : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.Zbuduj(3, {{0, 1}, {1, 2}, {0, 2}});
        uklad = UlozGrafWarstwami(g.rz, true);
        g.Umiesc(0, 0, 0);
        g.Umiesc(1, 2000, 2000);
        g.Umiesc(2, 400, 0);
        ac = uklad.E.back();
        ASSERT_EQ(ac->wRysProcesuN, &g[2]);
        ac->PrzesP = 0;
        ac->PrzesN = 0;
    }


    void Wybierz(std::vector<QPoint> punkty)
    {
        ac->Punkty = std::move(punkty);
        TPrzeszkody przeszkody(g.rz);
        WybierzKsztalt(*ac, uklad, g.u, przeszkody);
    }

    GrafTestowy g;
    TUkladWarstw uklad;
    TKrawedz* ac = nullptr;
};

TEST_F(KsztaltKrawedzi, BezierAcrossAdjacentLayersIsNotTested)
{
    // A -> B spans one layer: a Bezier even straight through C's box.
    TKrawedz* ab = uklad.E.front();
    g.Umiesc(1, 400, 0);
    g.Umiesc(2, 200, 0);
    ab->Punkty.clear();
    ab->PrzesP = 0;
    ab->PrzesN = 0;
    TPrzeszkody przeszkody(g.rz);
    WybierzKsztalt(*ab, uklad, g.u, przeszkody);
    EXPECT_TRUE(ab->Bezier);
    EXPECT_EQ(ab->Punkty, (std::vector<QPoint>{{228, 28}, {428 - 200, 28}}));
}

TEST_F(KsztaltKrawedzi, ClearBezierIsTakenFirst)
{
    Wybierz({});
    EXPECT_TRUE(ac->Bezier);
    EXPECT_EQ(ac->Punkty, (std::vector<QPoint>{{228, 28}, {228, 28}}));
}

TEST_F(KsztaltKrawedzi, EdgeWhoseBeziersAllCollideIsStraight)
{
    // Without waypoints the Bezier lies on the straight line, through B.
    g.Umiesc(1, 200, 0);
    Wybierz({});
    EXPECT_FALSE(ac->Bezier);
    EXPECT_TRUE(ac->Punkty.empty());
    EXPECT_EQ(ac->NapiecieKrzywej, 2);
}

TEST_F(KsztaltKrawedzi, EdgeWhoseCurvesAllRunBackwardIsAPolyline)
{
    Wybierz({{-200, 300}});
    EXPECT_FALSE(ac->Bezier);
    EXPECT_EQ(ac->Punkty, (std::vector<QPoint>{{-200, 300}}));
    EXPECT_EQ(ac->NapiecieKrzywej, 2);
}

TEST_F(KsztaltKrawedzi, CurveAroundAFarBoxKeepsItsWaypoints)
{
    const std::vector<QPoint> punkty{{100, 28}, {200, 60}, {300, 28}};
    Wybierz(punkty);
    EXPECT_FALSE(ac->Bezier);
    EXPECT_EQ(ac->Punkty, punkty);
    EXPECT_EQ(ac->NapiecieKrzywej, 0);
}

TEST_F(KsztaltKrawedzi, CollidingForwardCurveWithFewestSamplesInBoxesStays)
{
    // Three waypoints (no Bezier) through B: every curve collides and all
    // run forward; of the tight shapes the one with fewer samples inside B
    // stays (the looser on a tie).
    struct Przypadek {
        QPoint b;
        std::vector<QPoint> punkty;
    };
    const Przypadek przypadki[] = {
        {{200, 0}, {{100, 28}, {228, 28}, {300, 28}}},
        {{170, 50}, {{150, 28}, {200, 28}, {250, 130}}},
    };
    for (const Przypadek& p : przypadki) {
        g.Umiesc(1, p.b.x(), p.b.y());
        Wybierz(p.punkty);
        EXPECT_FALSE(ac->Bezier);
        EXPECT_EQ(ac->Punkty, p.punkty);
        TPrzeszkody przeszkody(g.rz);
        std::vector<int32_t> wPudlach;
        for (const int32_t napiecie : {0, 1}) {
            TKrawedz proba = *ac;
            proba.NapiecieKrzywej = napiecie;
            wPudlach.push_back(przeszkody.PunktyWPudlach(ProbkiKrawedzi(proba, g.u), *ac));
        }
        EXPECT_GT(wPudlach[0] + wPudlach[1], 0);
        EXPECT_EQ(ac->NapiecieKrzywej, wPudlach[1] < wPudlach[0] ? 1 : 0);
    }
}

TEST_F(KsztaltKrawedzi, WaypointsLeadAroundABoxInTheWay)
{
    // Layout as laid out: the long edge A -> C goes through the dummy beside
    // B; moving B onto the straight line keeps the route clear of it.
    GrafTestowy h;
    h.Zbuduj(3, {{0, 1}, {1, 2}, {0, 2}});
    const TUkladWarstw u = UlozGrafWarstwami(h.rz, true);
    const TKrawedz& dluga = *u.E.back();
    ASSERT_EQ(u.AtrapyKrawedzi.back().size(), 1u);
    TPrzeszkody przeszkody(h.rz);
    const std::vector<QPoint> probki = ProbkiKrawedzi(dluga, h.u);
    EXPECT_EQ(przeszkody.PunktyWPudlach(probki, dluga), 0);
    EXPECT_FALSE(przeszkody.TrafiaLamana(probki, dluga));
}

} // namespace
} // namespace zorv::test
