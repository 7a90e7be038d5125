/*
 * Checks an in-memory sheet with cells numbered from one: how its used range grows and shrinks as
 * values are written and erased, what its matrix contains, and how its rows are stored. Each test
 * starts with an empty sheet, for which the range functions give zero.
 */
#include <gtest/gtest.h>

#include "platform/arkuszpamieci.h"
#include "platform/tdatetime.h"

TEST(TArkuszPamieci, CellsFromOneWithTheUsedRange)
{
    TArkuszPamieci a;
    EXPECT_EQ(a.OstatniWiersz(), 0);
    EXPECT_EQ(a.OstatniaKolumna(), 0);
    EXPECT_EQ(a.Komorka(1, 1), QString());

    // The last row, 3, and the last column, 5, come from two different cells.
    a.UstawKomorke(3, 2, QStringLiteral("x"));
    a.UstawKomorke(1, 5, QStringLiteral("y"));
    // Writes to row or column zero are dropped without an error, and reading there gives an empty
    // text.
    a.UstawKomorke(0, 1, QStringLiteral("poza"));
    a.UstawKomorke(1, 0, QStringLiteral("poza"));
    EXPECT_EQ(a.Komorka(3, 2), QStringLiteral("x"));
    EXPECT_EQ(a.Komorka(2, 3), QString());
    EXPECT_EQ(a.Komorka(0, 1), QString());
    EXPECT_EQ(a.OstatniWiersz(), 3);
    EXPECT_EQ(a.OstatniaKolumna(), 5);

    // Writing an empty text erases the cell. With (1, 5) alone left, the last row falls from 3 to
    // 1.
    a.UstawKomorke(3, 2, QString());
    EXPECT_EQ(a.OstatniWiersz(), 1);
    a.UstawKomorke(1, 5, QStringLiteral("z"));
    EXPECT_EQ(a.Komorka(1, 5), QStringLiteral("z"));
}

TEST(TArkuszPamieci, TheUsedRangeSpansTheCellsWithValuesOnly)
{
    TArkuszPamieci a;
    EXPECT_EQ(a.PierwszyWiersz(), 0);
    EXPECT_EQ(a.LiczbaWierszy(), 0);
    EXPECT_EQ(a.LiczbaKolumn(), 0);
    EXPECT_TRUE(a.Macierz().empty());

    a.UstawKomorke(3, 2, QStringLiteral("B3"));
    a.UstawLiczbe(9, 5, 2.5);
    a.UstawDateCzas(5, 3, EncodeDate(2024, 1, 15));
    TStylKomorki zolty;
    zolty.Wypelnienie = clYellow;
    a.UstawStyl({100, 26, 100, 26}, zolty);
    a.UstawKomorke(12, 8, QString());
    EXPECT_EQ(a.PierwszyWiersz(), 3);
    EXPECT_EQ(a.OstatniWiersz(), 9);
    EXPECT_EQ(a.PierwszaKolumna(), 2);
    EXPECT_EQ(a.OstatniaKolumna(), 5);
    // Rows 3 to 9 make 7 and columns 2 to 5 make 4; the styled cell and the empty text further out
    // do not count.
    EXPECT_EQ(a.LiczbaWierszy(), 7);
    EXPECT_EQ(a.LiczbaKolumn(), 4);
    EXPECT_EQ(a.Wartosc(9, 5), TKomorkaArkusza::ZLiczby(2.5));
    EXPECT_EQ(a.Wartosc(5, 3).Rodzaj, TRodzajKomorki::DataCzas);

    // From A1 to the last cell, whatever the first used cell.
    const auto macierz = a.Macierz();
    ASSERT_EQ(macierz.size(), 9u);
    for (const auto& wiersz : macierz)
        EXPECT_EQ(wiersz.size(), 5u);
    // The matrix is indexed from zero, so B3, row 3 and column 2, is at [2][1].
    EXPECT_EQ(macierz[2][1].Tekst, QStringLiteral("B3"));
    EXPECT_EQ(macierz[8][4].Liczba, 2.5);
    EXPECT_TRUE(macierz[0][0].Pusta());

    // One value far out would make the matrix from A1 huge: refused.
    a.UstawLiczbe(1048576, 16384, 1);
    // 1048576 rows by 16384 columns would be 17179869184 cells.
    EXPECT_THROW(a.Macierz(), std::length_error);
}

TEST(TArkuszPamieci, CellsWrittenInAnyOrderStaySortedInTheirRow)
{
    TArkuszPamieci a;
    // Column 3 comes twice, and the second write replaces the first, so five cells remain.
    for (const int k : {5, 1, 3, 4, 2, 3})
        a.UstawLiczbe(1, k, k * 10);
    ASSERT_EQ(a.Wiersze().at(1).size(), 5u);
    int poprzednia = 0;
    for (const auto& [kolumna, wartosc] : a.Wiersze().at(1)) {
        EXPECT_GT(kolumna, poprzednia);
        EXPECT_EQ(wartosc.Liczba, kolumna * 10);
        poprzednia = kolumna;
    }
    for (const int k : {1, 2, 3, 4, 5})
        a.UstawKomorke(1, k, QString());
    // A row whose last value is erased disappears from the map too.
    EXPECT_TRUE(a.Wiersze().empty());
}
