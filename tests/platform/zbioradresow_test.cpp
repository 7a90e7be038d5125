/*
 * Drives TZbiorAdresow and a std::set through the same random insertions and removals of element
 * addresses, comparing membership of all elements after each step and checking at the end that
 * clear() empties the set.
 */
#include "platform/zbioradresow.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <set>

#include "platform/random.h"

namespace {

// Seeded series of additions, removals and questions on elements of one
// array, each answered as a std::set answers it.
TEST(ZbiorAdresow, AnswersAsANodeSetDoesThroughASeriesOfChanges)
{
    // With only 24 addresses over 600 steps, repeated insertions and removals of absent addresses
    // come up often.
    std::array<int, 24> elementy{};
    for (uint32_t ziarno : {1u, 2u, 77u}) {
        // Seeding Random makes a failing series repeatable.
        RandSeed = ziarno;
        TZbiorAdresow<int> zbior;
        std::set<const int*> wzor;
        for (int krok = 0; krok < 600; ++krok) {
            const int* p = &elementy[static_cast<std::size_t>(Random(static_cast<int32_t>(elementy.size())))];
            switch (Random(3)) {
            case 0: EXPECT_EQ(zbior.Wstaw(p), wzor.insert(p).second) << "seed " << ziarno << ", step " << krok; break;
            case 1:
                zbior.Usun(p);
                wzor.erase(p);
                break;
            default: break;
            }
            for (const int& e : elementy)
                ASSERT_EQ(zbior.Zawiera(&e), wzor.contains(&e)) << "seed " << ziarno << ", step " << krok;
        }
        zbior.clear();
        for (const int& e : elementy)
            EXPECT_FALSE(zbior.Zawiera(&e));
    }
}

} // namespace
