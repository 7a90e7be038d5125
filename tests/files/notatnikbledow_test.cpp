/*
 * Checks the helpers that describe errors: a notebook that counts past the number of texts it
 * keeps, the text made from an exception, and a path stack that counts levels deeper than it can
 * show.
 */
#include <gtest/gtest.h>

#include "files/notatnikbledow.h"
#include "files/parserj.h"
#include "files/sciezkaj.h"
#include "platform/opiswyjatku.h"

TEST(NotatnikBledow, CountsEveryErrorAndDescribesTheFirstTwenty)
{
    TNotatnikBledow bledy;
    for (int i = 0; i < 25; ++i)
        bledy.Notuj(QStringLiteral("T.p%1").arg(i), "zle");
    EXPECT_EQ(bledy.Liczba(), 25);
    ASSERT_EQ(bledy.Opisy().size(), 20);
    EXPECT_EQ(bledy.Opisy().front(), "T.p0: zle");
    EXPECT_EQ(bledy.Opisy().back(), "T.p19: zle");
}

TEST(NotatnikBledow, ExceptionsAreDescribedByClassAndMessage)
{
    EXPECT_EQ(OpisWyjatku(EOdczytJSON("oczekiwano liczby")), "EOdczytJSON: oczekiwano liczby");
    EXPECT_EQ(OpisWyjatku(std::out_of_range("poza")), "std::out_of_range: poza");
}

TEST(SciezkaJ, JoinsNamesWithIndexesAndKeepsSixtyFourLevels)
{
    TSciezkaJ sciezka;
    EXPECT_EQ(sciezka.Tekst(), "");
    sciezka.Wloz("ProgramProdukcji");
    sciezka.Wloz("ListaZlecen", 3);
    sciezka.Wloz("wProcesuZ");
    sciezka.Wloz("ListaOperacjiZ", 0);
    EXPECT_EQ(sciezka.Tekst(), "ProgramProdukcji.ListaZlecen[3].wProcesuZ.ListaOperacjiZ[0]");
    // Four named levels and these 70 make a depth of 74, but the text holds the first 64: 63 dots,
    // ending in g[59], as 4 + 60 = 64.
    for (int i = 0; i < 70; ++i)
        sciezka.Wloz("g", i);
    EXPECT_EQ(sciezka.Glebokosc(), 74);
    EXPECT_EQ(sciezka.Tekst().count(u'.'), 63);
    EXPECT_TRUE(sciezka.Tekst().endsWith("g[59]"));
    // Taking 72 from 74 leaves the first two levels, so removals must also count the levels that
    // were never shown.
    for (int i = 0; i < 72; ++i)
        sciezka.Zdejmij();
    EXPECT_EQ(sciezka.Tekst(), "ProgramProdukcji.ListaZlecen[3]");
    sciezka.Wyczysc();
    sciezka.Wloz("Korzen");
    EXPECT_EQ(sciezka.Tekst(), "Korzen");
}
