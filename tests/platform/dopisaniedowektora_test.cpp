#include "platform/dopisaniedowektora.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace {

// An item goes at the end whether the vector has room or must grow, and a
// vector with room keeps its storage.
TEST(DopisanieDoWektora, AppendsAtTheEndWithRoomOrGrowing)
{
    struct TPrzypadek {
        const char* nazwa;
        std::vector<int> przed;
        std::size_t pojemnosc;
    };
    const TPrzypadek przypadki[] = {
        {"empty, no room", {}, 0},
        {"full", {1, 2, 3}, 3},
        {"with room", {1, 2}, 8},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        std::vector<int> v;
        v.reserve(p.pojemnosc);
        v.assign(p.przed.begin(), p.przed.end());
        ASSERT_EQ(v.capacity() == v.size(), p.pojemnosc == p.przed.size());
        const int* pamiec = v.data();
        const bool miejsce = v.capacity() > v.size();
        DopiszDoWektora(v, 7);
        std::vector<int> oczekiwany = p.przed;
        oczekiwany.push_back(7);
        EXPECT_EQ(v, oczekiwany);
        if (miejsce)
            EXPECT_EQ(v.data(), pamiec);
    }
}

// An item that can only be moved is moved in, on either way.
TEST(DopisanieDoWektora, MovesAnItemThatCannotBeCopied)
{
    std::vector<std::unique_ptr<int>> v;
    for (int i = 0; i < 5; ++i)
        DopiszDoWektora(v, std::make_unique<int>(i));
    ASSERT_EQ(v.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(*v[static_cast<std::size_t>(i)], i);
}

} // namespace
