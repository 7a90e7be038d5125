/*
 * Fills one TTermin, copies it into another with KopiujZ and compares descriptions, pointer and
 * flag.
 */
#include "model/ttermin.h"

#include <gtest/gtest.h>

namespace {

TEST(TTermin, CopiesEveryFieldAndDescribesItselfShortly)
{
    TTermin wt;
    wt.Trozp = 5;
    wt.Tzak = 25;
    wt.tjZuzyty = 7;
    wt.IdNaGancie = 3;
    wt.Pojemnosc = 2;
    wt.Poj_Wolna = 1;
    wt.Poj_Zajeta = 1;
    wt.tjZuzytyR = 6.5;
    wt.Typ = 1;
    // Any recognisable non-null address will do here, since the test only compares the pointer.
    wt.HPoleB_ZListyZaj = reinterpret_cast<THPole_B*>(&wt);
    wt.Flaga = false;
    TTermin kopia;
    kopia.KopiujZ(wt);
    EXPECT_EQ(kopia.OpisFull(), wt.OpisFull());
    EXPECT_EQ(kopia.HPoleB_ZListyZaj, wt.HPoleB_ZListyZaj);
    EXPECT_FALSE(kopia.Flaga);
    EXPECT_EQ(kopia.Opis(), "[5-25,7/R6,50]");
}

} // namespace
