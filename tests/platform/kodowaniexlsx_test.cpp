/*
 * Checks cell addresses and the _xHHHH_ escapes of xlsx text in both directions, each from a table
 * of cases.
 */
#include <gtest/gtest.h>

#include "platform/kodowaniexlsx.h"

TEST(KodowanieXlsx, CellReferencesWithinXFD1048576)
{
    struct Przypadek {
        const char* adres;
        bool dobry;
        int wiersz;
        int kolumna;
    };
    // Letters count in base 26 with A as 1: AA is 26 + 1 = 27 and XFD is 24 * 676 + 6 * 26 + 4 =
    // 16384, the last column. XFE1 and A1048577 lie one past the limits, and the row of
    // A99999999999 doesn't fit a 32-bit int.
    const Przypadek przypadki[] = {
        {"A1", true, 1, 1},         {"B3", true, 3, 2},         {"Z9", true, 9, 26},
        {"AA10", true, 10, 27},     {"XFD1048576", true, 1048576, 16384},
        {"A0", false, 0, 0},        {"XFE1", false, 0, 0},      {"A1048577", false, 0, 0},
        {"a1", false, 0, 0},        {"1A", false, 0, 0},        {"A", false, 0, 0},
        {"", false, 0, 0},          {"AAAA1", false, 0, 0},     {"A99999999999", false, 0, 0},
        {"$A$1", false, 0, 0},      {"A1B", false, 0, 0},
    };
    for (const Przypadek& p : przypadki) {
        int w = -1;
        int k = -1;
        EXPECT_EQ(CzytajAdres(QString::fromLatin1(p.adres), w, k), p.dobry) << p.adres;
        // What the two outputs hold after a refused address is left open.
        if (p.dobry) {
            EXPECT_EQ(w, p.wiersz) << p.adres;
            EXPECT_EQ(k, p.kolumna) << p.adres;
            EXPECT_EQ(Adres(w, k), QString::fromLatin1(p.adres));
        }
    }
}

TEST(KodowanieXlsx, EscapesBothWays)
{
    struct Przypadek {
        QString zapis;
        QString tekst;
    };
    const Przypadek przypadki[] = {
        {QStringLiteral("a_x000D_b"), QStringLiteral("a\rb")},
        {QStringLiteral("_x0001__x001F_"), QString(QChar(1)) + QChar(0x1F)},
        {QStringLiteral("_x005F_x0041_"), QStringLiteral("_x0041_")},
        {QStringLiteral("_x00e9_"), QStringLiteral("é")},
        {QStringLiteral("_x12_ _xZZZZ_ x_"), QStringLiteral("_x12_ _xZZZZ_ x_")},
        {QStringLiteral("tab\tlf\n"), QStringLiteral("tab\tlf\n")},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(OdkodujX(p.zapis), p.tekst) << p.zapis.toStdString();
        // The text must survive the round trip; its escaped spelling isn't compared.
        EXPECT_EQ(OdkodujX(ZakodujX(p.tekst)), p.tekst) << p.zapis.toStdString();
    }
    // The underscore is escaped itself, or decoding would turn this literal text into "A".
    EXPECT_EQ(ZakodujX(QStringLiteral("_x0041_")), QStringLiteral("_x005F_x0041_"));
    EXPECT_EQ(ZakodujX(QString(QChar(1))), QStringLiteral("_x0001_"));
}
