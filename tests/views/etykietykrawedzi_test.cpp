// Placement of the edge labels.
#include <gtest/gtest.h>

#include "support/graffixture.h"
#include "views/etykietykrawedzi.h"
#include "views/trasowaniekrawedzi.h"
#include "views/ukladgrafu.h"

namespace zorv::test {
namespace {

// A and C with a straight Bezier A -> C along y = 28 from x = 28 to 428.
class EtykietyKrawedzi : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.Zbuduj(3, {});
        ac = g.Krawedz(0, 2, QStringLiteral("x"));
        g.Umiesc(0, 0, 0);
        g.Umiesc(1, 2000, 2000);
        g.Umiesc(2, 400, 0);
        ac->Bezier = true;
        ac->Punkty = {{228, 28}, {228, 28}};
    }


    GrafTestowy g;
    TKrawedz* ac = nullptr;
};

TEST_F(EtykietyKrawedzi, FreeLabelTakesTheMiddleOnTheFirstSide)
{
    // Sample 16 of 33 is the middle (228, 28); the first side is below, 4 +
    // 14 / 2 away.
    const std::vector<TProstokat> ulozone = UlozEtykiety(g.rz, {ac});
    ASSERT_TRUE(ac->EtykietaUlozona);
    EXPECT_EQ(ac->EtykietaX, 228);
    EXPECT_EQ(ac->EtykietaY, 28 + 11);
    ASSERT_EQ(ulozone.size(), 1u);
    EXPECT_EQ(ulozone[0].lewo, 228 - 5);
    EXPECT_EQ(ulozone[0].gora, 39 - 7);
    EXPECT_EQ(ulozone[0].prawo, 228 + 5);
    EXPECT_EQ(ulozone[0].dol, 39 + 7);
}

TEST_F(EtykietyKrawedzi, OccupiedSpotMovesTheLabel)
{
    struct Przypadek {
        const char* opis;
        QPoint b;
        QPoint etykieta;
    };
    const Przypadek przypadki[] = {
        // B below the middle: the other side.
        {"box below", {200, 40}, {228, 28 - 11}},
        // B over the middle: the next fraction, 0.42 (sample 13, x 200).
        {"box across", {210, 0}, {200, 28 + 11}},
    };
    for (const Przypadek& p : przypadki) {
        g.Umiesc(1, p.b.x(), p.b.y());
        if (p.b.y() == 0) {
            g[1].px1 = 246;
            g[1].py0 = -40;
            g[1].py1 = 100;
        }
        UlozEtykiety(g.rz, {ac});
        ASSERT_TRUE(ac->EtykietaUlozona) << p.opis;
        EXPECT_EQ(QPoint(ac->EtykietaX, ac->EtykietaY), p.etykieta) << p.opis;
    }
}

TEST_F(EtykietyKrawedzi, PlacedLabelsAvoidEachOther)
{
    TKrawedz* druga = g.Krawedz(0, 2, QStringLiteral("y"));
    druga->Bezier = true;
    druga->Punkty = ac->Punkty;
    UlozEtykiety(g.rz, {ac, druga});
    EXPECT_EQ(QPoint(ac->EtykietaX, ac->EtykietaY), QPoint(228, 39));
    EXPECT_EQ(QPoint(druga->EtykietaX, druga->EtykietaY), QPoint(228, 17));
}

TEST_F(EtykietyKrawedzi, EdgesWithoutLabelsOrLengthAreSkipped)
{
    TKrawedz* bez = g.Krawedz(0, 2);
    bez->EtykietaUlozona = true;
    UlozEtykiety(g.rz, {bez});
    EXPECT_FALSE(bez->EtykietaUlozona);
    // A curve of one point has no direction anywhere.
    g.Umiesc(2, 0, 0);
    ac->Punkty = {{28, 28}, {28, 28}};
    UlozEtykiety(g.rz, {ac});
    EXPECT_FALSE(ac->EtykietaUlozona);
}

TEST(EtykietyWUkladzie, PlacedLabelsWidenTheExtent)
{
    // A label wider than the boxes sticks out right of C.
    GrafTestowy g;
    g.Zbuduj(2, {});
    TKrawedz* k = g.Krawedz(0, 1, QString(60, QLatin1Char('x')));
    UlozGrafWarstwami(g.rz, true);
    ASSERT_TRUE(k->EtykietaUlozona);
    EXPECT_GT(k->EtykietaX + 182, g[1].px1);
    EXPECT_EQ(g.rz.px1, k->EtykietaX - 182 + 364 + 80 / 4);

    GrafTestowy bez;
    bez.Zbuduj(2, {{0, 1}});
    UlozGrafWarstwami(bez.rz, true);
    EXPECT_EQ(bez.rz.px1, bez[1].px1 + 80 / 4);
}

} // namespace
} // namespace zorv::test
