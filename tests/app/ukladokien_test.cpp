#include <gtest/gtest.h>

#include "app/ukladokien.h"

namespace {

struct PrzypadekDwoch {
    const char* opis;
    TMiaryGlownego miary;
    QRect okno1;
    QRect okno3;
};

class UkladDwoch : public testing::TestWithParam<PrzypadekDwoch> {};

TEST_P(UkladDwoch, OknaJednoPodDrugim)
{
    const PrzypadekDwoch& p = GetParam();
    const TUkladOkien u = UkladDwochOkien(p.miary);
    EXPECT_EQ(u.Okno1, p.okno1);
    EXPECT_EQ(u.Okno3, p.okno3);
    EXPECT_TRUE(u.Okno2.isNull());
    EXPECT_TRUE(u.Okno4.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, UkladDwoch,
    testing::Values(
        // The panel's width and splitter count only while it shows.
        PrzypadekDwoch{"bez panelu", {1226, 768, false, 228, 4, 30, 20}, {0, 0, 1222, 357}, {0, 357, 1222, 357}},
        PrzypadekDwoch{"z panelem", {1226, 768, true, 228, 4, 30, 20}, {0, 0, 990, 357}, {0, 357, 990, 357}},
        // An odd height: the half truncates.
        PrzypadekDwoch{"nieparzysta", {800, 717, false, 228, 4, 0, 0}, {0, 0, 796, 356}, {0, 356, 796, 356}}));

using TUkladObszaru = TUkladOkien (*)(const TObszarUkladu&);

struct PrzypadekObszaru {
    const char* opis;
    TUkladObszaru uklad;
    TObszarUkladu obszar;
    TUkladOkien oczekiwany;
};

class UkladObszaru : public testing::TestWithParam<PrzypadekObszaru> {};

// A window the arrangement leaves alone keeps a null rectangle.
TEST_P(UkladObszaru, OknaNaSwoichMiejscach)
{
    const PrzypadekObszaru& p = GetParam();
    const TUkladOkien u = p.uklad(p.obszar);
    EXPECT_EQ(u.Okno1, p.oczekiwany.Okno1);
    EXPECT_EQ(u.Okno2, p.oczekiwany.Okno2);
    EXPECT_EQ(u.Okno3, p.oczekiwany.Okno3);
    EXPECT_EQ(u.Okno4, p.oczekiwany.Okno4);
}

// Three windows: 2 left and 1 right above, 3 across below.
INSTANTIATE_TEST_SUITE_P(
    Trzy, UkladObszaru,
    testing::Values(
        PrzypadekObszaru{"bez ramek",
                         UkladTrzechOkien,
                         {1000, 600, 10, 20, {}},
                         {{360, 20, 650, 300}, {10, 20, 350, 300}, {10, 320, 1000, 300}, {}}},
        PrzypadekObszaru{"z ramkami",
                         UkladTrzechOkien,
                         {1000, 600, 10, 20, {7, 0, 7, 7}},
                         {{367, 20, 650, 307}, {3, 20, 378, 307}, {3, 320, 1014, 307}, {}}},
        // 10 x 0.65 = 6.5 and 30 x 0.65 = 19.5: halves go to the even side.
        PrzypadekObszaru{"polowa w dol",
                         UkladTrzechOkien,
                         {10, 100, 0, 0, {}},
                         {{4, 0, 6, 50}, {0, 0, 4, 50}, {0, 50, 10, 50}, {}}},
        PrzypadekObszaru{"polowa w gore",
                         UkladTrzechOkien,
                         {30, 100, 0, 0, {}},
                         {{10, 0, 20, 50}, {0, 0, 10, 50}, {0, 50, 30, 50}, {}}}));

// Four windows: 1 and 4 above, 2 and 3 below.
INSTANTIATE_TEST_SUITE_P(
    Cztery, UkladObszaru,
    testing::Values(
        PrzypadekObszaru{
            "bez ramek",
            UkladCzterechOkien,
            {1000, 600, 10, 20, {}},
            {{10, 20, 750, 300}, {10, 320, 300, 300}, {310, 320, 700, 300}, {760, 20, 250, 300}}},
        PrzypadekObszaru{
            "z ramkami",
            UkladCzterechOkien,
            {1000, 600, 10, 20, {7, 0, 7, 7}},
            {{3, 20, 764, 307}, {3, 320, 314, 307}, {303, 320, 714, 307}, {753, 20, 264, 307}}},
        // 6 x 0.75 = 4.5 gives 4; 5 x 0.3 = 1.5 gives 2; the odd height's
        // extra row goes to the lower half.
        PrzypadekObszaru{"polowki",
                         UkladCzterechOkien,
                         {6, 101, 0, 0, {}},
                         {{0, 0, 4, 50}, {0, 50, 2, 51}, {2, 50, 4, 51}, {4, 0, 2, 50}}},
        PrzypadekObszaru{"polowki 0.3",
                         UkladCzterechOkien,
                         {5, 10, 0, 0, {}},
                         {{0, 0, 4, 5}, {0, 5, 2, 5}, {2, 5, 3, 5}, {4, 0, 1, 5}}}));

TEST(Kaskada, KolejneOkna30W30)
{
    const std::vector<QPoint> oczekiwane{{5, 6}, {35, 36}, {65, 66}};
    EXPECT_EQ(Kaskada({5, 6}, 3), oczekiwane);
    EXPECT_TRUE(Kaskada({5, 6}, 0).empty());
}

TEST(Kaskada, PoczatekZaPanelemIPodPaskami)
{
    EXPECT_EQ(StartKaskadyMenu(0, true, 228, 80), QPoint(238, 90));
    EXPECT_EQ(StartKaskadyMenu(100, false, 228, 80), QPoint(110, 90));
    EXPECT_EQ(StartKaskadyPaska(true, 228), QPoint(248, 50));
    EXPECT_EQ(StartKaskadyPaska(false, 228), QPoint(20, 50));
}


struct PrzypadekObszaruOkna {
    const char* opis;
    QRect ramka;
    QSize minimum;
    QRect obszar;
    QRect oczekiwana;
};

class OknoWObszarze : public testing::TestWithParam<PrzypadekObszaruOkna> {};

// The client area (100, 50) 800 x 500 of a 1280 x 800 screen.
TEST_P(OknoWObszarze, NajkrotszaDrogaDoObszaruINaEkran)
{
    const PrzypadekObszaruOkna& p = GetParam();
    EXPECT_EQ(WObszarze(p.ramka, p.minimum, p.obszar, QRect(0, 0, 1280, 800)), p.oczekiwana);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, OknoWObszarze,
    testing::Values(
        PrzypadekObszaruOkna{"inside stays", {200, 100, 300, 200}, {}, {100, 50, 800, 500}, {200, 100, 300, 200}},
        // Above and left of the area (over the tool bars): moved in.
        PrzypadekObszaruOkna{"above", {20, 10, 300, 200}, {}, {100, 50, 800, 500}, {100, 50, 300, 200}},
        PrzypadekObszaruOkna{"beyond", {700, 500, 300, 200}, {}, {100, 50, 800, 500}, {600, 350, 300, 200}},
        // Grown to its minimum, then wider than the area: on the screen,
        // as far right as it must.
        PrzypadekObszaruOkna{"minimum", {300, 60, 400, 200}, {1220, 100}, {100, 50, 800, 500}, {60, 60, 1220, 200}},
        // Taller than the screen: as tall as the screen, at its top.
        PrzypadekObszaruOkna{"too tall", {30, 189, 500, 981}, {}, {0, 0, 1280, 800}, {30, 0, 500, 800}},
        // A minimum larger than the screen wins; its corner on the screen's.
        PrzypadekObszaruOkna{"larger than screen", {30, 30, 500, 500}, {1400, 100}, {0, 0, 1280, 800},
                             {0, 30, 1400, 500}},
        // An area partly off the screen counts only where it is on it: too
        // narrow there, the window keeps its width and stays on the screen.
        PrzypadekObszaruOkna{"area off screen", {1100, 700, 300, 200}, {}, {1000, 600, 800, 500},
                             {980, 600, 300, 200}}));

} // namespace
