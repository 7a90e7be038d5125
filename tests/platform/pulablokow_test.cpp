#include "platform/pulablokow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace {

// A class that takes its memory from the pool, and one derived from it
// that is larger.
struct TRzecz {
    static void* operator new(std::size_t n) { return TPulaBlokow<TRzecz>::Wez(n); }
    static void operator delete(void* p, std::size_t n) noexcept { TPulaBlokow<TRzecz>::Oddaj(p, n); }
    virtual ~TRzecz() = default;

    explicit TRzecz(uint64_t s)
        : stempel(s)
    {
    }
    uint64_t stempel;
    uint64_t odwrotny = ~stempel;
};

struct TWiekszaRzecz : TRzecz {
    using TRzecz::TRzecz;
    uint64_t dodatek[4] = {1, 2, 3, 4};
};

TEST(PulaBlokow, AFreedBlockServesTheNextObjectOfItsClass)
{
    auto a = std::make_unique<TRzecz>(1);
    const void* adres = a.get();
    const std::size_t przed = TPulaBlokow<TRzecz>::Wolnych();
    a.reset();
    EXPECT_EQ(TPulaBlokow<TRzecz>::Wolnych(), przed + 1);
    auto b = std::make_unique<TRzecz>(2);
    EXPECT_EQ(b.get(), adres);
    EXPECT_EQ(TPulaBlokow<TRzecz>::Wolnych(), przed);
    EXPECT_EQ(b->stempel, 2u);
    EXPECT_EQ(b->odwrotny, ~uint64_t{2});
}

TEST(PulaBlokow, ALargerDerivedObjectIsServedByTheGeneralAllocator)
{
    const std::size_t przed = TPulaBlokow<TRzecz>::Wolnych();
    std::unique_ptr<TRzecz> w = std::make_unique<TWiekszaRzecz>(3);
    w.reset();
    EXPECT_EQ(TPulaBlokow<TRzecz>::Wolnych(), przed);
}

// Objects made and freed in random order: no two live objects ever share
// memory, and each keeps what was written into it.
TEST(PulaBlokow, LiveObjectsNeverShareABlock)
{
    std::mt19937 los(3);
    std::vector<std::unique_ptr<TRzecz>> zywe;
    uint64_t nastepny = 1;
    for (int krok = 0; krok < 5000; ++krok) {
        if (zywe.empty() || los() % 3 != 0) {
            zywe.push_back(std::make_unique<TRzecz>(nastepny++));
        } else {
            const std::size_t i = los() % zywe.size();
            zywe[i] = std::move(zywe.back());
            zywe.pop_back();
        }
        if (krok % 50 != 0)
            continue;
        std::set<const void*> adresy;
        for (const auto& r : zywe) {
            ASSERT_TRUE(adresy.insert(r.get()).second) << "step " << krok;
            ASSERT_EQ(r->odwrotny, ~r->stempel) << "step " << krok;
        }
    }
}

// A block freed on another thread serves that thread, whose list is
// emptied when it ends (the leak checker sees nothing left).
TEST(PulaBlokow, EachThreadKeepsItsOwnBlocks)
{
    auto r = std::make_unique<TRzecz>(7);
    const std::size_t tutaj = TPulaBlokow<TRzecz>::Wolnych();
    std::size_t tam = 0;
    std::thread watek([&] {
        r.reset();
        tam = TPulaBlokow<TRzecz>::Wolnych();
        auto s = std::make_unique<TRzecz>(8);
        EXPECT_EQ(s->stempel, 8u);
        s.reset();
    });
    watek.join();
    EXPECT_EQ(tam, 1u);
    EXPECT_EQ(TPulaBlokow<TRzecz>::Wolnych(), tutaj);
}

} // namespace
