/*
 * Checks the parts of the ant search separately: updating the pheromone matrix, reading a
 * transition weight from it, drawing a candidate by weight and numbering the fields. The update
 * and the reading share one layout: the first pick uses the diagonal entry of its own number, and
 * a later pick uses the row of the previous pick and its own column. Changing that layout in one
 * of them would make ants read entries that were never laid.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "generation/sladferomonowy.h"
#include "platform/random.h"
#include "support/gniazdofixture.h"

namespace {

// Only the sequence is filled in, so in these tests the best schedules are simply the first ones
// in the list.
std::unique_ptr<THarm_RS> ZSekwencja(std::vector<int32_t> sekwencja)
{
    auto wh = std::make_unique<THarm_RS>();
    wh->SekwencjaOperacji = std::move(sekwencja);
    return wh;
}

// The entries that differ from the evaporated initial value.
std::map<std::pair<int, int>, double> Zmienione(const TArray2D_double& msf, double tlo)
{
    // Exact comparison of doubles works here because 0.5, 2.5 and 4.5 are represented exactly;
    // other factors could need a tolerance.
    std::map<std::pair<int, int>, double> zmienione;
    for (std::size_t i = 0; i < msf.size(); ++i)
        for (std::size_t j = 0; j < msf[i].size(); ++j)
            if (msf[i][j] != tlo)
                zmienione[{static_cast<int>(i), static_cast<int>(j)}] = msf[i][j];
    return zmienione;
}

// One case: the sequences in list order, how many of them may lay a trail, and the entries
// expected to differ from the background.
struct TSlad {
    const char* opis;
    std::vector<std::vector<int32_t>> sekwencje;
    int32_t k;
    std::map<std::pair<int, int>, double> oczekiwane;
};

class SladFeromonowy : public testing::TestWithParam<TSlad> {};

// Feromon0 1, RemainingFer 0.5, DeltaFer 2: an untouched entry ends at 0.5,
// one pass of an ant at 2.5.
TEST_P(SladFeromonowy, EvaporatesThenLaysAlongTheBestSequences)
{
    const TSlad& p = GetParam();
    TListaHarmonogramow L;
    for (const auto& s : p.sekwencje)
        L.push_back(ZSekwencja(s));
    TArray2D_double msf = MacierzSladuFeromonowego(9, 1.0);
    AktualizujSladFeromonowy(msf, L, p.k, 0.5, 2.0);
    EXPECT_EQ(Zmienione(msf, 0.5), p.oczekiwane);
}

// In "full", 4, 7, 2 lays on (4,4) for the first pick, then on (4,7) and (7,2). In "pairs_add_up"
// two ants give 0.5 + 2 + 2 = 4.5, so evaporation happens once per update and not once per ant. A
// sequence of one entry does not even mark its diagonal.
INSTANTIATE_TEST_SUITE_P(
    Sekwencje, SladFeromonowy,
    testing::Values(
        TSlad{"full", {{4, 7, 2}}, 3, {{{4, 4}, 2.5}, {{4, 7}, 2.5}, {{7, 2}, 2.5}}},
        TSlad{"unpicked_tail", {{4, 7, -1, -1}}, 3, {{{4, 4}, 2.5}, {{4, 7}, 2.5}}},
        TSlad{"single_entry_lays_nothing", {{4}}, 3, {}},
        TSlad{"only_the_k_best", {{1, 2}, {3, 4}, {5, 6}}, 2,
              {{{1, 1}, 2.5}, {{1, 2}, 2.5}, {{3, 3}, 2.5}, {{3, 4}, 2.5}}},
        TSlad{"k_above_the_count", {{1, 2}}, 5, {{{1, 1}, 2.5}, {{1, 2}, 2.5}}},
        TSlad{"pairs_add_up", {{1, 2}, {1, 2}}, 2, {{{1, 1}, 4.5}, {{1, 2}, 4.5}}},
        // A split part numbered beyond the matrix, or no number at all.
        TSlad{"outside_the_matrix", {{4, 20000, 7, -5}}, 1, {{{4, 4}, 2.5}}}),
    [](const testing::TestParamInfo<TSlad>& info) { return std::string(info.param.opis); });

TEST(SladFeromonowyPusty, AnEmptyListOnlyEvaporates)
{
    TArray2D_double msf = MacierzSladuFeromonowego(3, 2.0);
    AktualizujSladFeromonowy(msf, {}, 3, 0.25, 1.0);
    // Evaporation alone gives 2.0 x 0.25 = 0.5 in all nine entries.
    EXPECT_EQ(msf, TArray2D_double(3, std::vector<double>(3, 0.5)));
}

// A previous pick of -1 means there is none yet. In a 3 x 3 matrix the index 3 is just outside,
// and as row or column it weighs 0 instead of being read.
TEST(SladFeromonowyWaga, FirstPickReadsTheDiagonalOthersTheRowOfThePrevious)
{
    TArray2D_double msf = MacierzSladuFeromonowego(3, 0.0);
    msf[1][1] = 4;
    msf[2][1] = 7;
    EXPECT_EQ(WagaPrzejscia(msf, -1, 1), 4);
    EXPECT_EQ(WagaPrzejscia(msf, 2, 1), 7);
    EXPECT_EQ(WagaPrzejscia(msf, 2, 3), 0);
    EXPECT_EQ(WagaPrzejscia(msf, 3, 1), 0);
}

struct TWybor {
    const char* opis;
    std::vector<double> wagi;
    std::size_t wybrany;
};

class WyborMrowki : public testing::TestWithParam<TWybor> {};

// With all the weight on one candidate the result may not depend on the seed, so fifty seeds must
// agree.
TEST_P(WyborMrowki, PicksOnlyWhereTheWeightLies)
{
    for (uint32_t ziarno = 0; ziarno < 50; ++ziarno) {
        RandSeed = ziarno * 7919u;
        EXPECT_EQ(WyborWgWag(GetParam().wagi), GetParam().wybrany) << "seed " << RandSeed;
    }
}

INSTANTIATE_TEST_SUITE_P(Wagi, WyborMrowki,
                         testing::Values(TWybor{"all_zero_picks_the_last", {0, 0, 0}, 2},
                                         TWybor{"one_candidate", {0.3}, 0},
                                         TWybor{"all_on_the_first", {1.5, 0, 0}, 0},
                                         TWybor{"all_on_the_middle", {0, 2, 0}, 1}),
                         [](const testing::TestParamInfo<TWybor>& info) { return std::string(info.param.opis); });

TEST(WyborMrowkiRozklad, FollowsTheWeights)
{
    RandSeed = 12345;
    // Weights 1 and 3 give shares of 1/4 and 3/4, so 4000 draws should split into about 1000 and
    // 3000. The fixed seed makes the counts repeatable; the margin of 100 allows for the spread of
    // the draw.
    std::vector<int> licznik(2, 0);
    for (int i = 0; i < 4000; ++i)
        ++licznik[WyborWgWag({1.0, 3.0})];
    EXPECT_NEAR(licznik[0], 1000, 100);
    EXPECT_NEAR(licznik[1], 3000, 100);
}

class NumeracjaPol : public zorv::test::GniazdoTest {};

// Numbers run on across processes and orders without restarting, which is what lets one number
// serve as a matrix index for the whole schedule.
TEST_F(NumeracjaPol, NumbersTheFieldsOfOrdersAndProcessesInOrderFromZero)
{
    ZbudujGniazdo();
    EXPECT_EQ(NumeracjaHPol(Harmonogram()), 8);
    std::vector<int32_t> numery;
    for (const auto& zlecenie : Harmonogram().ListaHZlecen)
        for (const auto& proces : zlecenie->ListaHProcesow)
            for (const auto& pole : proces->ListaHPol)
                numery.push_back(pole->indeksGlobalny);
    EXPECT_EQ(numery, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

} // namespace
