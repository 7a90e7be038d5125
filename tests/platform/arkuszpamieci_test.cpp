#include <gtest/gtest.h>

#include "platform/arkuszpamieci.h"

TEST(TArkuszPamieci, CellsFromOneWithTheUsedRange)
{
    TArkuszPamieci a;
    EXPECT_EQ(a.OstatniWiersz(), 0);
    EXPECT_EQ(a.OstatniaKolumna(), 0);
    EXPECT_EQ(a.Komorka(1, 1), QString());

    a.UstawKomorke(3, 2, QStringLiteral("x"));
    a.UstawKomorke(1, 5, QStringLiteral("y"));
    a.UstawKomorke(0, 1, QStringLiteral("poza"));
    a.UstawKomorke(1, 0, QStringLiteral("poza"));
    EXPECT_EQ(a.Komorka(3, 2), QStringLiteral("x"));
    EXPECT_EQ(a.Komorka(2, 3), QString());
    EXPECT_EQ(a.Komorka(0, 1), QString());
    EXPECT_EQ(a.OstatniWiersz(), 3);
    EXPECT_EQ(a.OstatniaKolumna(), 5);

    a.UstawKomorke(3, 2, QString());
    EXPECT_EQ(a.OstatniWiersz(), 1);
    a.UstawKomorke(1, 5, QStringLiteral("z"));
    EXPECT_EQ(a.Komorka(1, 5), QStringLiteral("z"));
}
