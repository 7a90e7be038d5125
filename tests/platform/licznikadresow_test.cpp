#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/licznikadresow.h"

namespace {

// Random counts and removals against a plain map: addresses one object
// size apart (as a pool hands them out), page-aligned ones sharing their
// low bits, and a few scattered; the table grows, runs wrap past its end,
// entries leave from the middle of runs, and it is emptied and reused.
TEST(LicznikAdresow, CountsAsAPlainMapDoes)
{
    std::vector<const void*> adresy;
    alignas(64) static char obiekty[400 * 48];
    for (int i = 0; i < 400; ++i)
        adresy.push_back(obiekty + 48 * i);
    for (std::uintptr_t i = 1; i <= 200; ++i)
        adresy.push_back(reinterpret_cast<const void*>(i * 4096));
    std::mt19937 los(7);
    for (int i = 0; i < 50; ++i)
        adresy.push_back(reinterpret_cast<const void*>((std::uintptr_t{los()} << 3) | 8));
    // A list may hold a null field too.
    adresy.push_back(nullptr);

    TLicznikAdresow licznik;
    std::unordered_map<const void*, int32_t> wzor;
    // Few addresses in turn fill a small table to the brim, so that runs
    // wrap past its end; then more and more.
    const std::size_t kIle[] = {5, 8, 9, 16, 17, 33, 65, 120, 270, adresy.size()};
    for (std::size_t runda = 0; runda < 3 * std::size(kIle); ++runda) {
        const std::size_t ile = kIle[runda % std::size(kIle)];
        const std::size_t odkad = los() % (adresy.size() - ile + 1);
        // Each round keeps a different share of what it adds, so the table
        // is both grown and thinned.
        const unsigned doOdjecia = 2 + runda % 3;
        for (int krok = 0; krok < 3000; ++krok) {
            const void* p = adresy[odkad + los() % ile];
            if (los() % 5 < doOdjecia) {
                licznik.Odejmij(p);
                const auto it = wzor.find(p);
                if (it != wzor.end() && --it->second == 0)
                    wzor.erase(it);
            } else {
                ASSERT_EQ(licznik.Dodaj(p), ++wzor[p]) << runda << " " << krok;
            }
            ASSERT_EQ(licznik.size(), wzor.size()) << runda << " " << krok;
        }
        for (const void* p : adresy) {
            const auto it = wzor.find(p);
            ASSERT_EQ(licznik.Liczba(p), it == wzor.end() ? 0 : it->second) << runda;
            ASSERT_EQ(licznik.Zawiera(p), it != wzor.end()) << runda;
        }
        if (runda % 4 == 3) {
            licznik.clear();
            wzor.clear();
            EXPECT_EQ(licznik.size(), 0u);
            EXPECT_FALSE(licznik.Zawiera(adresy.front()));
        }
    }
}

TEST(LicznikAdresow, AnEmptyCounterHoldsNothingAndForgetsNothing)
{
    TLicznikAdresow licznik;
    EXPECT_EQ(licznik.Liczba(nullptr), 0);
    licznik.Odejmij(nullptr);
    EXPECT_EQ(licznik.Liczba(nullptr), 0);
    int a = 0;
    int b = 0;
    EXPECT_EQ(licznik.Liczba(&a), 0);
    licznik.Odejmij(&a);
    licznik.clear();
    EXPECT_EQ(licznik.size(), 0u);
    EXPECT_EQ(licznik.Dodaj(&a), 1);
    EXPECT_EQ(licznik.Dodaj(&a), 2);
    licznik.Odejmij(&b);
    licznik.Odejmij(&a);
    EXPECT_EQ(licznik.Liczba(&a), 1);
    licznik.Odejmij(&a);
    EXPECT_FALSE(licznik.Zawiera(&a));
    EXPECT_EQ(licznik.size(), 0u);
}

// A counter let go of leaves its table to the next one on the thread: the
// next one starts empty whatever the last held, however it was left.
TEST(LicznikAdresow, ANewCounterHoldsNothingOfTheOneLetGoBefore)
{
    alignas(64) static char obiekty[300 * 48];
    const auto adres = [](int i) { return static_cast<const void*>(obiekty + 48 * i); };
    enum class TKoniec { ZWpisami, WszystkieOdjete, Oprozniony, Przeniesiony };
    for (const TKoniec koniec :
         {TKoniec::ZWpisami, TKoniec::WszystkieOdjete, TKoniec::Oprozniony, TKoniec::Przeniesiony}) {
        {
            TLicznikAdresow poprzedni;
            for (int i = 0; i < 300; ++i)
                poprzedni.Dodaj(adres(i));
            poprzedni.Dodaj(nullptr);
            if (koniec == TKoniec::WszystkieOdjete)
                for (int i = 0; i < 300; ++i)
                    poprzedni.Odejmij(adres(i));
            if (koniec == TKoniec::Oprozniony)
                poprzedni.clear();
            if (koniec == TKoniec::Przeniesiony) {
                TLicznikAdresow przejmujacy(std::move(poprzedni));
                EXPECT_EQ(przejmujacy.Liczba(adres(7)), 1);
            }
        }
        TLicznikAdresow nastepny;
        EXPECT_EQ(nastepny.size(), 0u) << static_cast<int>(koniec);
        EXPECT_EQ(nastepny.Liczba(nullptr), 0);
        for (int i = 0; i < 300; i += 3) {
            ASSERT_FALSE(nastepny.Zawiera(adres(i))) << static_cast<int>(koniec) << " " << i;
            EXPECT_EQ(nastepny.Dodaj(adres(i)), 1);
            EXPECT_EQ(nastepny.Dodaj(adres(i)), 2);
        }
        EXPECT_EQ(nastepny.size(), 100u);
        EXPECT_EQ(nastepny.Liczba(adres(1)), 0);
    }
}

} // namespace
