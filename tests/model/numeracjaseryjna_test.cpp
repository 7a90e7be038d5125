#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/numeracjaseryjna.h"
#include "platform/random.h"

namespace {

class TWezel : public TBazowa {};
using TLista = std::vector<std::unique_ptr<TBazowa>>;

// Appends an object numbered as an adder numbers it, after checking that
// number against the scan of the whole list.
void Dodaj(TLista& lista)
{
    const int32_t zeSkanu = TBazowa::NadajNrInstancji(lista);
    const int32_t nr = NowyNrInstancji(lista);
    ASSERT_EQ(nr, zeSkanu) << "object " << lista.size();
    lista.push_back(std::make_unique<TWezel>());
    lista.back()->NrInstancji = nr;
}

TEST(NumeracjaSeryjna, NumbersTheWayTheScanDoesWhileAReaderFillsLists)
{
    // What a reader may write over the number of the object it just added.
    const int32_t nadpisania[] = {0, -3, 1, 2, 5, 7, 7, 40, 1 << 23, 2147483647};
    RandSeed = 79;
    const TNumeracjaSeryjna seria;
    TLista a;
    TLista b;
    for (int krok = 0; krok < 3000; ++krok) {
        TLista& lista = Random(3) == 0 ? b : a;
        Dodaj(lista);
        const int32_t co = Random(20);
        if (co < 5)
            lista.back()->NrInstancji = nadpisania[Random(10)];
        else if (co == 5)
            lista.back()->NrInstancji = static_cast<int32_t>(lista.size()) + Random(5);
        else if (co == 6)
            lista.pop_back(); // a read that drops what it just added
        else if (co == 7 && Random(50) == 0)
            lista.clear(); // a list emptied before it is filled again
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

TEST(NumeracjaSeryjna, OutsideASeriesAndAfterItTheScanDecides)
{
    TLista lista;
    {
        const TNumeracjaSeryjna seria;
        for (int i = 0; i < 3; ++i)
            Dodaj(lista);
        EXPECT_EQ(TNumeracjaSeryjna::Biezaca(), &seria);
    }
    EXPECT_EQ(TNumeracjaSeryjna::Biezaca(), nullptr);
    // A change the series would not see counts once it is gone.
    lista[0]->NrInstancji = 9;
    EXPECT_EQ(NowyNrInstancji(lista), 1);
}

} // namespace
