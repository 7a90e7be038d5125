/*
 * Checks the arithmetic of work amounts for operations whose workstations can replace one another:
 * the coefficient of a variant, the reference amount, the rounding of real work to whole units and
 * the largest amount that a field asks of its resources. The fixtures build a field of 10 pieces
 * with unit times 4 and 6. The tests then change switches and times in the model and ask again, so
 * the functions have to read the current model on each call. The rounding functions are tested on
 * plain numbers, without a shop.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/twariantoperacji.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/wyszukiwanie.h"
#include "support/warsztatfixture.h"

namespace {

using zorv::test::TOperacjaWarsztatu;
using zorv::test::WarsztatTest;

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// One exchangeable operation on two workstations of unit times 4 and 6.
class JednostkiZamienne : public WarsztatTest {
protected:
    void SetUp() override
    {
        WarsztatTest::SetUp();
        ws_ = Stanowiska({1, 1});
        pole_ = Zlecenie(10, {{{{ws_[0], 4}, {ws_[1], 6}}}}).front();
        op_ = OperacjaTechHPola(*pole_);
        op_->ZamianaZasobow = true;
    }

    TWariantOperacji* Wariant(std::size_t i) const { return op_->ListaWariantow[i].get(); }

    std::vector<THStanowisko*> ws_;
    THPole* pole_ = nullptr;
    TOperacjaTech* op_ = nullptr;
};

TEST_F(JednostkiZamienne, FasterVariantWorksOffMoreReferenceUnits)
{
    ASSERT_TRUE(ZamiennaWJednostkachOperacji(op_));
    // The longest unit time is the reference: 6 / 4 = 1.5 for the first variant, 6 / 6 = 1 for the
    // second, and 10 pieces x 6 = 60 units for the whole field.
    EXPECT_DOUBLE_EQ(WspZamiennej(*pole_, Wariant(0)), 1.5);
    EXPECT_DOUBLE_EQ(WspZamiennej(*pole_, Wariant(1)), 1.0);
    EXPECT_EQ(TjOdniesieniaZamiennej(*pole_), 60);
    EXPECT_EQ(MaksymalnyTjWGrupach(*pole_), 60) << "the reference amount, not 10 x 4";

    op_->ZamianaZasobow = false;
    EXPECT_EQ(TjOdniesieniaZamiennej(*pole_), 0);
    EXPECT_EQ(MaksymalnyTjWGrupach(*pole_), 40) << "pieces x the field's own variant";
}

TEST_F(JednostkiZamienne, LargeBatchesSaturateInsteadOfWrapping)
{
    // 500e6 x 6 = 3e9 is past the int32_t limit of about 2.147e9, so the product has to be formed
    // in a wider type and cut to the limit.
    HZlecenieHPola(*pole_)->LiczbaSztuk = 500'000'000;
    EXPECT_EQ(TjOdniesieniaZamiennej(*pole_), kMaxInt);
    EXPECT_EQ(MaksymalnyTjWGrupach(*pole_), kMaxInt);

    op_->ZamianaZasobow = false;
    op_->WydajnoscAuto = true;
    op_->LiczbaZasobowMin = 3;
    // 4 x 400e6 = 1.6e9 passes a check made before the minimum count is applied; only the tripled
    // 4.8e9 is too large, so the limit has to hold for the final product.
    HZlecenieHPola(*pole_)->LiczbaSztuk = 400'000'000;
    EXPECT_EQ(MaksymalnyTjWGrupach(*pole_), kMaxInt) << "4 x 400e6 still fits, three times that does not";
}

TEST(CalkowiteGdyBliskie, SnapsOnlyWithinTheTolerance)
{
    struct Przypadek {
        double x;
        double oczekiwane;
    };
    // The comparison is exact, so a snapped value must be the integer itself. 2.9999995 is 5e-7
    // away and snaps, 2.99 is 1e-2 away and stays. 1e300 must come back unchanged although no
    // integer type can hold it.
    const Przypadek przypadki[] = {
        {2.9999995, 3.0}, {2.99, 2.99}, {3.0000004, 3.0}, {-1.0000001, -1.0}, {2.5, 2.5}, {0.0, 0.0},
        {1e300, 1e300},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(CalkowiteGdyBliskie(p.x), p.oczekiwane) << p.x;
}

TEST(TjRNaGrupeZamienna, ScalesAndSnapsUnlessTheCoefficientIsOne)
{
    EXPECT_EQ(TjRNaGrupeZamienna(2.9999995, 1.0), 2.9999995) << "a coefficient of 1 leaves x as it is";
    // 2/3 x 1.5 may miss 1 by a rounding error; the exact comparison passes because the product is
    // snapped after scaling.
    EXPECT_EQ(TjRNaGrupeZamienna(2.0 / 3.0, 1.5), 1.0);
    EXPECT_DOUBLE_EQ(TjRNaGrupeZamienna(0.5, 1.5), 0.75);
}

TEST(TjCalkowiteZSumyR, CountsTheWholeUnitsTheRunningSumCrosses)
{
    EXPECT_EQ(TjCalkowiteZSumyR(0.3L, 0.8), 1) << "ceil(1.1) - ceil(0.3) = 2 - 1";
    EXPECT_EQ(TjCalkowiteZSumyR(0.0L, 2.9999995), 3);
    EXPECT_EQ(TjCalkowiteZSumyR(1.0L, 0.0), 0);
    // ceil(0.5) - ceil(2.0) = 1 - 2 = -1, which is raised to 0.
    EXPECT_EQ(TjCalkowiteZSumyR(2.0L, -1.5), 0) << "never negative";
    EXPECT_EQ(TjCalkowiteZSumyR(0.0L, 1e12), kMaxInt);

    // The caller keeps the running sum and adds each piece after asking. The sums 1/3, 2/3 and 1
    // all round up to 1, so the first piece takes the whole unit and the others none.
    long double suma = 0;
    std::vector<int32_t> kawalki;
    for (int i = 0; i < 3; ++i) {
        kawalki.push_back(TjCalkowiteZSumyR(suma, 1.0 / 3.0));
        suma += 1.0 / 3.0;
    }
    EXPECT_EQ(kawalki, (std::vector<int32_t>{1, 0, 0}));

    // A thousand pieces of 0.1 make exactly 100 units, whatever the drift.
    suma = 0;
    // 0.1 has no exact binary form, so the sum can end slightly above a whole number. A bare ceil
    // would then count a unit too many; snapping before rounding up prevents this.
    int32_t razem = 0;
    for (int i = 0; i < 1000; ++i) {
        razem += TjCalkowiteZSumyR(suma, 0.1);
        suma += 0.1;
    }
    EXPECT_EQ(razem, 100);
}

// Competence requirements: a group of workers of their own time, and a
// group dependent on the first workstation.
class MaksymalnyTj : public WarsztatTest {
protected:
    void SetUp() override
    {
        WarsztatTest::SetUp();
        ws_ = Stanowiska({1, 1});
        grupa_ = Grupa(2);
        zalezna_ = Grupa(2, ws_[0]);
    }

    // The last number of each requirement is its own unit time; -1 means that it has none and the
    // variant's time is used. The group zalezna_ counts only together with ws_[0].
    THPole* Pole(int32_t tWlasny, int32_t tWlasnyZaleznej)
    {
        return Zlecenie(10, {{{{ws_[0], 4}, {ws_[1], 6}},
                              {{grupa_, 2, 3, tWlasny}, {zalezna_, 1, 1, tWlasnyZaleznej}}}})
            .front();
    }

    std::vector<THStanowisko*> ws_;
    THGrupaKompetencji* grupa_ = nullptr;
    THGrupaKompetencji* zalezna_ = nullptr;
};

TEST_F(MaksymalnyTj, TakesTheLargestRequirement)
{
    EXPECT_EQ(MaksymalnyTjWGrupach(*Pole(5, 3)), 50) << "own time 5 x 10 beats the variant's 40";
    EXPECT_EQ(MaksymalnyTjWGrupach(*Pole(-1, 2)), 40) << "without an own time the variant's counts";
    EXPECT_EQ(MaksymalnyTjWGrupach(*Pole(1, 9)), 90) << "the dependent group counts too";
}

TEST_F(MaksymalnyTj, AutomaticEfficiencyMultipliesByTheMinimumCounts)
{
    THPole* pole = Pole(-1, 0);
    TOperacjaTech* op = OperacjaTechHPola(*pole);
    op->WydajnoscAuto = true;
    op->LiczbaZasobowMin = 2;
    // The operation's count of 2 gives 4 x 10 x 2 = 80, the group's count of 1 only 40. With 3
    // workers the group leads with 4 x 10 x 3 = 120: each requirement is multiplied by its own
    // count and the largest wins.
    op->ListaKompetencji.front()->LiczbaLubPriorytetMin = 1;
    EXPECT_EQ(MaksymalnyTjWGrupach(*pole), 80) << "10 x 4 doubled";
    op->ListaKompetencji.front()->LiczbaLubPriorytetMin = 3;
    EXPECT_EQ(MaksymalnyTjWGrupach(*pole), 120) << "the group needs three workers at once";
}

TEST_F(MaksymalnyTj, DependentGroupIsSkippedWhenItsWorkstationIsNotChosen)
{
    THPole* pole = Pole(1, 9);
    TOperacjaTech* op = OperacjaTechHPola(*pole);
    // The second variant is on ws_[1], so the dependent group's 9 x 10 = 90 drops out. What
    // remains is the field's own variant with 4 x 10 = 40, not the chosen one's 60, and the free
    // group's 10.
    wh_.ListaWybranychWariantow = {op->ListaWariantow[1].get()};
    EXPECT_EQ(MaksymalnyTjWGrupach(*pole), 40) << "only the second workstation is chosen";
    wh_.ListaWybranychWariantow.push_back(op->ListaWariantow[0].get());
    EXPECT_EQ(MaksymalnyTjWGrupach(*pole), 90);

    // The first workstation is still chosen here, yet the result is the reference amount 6 x 10 =
    // 60 and not 90.
    op->ZamianaZasobow = true;
    EXPECT_EQ(MaksymalnyTjWGrupach(*pole), 60) << "under substitute units dependent groups never count";
}

TEST_F(MaksymalnyTj, ChosenVariantsGiveTheUnitTime)
{
    THPole* pole = Pole(-1, -1);
    TOperacjaTech* op = OperacjaTechHPola(*pole);
    // An empty choice gives 0 for the schedule's list, while the question about one field falls
    // back to its operation.
    EXPECT_EQ(MaksymalnyTjNaLiscieWybranychWariantow(wh_), 0);
    EXPECT_EQ(NajdluzszyCzasWybranychWariantow(*pole), 6) << "none chosen: the operation's longest";

    THPole* inne = Pole(-1, -1);
    TWariantOperacji* obcy = OperacjaTechHPola(*inne)->ListaWariantow[1].get();
    // 20 is larger than both times of the tested operation, so it would show in the result if the
    // owner of a chosen variant were not compared.
    obcy->t = 20;
    wh_.ListaWybranychWariantow = {op->ListaWariantow[0].get(), obcy};
    EXPECT_EQ(NajdluzszyCzasWybranychWariantow(*pole), 4) << "another operation's variant does not count";
    EXPECT_EQ(MaksymalnyTjNaLiscieWybranychWariantow(wh_), 20);

    op->ListaWariantow[0]->t = 0;
    EXPECT_EQ(NajdluzszyCzasWybranychWariantow(*pole), 6) << "all chosen at 0: the operation's longest";
}

} // namespace
