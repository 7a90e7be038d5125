#include <gtest/gtest.h>

#include "schedule/flagaustawienia.h"
#include "schedule/stempelzmian.h"

namespace {

// Placing, unplacing and placing again, with the same value given twice on
// the way: the flag reads as given; placing takes a new stamp, and
// unplacing keeps it but moves the run's last unplacing past it.
TEST(TFlagaUstawienia, PlacingTakesAStampThatUnplacingKeepsAndOvertakes)
{
    TFlagaUstawienia f;
    EXPECT_FALSE(f);
    EXPECT_EQ(f.StempelUstawienia(), 0u);
    struct TKrok {
        bool ustawione;
        bool nowyStempel;
    };
    const TKrok kroki[] = {{true, true}, {true, false}, {false, false}, {false, false}, {true, true}};
    uint64_t stempel = 0;
    for (const TKrok& k : kroki) {
        const uint64_t przed = NowyStempelZmian();
        const uint64_t zdjeciePrzed = TFlagaUstawienia::StempelOstatniegoZdjecia();
        const bool zmiana = static_cast<bool>(f) != k.ustawione;
        f = k.ustawione;
        EXPECT_EQ(static_cast<bool>(f), k.ustawione);
        if (k.nowyStempel) {
            EXPECT_GT(f.StempelUstawienia(), przed);
            stempel = f.StempelUstawienia();
        }
        EXPECT_EQ(f.StempelUstawienia(), stempel);
        if (zmiana && !k.ustawione)
            EXPECT_GT(TFlagaUstawienia::StempelOstatniegoZdjecia(), stempel);
        else
            EXPECT_EQ(TFlagaUstawienia::StempelOstatniegoZdjecia(), zdjeciePrzed);
    }
}

// A copy keeps the stamp of the flag it copies; an assignment takes only
// its value, as the target's own placing or unplacing.
TEST(TFlagaUstawienia, ACopyKeepsTheStampAnAssignmentPlacesAnew)
{
    TFlagaUstawienia ustawiona;
    ustawiona = true;
    const TFlagaUstawienia kopia(ustawiona);
    EXPECT_TRUE(kopia);
    EXPECT_EQ(kopia.StempelUstawienia(), ustawiona.StempelUstawienia());
    TFlagaUstawienia przypisana;
    przypisana = ustawiona;
    EXPECT_TRUE(przypisana);
    EXPECT_GT(przypisana.StempelUstawienia(), ustawiona.StempelUstawienia());
    przypisana = TFlagaUstawienia();
    EXPECT_FALSE(przypisana);
    EXPECT_GT(przypisana.StempelUstawienia(), ustawiona.StempelUstawienia());
}

} // namespace
