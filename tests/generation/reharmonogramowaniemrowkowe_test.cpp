/*
 * Runs the ant-style scheduling on a small shop and checks two results: where the fields are
 * placed and the sequence of picks recorded in SekwencjaOperacji. Each test numbers the fields
 * before the run, because those numbers index the pheromone matrix and are what the sequence
 * holds. The matrices are uniform, so no transition is favoured and the checks cover only what
 * must hold for any draw: precedence within an order, direction, completeness and the length of
 * the record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/obslugaT.h"
#include "generation/reharmonogramowaniemrowkowe.h"
#include "model/tzlecenieprod.h"
#include "platform/random.h"
#include "support/gniazdofixture.h"

namespace {

class MrowkaTest : public zorv::test::GniazdoTest {
protected:
    void SetUp() override
    {
        GniazdoTest::SetUp();
        g_ = ZbudujGniazdo();
    }

    // The field numbers of each order's main process, in process order.
    std::vector<std::vector<int32_t>> NumeryZlecen()
    {
        std::vector<std::vector<int32_t>> numery;
        for (const TZlecenieProd* z : g_.zlecenia) {
            numery.emplace_back();
            for (const auto& pole : HProces(z).ListaHPol)
                numery.back().push_back(pole->indeksGlobalny);
        }
        return numery;
    }

    bool WszystkieUstawione()
    {
        for (const TZlecenieProd* z : g_.zlecenia)
            if (!HZlecenie(z).Ustawione())
                return false;
        return true;
    }

    // A number missing from the sequence gives sekwencja.size(), one past the last position, so it
    // would compare as picked after all the others.
    static std::size_t Pozycja(const std::vector<int32_t>& sekwencja, int32_t nr)
    {
        return static_cast<std::size_t>(std::find(sekwencja.begin(), sekwencja.end(), nr) - sekwencja.begin());
    }

    TGniazdo g_;
};

TEST_F(MrowkaTest, PlacesEveryFieldAndRecordsTheSequenceOfPicks)
{
    const int32_t n = NumeracjaHPol(Harmonogram());
    RandSeed = 3;
    ReHarmonogramowanieOperacji_Mrowkowy(Harmonogram(), true, MacierzSladuFeromonowego(n, 1.0));
    EXPECT_TRUE(WszystkieUstawione());
    const std::vector<int32_t>& s = Harmonogram().SekwencjaOperacji;
    // Sorted as a copy because s must keep the pick order for the loop below. Equality with 0 to 7
    // means each of the eight fields was picked exactly once.
    std::vector<int32_t> posortowana = s;
    std::sort(posortowana.begin(), posortowana.end());
    EXPECT_EQ(posortowana, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Forward orders: a field is picked only after the field before it.
    for (const auto& numery : NumeryZlecen())
        for (std::size_t i = 1; i < numery.size(); ++i)
            EXPECT_LT(Pozycja(s, numery[i - 1]), Pozycja(s, numery[i]));
}

TEST_F(MrowkaTest, ABackwardOrderIsPickedFromItsEndAndPlacedBackward)
{
    g_.zlecenia[1]->StrategiaHarm = QStringLiteral("Backward");
    g_.zlecenia[1]->SetDueDate(200);
    const int32_t n = NumeracjaHPol(Harmonogram());
    ReHarmonogramowanieOperacji_Mrowkowy(Harmonogram(), true, MacierzSladuFeromonowego(n, 1.0));
    EXPECT_TRUE(WszystkieUstawione());
    const std::vector<int32_t>& s = Harmonogram().SekwencjaOperacji;
    // Numbers are listed in process order, so picking from the end puts a later field at a smaller
    // position. Fields x, y, z must appear as z, y, x, possibly with other orders' fields between
    // them.
    const std::vector<int32_t> wstecz = NumeryZlecen()[1];
    for (std::size_t i = 1; i < wstecz.size(); ++i)
        EXPECT_GT(Pozycja(s, wstecz[i - 1]), Pozycja(s, wstecz[i]));
    // Placed as late as the due date allows.
    EXPECT_EQ(HProces(g_.zlecenia[1]).ListaHPol.back()->tZakonczenia(), 200);
}

TEST_F(MrowkaTest, WithoutPheromoneTheLastCandidateIsAlwaysPicked)
{
    const int32_t n = NumeracjaHPol(Harmonogram());
    ReHarmonogramowanieOperacji_Mrowkowy(Harmonogram(), true, MacierzSladuFeromonowego(n, 0.0));
    const std::vector<int32_t> pierwsza = Harmonogram().SekwencjaOperacji;
    // The start fields of orders 1, 2, 3 are listed in order: the last one,
    // order 3, goes first and its next field joins behind the others.
    EXPECT_EQ(pierwsza.front(), NumeryZlecen()[2][0]);
    // Two different seeds must repeat the first sequence, which shows that the draw has no
    // influence once every weight is zero.
    for (uint32_t ziarno : {1u, 99u}) {
        // The copy is not numbered again, so comparing the sequences relies on its fields having
        // the same numbers as the original's.
        auto kopia = HistoriaRS()->UtworzHarmonogramRS(&Harmonogram());
        RandSeed = ziarno;
        ReHarmonogramowanieOperacji_Mrowkowy(*kopia, true, MacierzSladuFeromonowego(n, 0.0));
        EXPECT_EQ(kopia->SekwencjaOperacji, pierwsza);
    }
}

TEST_F(MrowkaTest, AMatrixSmallerThanTheFieldsRecordsNoFurtherThanItsRows)
{
    NumeracjaHPol(Harmonogram());
    ReHarmonogramowanieOperacji_Mrowkowy(Harmonogram(), true, MacierzSladuFeromonowego(3, 1.0));
    EXPECT_TRUE(WszystkieUstawione());
    // The whole shop is placed, yet only three picks are recorded, so the length of the sequence
    // is no measure of the number of fields.
    EXPECT_EQ(Harmonogram().SekwencjaOperacji.size(), 3u);
}

} // namespace
