/*
 * Checks the durations a field computes from piece count, unit time, set-up time and reductions,
 * with no calendar being filled here. In the table tests each row gets its field from the
 * fixture's Pole, writes the remaining inputs onto the field, its variant, its order or the global
 * settings, and only then calls the computations. The last test sets operation fields against
 * break fields.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"
#include "support/czasytrwaniafixture.h"

namespace {

using zorv::test::CzasyTrwaniaTest;

// Returns the order itself, not a copy, so that a test can write the values the field's
// computations read. No pointer on the way is tested for null.
TZlecenieProd& ZlecenieProd(THPole& pole)
{
    return *pole.wHProcesu->wHZlecenia->wZleceniaP;
}

struct PrzypadekNominalny {
    const char* opis;
    int32_t sztuk;
    int32_t t;
    int32_t tjRed;
    int32_t tpz;
    int32_t tpzRed;
    bool setup;
    int32_t bezTpz;
    int32_t zTpz;
    int32_t normatywnyZTpz;
    int32_t gupta;
};

TEST_F(CzasyTrwaniaTest, NominalDurationsCountTheSetUpOnlyWhenItIsInUse)
{
    // First row: 5 x 4 - 2 = 18, plus tpz 3 is 21; only the normative duration then takes off
    // tpzRed, giving 20. tzGupt is 5 x 4 + 3 = 23: it ignores the reductions and keeps tpz even
    // with set-up times off.
    const PrzypadekNominalny przypadki[] = {
        {"set-up in use", 5, 4, 2, 3, 1, true, 18, 21, 20, 23},
        {"set-up times off: tpz and its reduction ignored", 5, 4, 2, 3, 1, false, 18, 18, 18, 23},
        {"set-up in use without a set-up time: the reduction still counts", 5, 4, 2, 0, 1, true, 18, 18, 17, 20},
        {"reduction above the work", 1, 4, 10, 3, 0, true, -6, -3, -3, 7},
        {"a batch too large for 32 bits saturates", 100000, 100000, 0, 0, 0, true, 2147483647, 2147483647,
         2147483647, 2147483647},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        O_S->UstawieniaINI.UseSetupTimes = p.setup;
        THPole* pole = Pole(p.t, p.sztuk, p.tpz);
        pole->tjRed = p.tjRed;
        pole->tpzRed = p.tpzRed;
        EXPECT_EQ(pole->tTrwania(false), p.bezTpz);
        EXPECT_EQ(pole->tTrwania(true), p.zTpz);
        EXPECT_EQ(pole->tTrwaniaNormatywny(false), p.bezTpz);
        EXPECT_EQ(pole->tTrwaniaNormatywny(true), p.normatywnyZTpz);
        EXPECT_EQ(pole->tzGupt(), p.gupta);
    }
}

struct PrzypadekPartii {
    const char* opis;
    int32_t partia;
    int32_t sztuk;
    int32_t t;
    int32_t tjRed;
    int32_t oczekiwany;
};

TEST_F(CzasyTrwaniaTest, TheBatchDurationSharesTheReductionRoundedHalfToEven)
{
    // A batch bears tjRed x partia / sztuk of the reduction: 5 x 4 / 10 = 2, so 4 x 3 - 2 = 10.
    // Shares of 0.5 and 1.5 become 0 and 2.
    const PrzypadekPartii przypadki[] = {
        {"share 2", 4, 10, 3, 5, 10},
        {"share 6", 4, 10, 3, 15, 6},
        {"half rounds down to even", 1, 2, 3, 1, 3},
        {"half rounds up to even", 1, 2, 3, 3, 1},
        {"a batch quantity of 0 leaves no share", 4, 0, 3, 5, 12},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        THPole* pole = Pole(p.t, p.sztuk);
        ZlecenieProd(*pole).LiczbaSztuk_wPartii = p.partia;
        pole->tjRed = p.tjRed;
        EXPECT_EQ(pole->tTrwaniaLotSizeNormatywny(), p.oczekiwany);
    }
}

struct PrzypadekZaZ {
    const char* opis;
    int32_t t;
    int32_t tjRed;
    int32_t procent;
    uint16_t rodzajPrzeplywu;
    int32_t oczekiwany;
};

// With flow kind 3 the rounded share is 1, so 8 - 1 = 7 and its half, 3.5, becomes 4. The negative
// nominal is 5 x 1 - 9 = -4.
TEST_F(CzasyTrwaniaTest, TheOverlapShareIsRoundedUp)
{
    // Five pieces; with flow kind 3 a batch of 2 pieces counts instead.
    const PrzypadekZaZ przypadki[] = {
        {"half of 18", 4, 2, 50, 1, 9},
        {"a quarter of 18, rounded up", 4, 2, 25, 1, 5},
        {"a negative nominal counts 0", 1, 9, 50, 1, 0},
        {"flow kind 3 takes one batch: half of 8 - round(2 x 2 / 5)", 4, 2, 50, 3, 4},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        THPole* pole = Pole(p.t, 5);
        ZlecenieProd(*pole).LiczbaSztuk_wPartii = 2;
        ZlecenieProd(*pole).RodzajPrzeplywu = p.rodzajPrzeplywu;
        pole->wWariantu->NastepnaPoProcentach = p.procent;
        pole->tjRed = p.tjRed;
        EXPECT_EQ(pole->tTrwaniaZaZ(), p.oczekiwany);
    }
}

TEST_F(CzasyTrwaniaTest, ANegativeStartCountsAsZeroOnlyOnOperationFields)
{
    THPole* pole = Pole(4);
    pole->SettRozp(-7);
    pole->tZak = 20;
    EXPECT_EQ(pole->tRozpoczeciaTpz(), 0);
    // The duration runs from the start counted as 0, so it is 20 and not 20 + 7 = 27.
    EXPECT_EQ(pole->tTrwaniaRzeczywisty(false), 20);

    auto przerwa = std::make_shared<TPrzerwa>();
    przerwa->t = 15;
    const std::unique_ptr<THPole> polePrzerwy = THPole::CreateP(przerwa);
    polePrzerwy->SettRozp(-7);
    polePrzerwy->tZak = 20;
    EXPECT_EQ(polePrzerwy->tRozpoczeciaTpz(), -7);
    // A break field lasts its break, whatever its times.
    EXPECT_EQ(polePrzerwy->tTrwaniaRzeczywisty(false), 15);
    EXPECT_EQ(polePrzerwy->tTrwania(true), 15);
    EXPECT_EQ(polePrzerwy->tTrwaniaNormatywny(true), 15);
    EXPECT_EQ(polePrzerwy->tTrwaniaZaZ(), 15);
}

} // namespace
