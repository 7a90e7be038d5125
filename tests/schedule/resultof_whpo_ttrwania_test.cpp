/*
 * Checks the one-line trace text of a duration result: its labels and their order, the decimal
 * format and the Tak or Nie at the end.
 */
#include <gtest/gtest.h>

#include "platform/regionalsettings.h"
#include "schedule/resultof_whpo_ttrwania.h"

namespace {

TEST(ResultOfWhpoTTrwania, TheTraceTextUsesTheRegionalSeparatorAndTwoDecimals)
{
    ResultOf_whpo_tTrwania r;
    r.PoczatekTpz = 1;
    r.poczatekTj = -2;
    r.koniec = 3;
    r.tpzZuzyty = 4;
    r.tjZuzyty = 5;
    // The third decimal makes the rounding visible: 5.256 is written as 5,26 or 5.26, depending on
    // the separator in force.
    r.tjZuzytyR = 5.256;
    r.czasTrwania = 6;
    r.czasTrwaniaZTpz = 7;
    r.OK = true;
    {
        TScopedFormatSettings polskie(PolishFormatSettings());
        EXPECT_EQ(r.RottDoString(), QStringLiteral("poczatekTpz:1, poczatekTj:-2, koniec:3, tpzZuzyty:4, "
                                                   "tjZuzyty:5/R:5,26, czasTrwania:6, czasTrwaniaZTpz:7, OK:Tak"));
    }
    TScopedFormatSettings angielskie(EnglishFormatSettings());
    r.OK = false;
    EXPECT_TRUE(r.RottDoString().endsWith(QStringLiteral("tjZuzyty:5/R:5.26, czasTrwania:6, czasTrwaniaZTpz:7, OK:Nie")));
}

} // namespace
