#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "schedule/listauzupelnienpola.h"

namespace {

using TWskazniki = std::vector<TUzupelnienieHPola*>;

// Distinct addresses that are never read.
TUzupelnienieHPola* Wskaznik(int i)
{
    return reinterpret_cast<TUzupelnienieHPola*>(static_cast<uintptr_t>(0x1000 + 8 * i));
}

// A seeded run of every change the list knows, each one made to a
// std::vector as well: after each, the list reads as the vector, and it
// holds its items in a block of its own only when more than one may lie
// there.
TEST(ListaUzupelnienPola, ReadsAsAVectorAfterEveryKindOfChange)
{
    uint32_t ziarno = 7;
    const auto losuj = [&ziarno](uint32_t n) {
        ziarno = ziarno * 134775813u + 1u;
        return static_cast<int>((static_cast<uint64_t>(ziarno) * n) >> 32);
    };
    TListaUzupelnienPola lista;
    TWskazniki wzor;
    for (int krok = 0; krok < 2000; ++krok) {
        switch (losuj(8)) {
        case 0:
        case 1:
        case 2: {
            TUzupelnienieHPola* w = Wskaznik(losuj(6));
            lista.push_back(w);
            wzor.push_back(w);
            break;
        }
        case 3: {
            const TWskazniki nowe{Wskaznik(losuj(6)), Wskaznik(losuj(6))};
            const auto pozycja = static_cast<std::ptrdiff_t>(losuj(static_cast<uint32_t>(wzor.size() + 1)));
            lista.insert(lista.begin() + pozycja, nowe.begin(), nowe.end());
            wzor.insert(wzor.begin() + pozycja, nowe.begin(), nowe.end());
            break;
        }
        case 4: {
            const TUzupelnienieHPola* w = Wskaznik(losuj(6));
            EXPECT_EQ(lista.Usun(w), static_cast<std::size_t>(std::erase(wzor, w)));
            break;
        }
        case 5:
            lista.shrink_to_fit();
            EXPECT_EQ(lista.WeWlasnymBloku(), lista.size() > 1);
            break;
        case 6: {
            TListaUzupelnienPola kopia(lista);
            TListaUzupelnienPola przeniesiona(std::move(kopia));
            EXPECT_TRUE(kopia.empty());
            std::swap(lista, przeniesiona);
            EXPECT_EQ(przeniesiona, lista);
            break;
        }
        default:
            if (losuj(4) == 0) {
                lista.clear();
                wzor.clear();
            }
        }
        ASSERT_EQ(lista, wzor) << "step " << krok;
        ASSERT_EQ(TWskazniki(lista), wzor);
        ASSERT_EQ(lista.size(), wzor.size());
        ASSERT_EQ(lista.WeWlasnymBloku(), lista.capacity() > 1);
        if (!wzor.empty()) {
            ASSERT_EQ(lista.front(), wzor.front());
            ASSERT_EQ(lista.back(), wzor.back());
        }
    }
}

// One item lies in the list itself; a second takes a block, and letting
// the room go brings one back in.
TEST(ListaUzupelnienPola, OneItemLiesInTheListAndASecondTakesABlock)
{
    TListaUzupelnienPola lista;
    lista.push_back(Wskaznik(1));
    EXPECT_FALSE(lista.WeWlasnymBloku());
    lista.push_back(Wskaznik(2));
    EXPECT_TRUE(lista.WeWlasnymBloku());
    lista.Usun(Wskaznik(1));
    lista.shrink_to_fit();
    EXPECT_FALSE(lista.WeWlasnymBloku());
    EXPECT_EQ(lista, (TWskazniki{Wskaznik(2)}));
    // Inserting a list's own items into it reads them as they were.
    lista.push_back(Wskaznik(3));
    lista.insert(lista.begin() + 1, lista.begin(), lista.end());
    EXPECT_EQ(lista, (TWskazniki{Wskaznik(2), Wskaznik(2), Wskaznik(3), Wskaznik(3)}));
}

} // namespace
