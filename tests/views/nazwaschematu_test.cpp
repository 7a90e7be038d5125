// The file name proposed for a graph picture.
#include <gtest/gtest.h>

#include "views/nazwaschematu.h"

namespace {

TEST(NazwaSchematu, ForbiddenCharactersBecomeSingleBlanks)
{
    struct Przypadek {
        QString nazwa;
        QString wynik;
    };
    // The last two rows fix the order of steps: 99 letters, a blank and b are cut to 100
    // characters first, and the blank now at the end is trimmed afterwards, which leaves 99. A
    // name with nothing left becomes graf.
    const Przypadek przypadki[] = {
        {"Graf zlecenia: Z1, Wozek", "Graf zlecenia Z1 Wozek"},
        {"a\\b/c:d*e?f\"g<h>i|j,k", "a b c d e f g h i j k"},
        {QStringLiteral("x\ty\nz") + QChar(0x1f) + "w", "x y z w"},
        {"  leading blanks", "leading blanks"},
        {"::a", "a"},
        {"a  ,, b", "a b"},
        {"trailing dots...", "trailing dots"},
        {"dots then blank. ", "dots then blank"},
        {"\\/:*?\"<>|,", "graf"},
        {"...", "graf"},
        {"", "graf"},
        {QStringLiteral("Zażółć gęślą jaźń"), QStringLiteral("Zażółć gęślą jaźń")},
        {QString(99, u'a') + " b", QString(99, u'a')},
        {QString(120, u'b'), QString(100, u'b')},
    };
    // The input is printed on failure, since the loop hides which row was tried.
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(ProponowanaNazwaSchematu(p.nazwa), p.wynik) << p.nazwa.toStdString();
}

} // namespace
