#include "platform/zapaspamieci.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <thread>
#include <vector>

namespace {

// Each test keeps its own kind of item, so that the stores start empty.
template <int N>
struct TTabela {
    std::vector<int> v;
};

template <int N>
TTabela<N> Tabela(int wartosc)
{
    return {std::vector<int>(16, wartosc)};
}

TEST(ZapasPamieci, TheLastItemHandedInIsTakenFirstWithItsStorage)
{
    using Z = TZapasPamieci<TTabela<1>>;
    TTabela<1> a = Tabela<1>(1);
    TTabela<1> b = Tabela<1>(2);
    const int* pamiecA = a.v.data();
    const int* pamiecB = b.v.data();
    ASSERT_TRUE(Z::Oddaj(a));
    ASSERT_TRUE(Z::Oddaj(b));
    EXPECT_EQ(Z::Ile(), 2u);

    TTabela<1> cel;
    ASSERT_TRUE(Z::Wez(cel));
    EXPECT_EQ(cel.v.data(), pamiecB);
    ASSERT_TRUE(Z::Wez(cel));
    EXPECT_EQ(cel.v.data(), pamiecA);
    EXPECT_EQ(cel.v, std::vector<int>(16, 1));
    EXPECT_FALSE(Z::Wez(cel));
    EXPECT_EQ(cel.v.data(), pamiecA);
}

TEST(ZapasPamieci, AFullStoreRefusesAndLeavesTheItemToItsOwner)
{
    using Z = TZapasPamieci<TTabela<2>>;
    for (std::size_t i = 0; i < Z::kNajwiecej; ++i) {
        TTabela<2> t = Tabela<2>(3);
        ASSERT_TRUE(Z::Oddaj(t));
    }
    TTabela<2> nadmiar = Tabela<2>(4);
    EXPECT_FALSE(Z::Oddaj(nadmiar));
    EXPECT_EQ(nadmiar.v, std::vector<int>(16, 4));
    EXPECT_EQ(Z::Ile(), Z::kNajwiecej);
    TTabela<2> cel;
    while (Z::Wez(cel))
        EXPECT_EQ(cel.v, std::vector<int>(16, 3));
}

// Hands an item in while its thread's objects are destroyed, after the
// store that it met first was emptied.
struct TPozny {
    bool* przyjety;
    std::size_t* zostalo;
    ~TPozny()
    {
        TTabela<3> t = Tabela<3>(5);
        *przyjety = TZapasPamieci<TTabela<3>>::Oddaj(t);
        *zostalo = t.v.size();
    }
};

// A store sized for one item (a part left behind is as large as the next
// needs) refuses a second and leaves it as it was.
TEST(ZapasPamieci, AStoreOfOneKeepsOneItemAndRefusesTheNext)
{
    using Z = TZapasPamieci<TTabela<4>, 1>;
    TTabela<4> a = Tabela<4>(1);
    TTabela<4> b = Tabela<4>(2);
    const int* pamiecA = a.v.data();
    ASSERT_TRUE(Z::Oddaj(a));
    EXPECT_FALSE(Z::Oddaj(b));
    EXPECT_EQ(b.v, std::vector<int>(16, 2)) << "a refused item stays whole";
    EXPECT_EQ(Z::Ile(), 1u);
    TTabela<4> cel;
    ASSERT_TRUE(Z::Wez(cel));
    EXPECT_EQ(cel.v.data(), pamiecA);
    EXPECT_TRUE(Z::Oddaj(b)) << "taken out, the place is free again";
    ASSERT_TRUE(Z::Wez(cel));
    EXPECT_EQ(cel.v, std::vector<int>(16, 2));
}

TEST(ZapasPamieci, EachThreadKeepsItsOwnStoreAndEmptiesItAtItsEnd)
{
    using Z = TZapasPamieci<TTabela<3>>;
    bool przyjety = true;
    std::size_t zostalo = 0;
    std::size_t wWatku = 0;
    std::thread([&] {
        thread_local TPozny pozny{&przyjety, &zostalo};
        (void)pozny;
        TTabela<3> t = Tabela<3>(6);
        EXPECT_TRUE(Z::Oddaj(t));
        wWatku = Z::Ile();
    }).join();
    EXPECT_EQ(wWatku, 1u);
    EXPECT_EQ(Z::Ile(), 0u);
    EXPECT_FALSE(przyjety);
    EXPECT_EQ(zostalo, 16u);
}

} // namespace
