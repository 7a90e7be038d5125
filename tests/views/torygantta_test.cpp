// Lanes of a workstation row that takes several fields at once.
#include <gtest/gtest.h>

#include "views/torygantta.h"

namespace {

struct TPrzypadekTorow {
    const char* nazwa;
    int pojemnosc;
    std::vector<TTerminyToru> elementy;
    std::vector<std::size_t> kolejnosc;
    std::vector<std::vector<int>> tory;
    int liczbaTorow;
};

TEST(ToryGantta, LanesByTable)
{
    const TPrzypadekTorow przypadki[] = {
        {"four overlapping on capacity 3 append a fourth lane",
         3,
         {{{0, 10}}, {{2, 8}}, {{1, 9}}, {{3, 12}}},
         {0, 2, 1, 3},
         {{0}, {2}, {1}, {3}},
         4},
        {"a complement fitting no single lane is spread slot by slot",
         2,
         {{{0, 10}}, {{2, 4}, {12, 20}}, {{5, 8}, {14, 16}}},
         {0, 1, 2},
         {{0}, {1, 1}, {1, 0}},
         2},
        {"of two equal starts the longer takes the lower lane", 2, {{{0, 5}}, {{0, 9}}}, {1, 0}, {{1}, {0}}, 2},
        {"equal starts and lengths keep their order", 2, {{{0, 5}}, {{0, 5}}}, {0, 1}, {{0}, {1}}, 2},
        {"touching slots share a lane", 2, {{{0, 5}}, {{5, 9}}}, {0, 1}, {{0}, {0}}, 2},
        {"a slot inside a busy lane's gap fits there", 1, {{{0, 5}, {10, 15}}, {{5, 10}}}, {0, 1}, {{0, 0}, {0}}, 1},
        {"a slot over a gap's end does not", 1, {{{0, 5}, {10, 15}}, {{6, 11}}}, {0, 1}, {{0, 0}, {1}}, 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const TUlozenieTorow u = UlozTory(p.pojemnosc, p.elementy);
        EXPECT_EQ(u.Kolejnosc, p.kolejnosc);
        EXPECT_EQ(u.Tory, p.tory);
        EXPECT_EQ(u.LiczbaTorow, p.liczbaTorow);
    }
}

TEST(ToryGantta, ManyLanesStayOrdered)
{
    // A long row of slots on one lane: each new slot is found free by
    // search, and the last one past all of them takes the lane too.
    std::vector<TTerminyToru> elementy;
    for (int32_t i = 0; i < 2000; ++i)
        elementy.push_back({{2 * i, 2 * i + 1}});
    const TUlozenieTorow u = UlozTory(1, elementy);
    EXPECT_EQ(u.LiczbaTorow, 1);
    EXPECT_EQ(u.Tory.back(), std::vector<int>{0});
}

} // namespace
