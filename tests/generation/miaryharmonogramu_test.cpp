/*
 * Builds small schedules order by order and compares the rating measures (completion, flow,
 * lateness, costs, cycle overruns, start) with numbers worked out by hand. Each test adds orders
 * to the fixture's schedule, then calls free functions on its live order list. Whether an order
 * counts depends on its status, on being placed and on the switches of its criteria group. Cmax,
 * CSr, FSr and Fmax also take the schedule and leave their result in wskaznikiOceny.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/obslugaT.h"
#include "generation/miaryharmonogramu.h"
#include "generation/miaryzlecengrup.h"
#include "generation/tbaza_kryteriow.h"
#include "model/twariantoperacji.h"
#include "support/ocenafixture.h"

namespace {

using zorv::test::TDaneZlecenia;

constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();
const QChar Blokowane = QLatin1Char('b');

class MiaryHarmonogramu : public zorv::test::OcenaTest {
protected:
    void SetUp() override
    {
        OcenaTest::SetUp();
        wh_ = &Harmonogram();
    }

    // The cost goes on the variant of the first operation of the order's first process. front()
    // needs a non-empty list, so Zlecenie must have built both levels and set the variant.
    THZlecenie& Dodaj(const TDaneZlecenia& dane, int32_t koszt = 0)
    {
        THZlecenie& hz = Zlecenie(*wh_, dane);
        hz.ListaHProcesow.front()->ListaHPol.front()->wWariantu->Koszt = koszt;
        return hz;
    }

    // A group of this Idi with only these switches on.
    void Grupa(int32_t Idi, std::initializer_list<bool TGrupaKryteriowOceny::*> wlaczone)
    {
        // An order falls under these switches by naming the same Idi in .grupa.
        TGrupaKryteriowOceny* g = BazaKryteriow()->DodajGrupeKryteriowOceny(QStringLiteral("g"), Idi, {});
        for (bool TGrupaKryteriowOceny::*przelacznik : wlaczone)
            g->*przelacznik = true;
    }

    const auto& Lista() const { return wh_->ListaHZlecen; }

    THarm_RS* wh_ = nullptr;
};

// One order ends 30 before 100, the other 10 after: lateness takes 30 and 10, tardiness 0 and 10,
// earliness 30 and 0. The means divide by two even where one order adds zero.
TEST_F(MiaryHarmonogramu, DueDateMeasuresOverTwoOrders)
{
    Dodaj({.koniec = 70, .d = 100});
    Dodaj({.koniec = 110, .d = 100});
    EXPECT_EQ(Lmax(Lista()), 30) << "lateness is absolute";
    EXPECT_EQ(LSr(Lista()), 20.0f);
    EXPECT_EQ(LSum(Lista()), 40);
    EXPECT_EQ(Tmax(Lista()), 10);
    EXPECT_EQ(TSum(Lista()), 10);
    EXPECT_EQ(TSr(Lista()), 5.0f) << "over both orders";
    EXPECT_EQ(Emax(Lista()), 30);
    EXPECT_EQ(ESum(Lista()), 30);
    EXPECT_EQ(ESr(Lista()), 15.0f);
    EXPECT_EQ(U(Lista()), 1);
}

// The blocked order ends 40 past its d, which adds 40 x 3 = 120 to the late costs. Were it let
// into the other measures, Lmax would be 40 and Fsum 50 + 90 = 140.
TEST_F(MiaryHarmonogramu, BlockedOrdersCountOnlyInCosts)
{
    Dodaj({.koniec = 50, .r = 0, .d = 40, .kara = 2}, 5);
    Dodaj({.koniec = 100, .r = 10, .d = 60, .kara = 3, .status = Blokowane}, 7);
    EXPECT_EQ(Ksum(Lista()), 12);
    EXPECT_EQ(KLat(Lista()), 10 * 2 + 40 * 3);
    EXPECT_EQ(KTar(Lista()), 10 * 2 + 40 * 3);
    EXPECT_EQ(KEar(Lista()), 0);
    EXPECT_EQ(Fsum(Lista()), 50);
    EXPECT_EQ(Fmax(*wh_, Lista()), 50);
    EXPECT_EQ(Lmax(Lista()), 10);
    EXPECT_EQ(U(Lista()), 1);
    EXPECT_EQ(Fs_eSum(Lista()), 50);
}

// Each order after the first ends later and has its own reason to be left out, so the result tells
// which were let in. The unplaced one ending at 300 stays out under both switches.
TEST_F(MiaryHarmonogramu, MakespanWithItsTwoSwitches)
{
    Dodaj({.koniec = 100});
    Dodaj({.koniec = 150, .status = Blokowane});
    Dodaj({.koniec = 200, .grupa = 0});
    Dodaj({.koniec = 300, .ustawione = false});
    struct Przypadek {
        bool blokowane, wszystkie;
        int32_t cmax;
    };
    for (const Przypadek p : {Przypadek{false, false, 100}, Przypadek{true, false, 150},
                              Przypadek{false, true, 200}, Przypadek{true, true, 200}}) {
        EXPECT_EQ(Cmax(*wh_, Lista(), p.blokowane, p.wszystkie), p.cmax) << p.blokowane << p.wszystkie;
        EXPECT_EQ(wh_->wskaznikiOceny.Cmax, p.cmax) << "stored";
    }
}

// Without the switches the flow would be 120 - 20 = 100, the lateness 20 and the late cost 20 x 3
// = 60, so those zeros come from the group and not from the data.
TEST_F(MiaryHarmonogramu, AGroupWithEverySwitchOffCountsNowhere)
{
    Dodaj({.koniec = 120, .r = 20, .d = 100, .kara = 3, .grupa = 0, .start = 10}, 9);
    EXPECT_EQ(Cmax(*wh_, Lista()), 0);
    EXPECT_EQ(Csum(Lista()), 0);
    EXPECT_EQ(CSr(*wh_, Lista()), 0.0f);
    EXPECT_EQ(Fmax(*wh_, Lista()), 0);
    EXPECT_EQ(FSr(*wh_, Lista()), 0.0f);
    EXPECT_EQ(Fsum(Lista()), 0);
    EXPECT_EQ(Fs_eMax(Lista()), 0);
    EXPECT_EQ(Fs_esr(Lista()), 0.0f);
    EXPECT_EQ(Lmax(Lista()), 0);
    EXPECT_EQ(LSr(Lista()), 0.0f);
    EXPECT_EQ(LSum(Lista()), 0);
    EXPECT_EQ(Tmax(Lista()), 0);
    EXPECT_EQ(TSr(Lista()), 0.0f);
    EXPECT_EQ(TSum(Lista()), 0);
    EXPECT_EQ(Emax(Lista()), 0);
    EXPECT_EQ(ESr(Lista()), 0.0f);
    EXPECT_EQ(ESum(Lista()), 0);
    EXPECT_EQ(U(Lista()), 0);
    EXPECT_EQ(Ksum(Lista()), 0);
    EXPECT_EQ(KLat(Lista()), 0);
    EXPECT_EQ(KTar(Lista()), 0);
    EXPECT_EQ(KEar(Lista()), 0);
    // The one sum that no switch governs.
    EXPECT_EQ(Fs_eSum(Lista()), 110);
}

// Both orders miss 100 by 30 at a penalty of 4, so either would cost 120; the group decides which
// cost sees it. The late order's own 11 is dropped because its group leaves bKsum off.
TEST_F(MiaryHarmonogramu, CostsFollowTheirOwnSwitches)
{
    Grupa(5, {&TGrupaKryteriowOceny::bKtar});
    Grupa(6, {&TGrupaKryteriowOceny::bKear, &TGrupaKryteriowOceny::bKsum});
    THZlecenie& pozne = Dodaj({.koniec = 130, .d = 100, .kara = 4, .grupa = 5}, 11);
    THZlecenie& wczesne = Dodaj({.koniec = 70, .d = 100, .kara = 4, .grupa = 6}, 13);
    EXPECT_EQ(KTj(pozne), 120);
    EXPECT_EQ(KEj(pozne), 0);
    EXPECT_EQ(KLj(pozne), 0);
    EXPECT_EQ(Kj(pozne), 0);
    EXPECT_EQ(KTj(wczesne), 0);
    EXPECT_EQ(KEj(wczesne), 120);
    EXPECT_EQ(Kj(wczesne), 13);
    EXPECT_EQ(Ksum(Lista()), 13);
    EXPECT_EQ(KTar(Lista()), 120);
    EXPECT_EQ(KEar(Lista()), 120);
    EXPECT_EQ(KLat(Lista()), 0);
}

// Sum and divisor must leave out the same order: completion gives 61 over 3, flow 1061 over 4.
// Dividing 61 by the whole list would give 15.25.
TEST_F(MiaryHarmonogramu, MeansAndSumsCountTheSameOrders)
{
    // Group 3 has bCsr off and bFsr on.
    Dodaj({.koniec = 10});
    Dodaj({.koniec = 20});
    Dodaj({.koniec = 31});
    Dodaj({.koniec = 1000, .grupa = 3});
    EXPECT_EQ(Csum(Lista()), 61);
    // 61 / 3 has no exact float; dividing in long double and rounding to float at the end gives a
    // value fit for exact comparison.
    EXPECT_EQ(CSr(*wh_, Lista()), static_cast<float>(61.0L / 3));
    EXPECT_EQ(wh_->wskaznikiOceny.CSr, static_cast<float>(61.0L / 3));
    EXPECT_EQ(Fsum(Lista()), 1061);
    EXPECT_EQ(FSr(*wh_, Lista()), 1061.0f / 4);
    EXPECT_EQ(wh_->wskaznikiOceny.FSr, 1061.0f / 4);
    EXPECT_EQ(Fmax(*wh_, Lista()), 1000);
    EXPECT_EQ(wh_->wskaznikiOceny.Fmax, 1000);
}

TEST_F(MiaryHarmonogramu, MeanRealFlowOverTheOrdersItCounts)
{
    EXPECT_EQ(Fs_esr(Lista()), 0.0f) << "no order";
    Dodaj({.koniec = 60, .start = 10});
    Dodaj({.koniec = 100, .grupa = 0});
    // 60 - 10 = 50 plus 100 from group 0; the mean below therefore cannot be this sum divided by a
    // count.
    EXPECT_EQ(Fs_eSum(Lista()), 150);
    EXPECT_EQ(Fs_esr(Lista()), 50.0f) << "the order of group 0 is neither summed nor counted";
    EXPECT_EQ(Fs_eMax(Lista()), 50);
}

// One end fits in int32_t, whose limit is 2,147,483,647, but two do not, so plain sums need a
// wider result. Penalty costs stop at MaxInt instead, for one order and for the total.
TEST_F(MiaryHarmonogramu, LargeValuesNeitherWrapNorTruncate)
{
    Dodaj({.koniec = 2000000000, .d = 0, .kara = 2}, 2000000000);
    Dodaj({.koniec = 2000000001, .d = 0, .kara = 1}, 2000000000);
    EXPECT_EQ(Csum(Lista()), 4000000001);
    EXPECT_EQ(Fsum(Lista()), 4000000001);
    EXPECT_EQ(LSum(Lista()), 4000000001);
    EXPECT_EQ(TSum(Lista()), 4000000001);
    // Floats of this size lie 128 apart, so the literal itself rounds to 2,000,000,000.
    EXPECT_EQ(TSr(Lista()), 2000000000.5f);
    EXPECT_EQ(Ksum(Lista()), 4000000000);
    EXPECT_EQ(KLj(*Lista().front()), MaxInt) << "2,000,000,000 x 2 saturates";
    EXPECT_EQ(KTar(Lista()), MaxInt);
    EXPECT_EQ(KLat(Lista()), MaxInt);
    EXPECT_EQ(Cmax(*wh_, Lista()), 2000000001);
}

TEST_F(MiaryHarmonogramu, CycleOverrunsAndTheirRating)
{
    // With a cycle of 10 the first order's operation overruns after 10, the
    // second's after 20.
    O_S->UstawieniaINI_YV.YVCykl = 10;
    Dodaj({.koniec = 14});
    Dodaj({.koniec = 26, .status = Blokowane});
    Dodaj({.koniec = 99, .ustawione = false});
    // 14 is 4 past 10 and 26 is 6 past 20: two overruns, 10 in all. The blocked order counts here,
    // the unplaced one does not.
    EXPECT_EQ(YV_LPC(Lista()), 2);
    EXPECT_EQ(YV_SCP(Lista()), 10);
    EXPECT_DOUBLE_EQ(YV_Ocena(*wh_), 5.8);
    O_S->UstawieniaINI_YV.YVCykl = 40;
    EXPECT_EQ(YV_LPC(Lista()), 0);
    EXPECT_EQ(YV_Ocena(*wh_), 0.0) << "without overruns, the sum";
}

// An empty schedule gives the largest value, and the smaller start is added second so that taking
// the first order's start would fail.
TEST_F(MiaryHarmonogramu, StartOfTheSchedule)
{
    EXPECT_EQ(TRozpoczeciaHarmonogramu(*wh_), MaxInt);
    Dodaj({.koniec = 50, .start = 30});
    Dodaj({.koniec = 50, .start = 20});
    EXPECT_EQ(TRozpoczeciaHarmonogramu(*wh_), 20);
}

} // namespace
