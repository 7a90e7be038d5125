/*
 * Checks a buffer that keeps each added point, and in two more lists those points whose y reaches
 * or equals the highest or lowest so far. One test fills its own buffer; the other fills the
 * shared one and empties it through the model.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "generation/bufor.h"
#include "support/programfolder.h"

namespace {

QList<double> Wartosci(const std::vector<TPunktBufora>& punkty)
{
    QList<double> y;
    for (const TPunktBufora& p : punkty)
        y.append(p.y);
    return y;
}

TEST(Bufor, KeepsEveryPointAndTheRunningMaximaAndMinimaWithTheirTies)
{
    BUFOR b;
    int32_t x = 0;
    for (const double y : {5.0, 3.0, 5.0, 7.0, 3.0})
        b.DodajPunkt(++x, y);
    // 5 opens both lists, 3 is a new minimum, the second 5 ties the maximum, 7 raises it at x 4,
    // and the last 3 ties the minimum at x 5.
    EXPECT_EQ(Wartosci(b.Lista), (QList<double>{5, 3, 5, 7, 3}));
    EXPECT_EQ(Wartosci(b.ListaMax), (QList<double>{5, 5, 7}));
    EXPECT_EQ(Wartosci(b.ListaMin), (QList<double>{5, 3, 3}));
    EXPECT_EQ(b.ListaMax.back().x, 4);
    EXPECT_EQ(b.ListaMin.back().x, 5);
    EXPECT_EQ(b.max, 7);
    EXPECT_EQ(b.min, 3);

    b.Czyszczenie();
    EXPECT_TRUE(b.Lista.empty() && b.ListaMax.empty() && b.ListaMin.empty());
    EXPECT_EQ(b.max, 0);
    EXPECT_EQ(b.min, 0);
    b.DodajPunkt(1, 8);
    EXPECT_EQ(Wartosci(b.ListaMin), QList<double>{8}) << "the first point is a minimum whatever the old bound";
}

using BuforCentralny = zorv::test::CentralObjectTest;

TEST_F(BuforCentralny, LivesWithTheModelSingletonsAndIsEmptiedWithTheModel)
{
    ASSERT_NE(Bufor(), nullptr);
    Bufor()->DodajPunkt(1, 2);
    O_S->RPX_LikwidacjaStrukturObiektowych();
    EXPECT_TRUE(Bufor()->ListaMax.empty());
    EXPECT_EQ(Bufor()->max, 0);
}

} // namespace
