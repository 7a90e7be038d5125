/*
 * Checks how a resource is rated from the rating blocks in its ledger. Each block gets a weight μ
 * from its end time, and S is the sum of these weights over the blocks that count. A block then
 * adds μ * (alfa * value / S + beta * overlap), where overlap is the part of the asked range that
 * it covers; theta is the sum of these. For a worker the blocks of the asked competence count, for
 * a workstation its rating blocks of every competence, and for another kind of resource none.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/obslugaT.h"
#include "model/ocenarezerwacji.h"
#include "model/tbc_block.h"
#include "support/ksiegafixture.h"

namespace {

using zorv::test::KsiegaTest;

// Absolute tolerance for the float results, whose expected values are written with about seven
// digits.
constexpr float kTol = 2e-5f;

// A resource that is neither a workstation nor a worker.
class InnyZasob : public ZASOB {};

// μ over the range 0..10000 grows from 0.3 to 1.0: μ(e) = 0.3 + 0.00007 e.
class OcenaRezerwacji : public KsiegaTest {
protected:
    void SetUp() override
    {
        // The range is set after the base set-up, so that it holds whatever the base does. The end
        // values 0.3 and 1.0 of μ are not set here; the tests rely on O_S already having them.
        KsiegaTest::SetUp();
        O_S->BC_RangeT1 = 0;
        O_S->BC_RangeT2 = 10000;
    }

    // Two ratings of group 1 (ends 3000 and 12000: μ 0.51 and 1.14, so
    // S = 1.65), one of group 2 (end 5000: μ 0.65) and a reservation.
    void Oceny(ZASOB& z)
    {
        Blok(z, TBC_Block::Ocena, 1000, 3000, QStringLiteral("Enterprise1"), grupa1_->Id, 4);
        Blok(z, TBC_Block::Ocena, 8000, 12000, QStringLiteral("Enterprise2"), grupa1_->Id, 2);
        Blok(z, TBC_Block::Ocena, 4000, 5000, QStringLiteral("Enterprise1"), grupa2_->Id, 1);
        // Shares group 1 and has the large value 9, so counting a reservation as a rating would
        // visibly change S and theta.
        Blok(z, TBC_Block::Rezerwacja, 0, 10000, QStringLiteral("Enterprise1"), grupa1_->Id, 9);
    }

    // The index is the position in the ledger, from 0 in the order Oceny adds the blocks; it is
    // not checked against the size.
    const TBC_Block& B(const ZASOB& z, int i) const { return *z.ListaBC_Historia[i]; }
};

TEST_F(OcenaRezerwacji, ValueLossCoefficientIsLinearUnclippedAndZeroForAnEmptyRange)
{
    // The expected value is v1 + (v2 - v1) * TEnd / (T2 - T1), for instance 0.3 + 0.7 * 20000 /
    // 10000 = 1.7, with no clipping to v1..v2. When T2 is not above T1 the result is 0. In the
    // last row the width is 4294967295, which does not fit in 32 signed bits, so the subtraction
    // has to be done in a wider type.
    struct Przypadek {
        int32_t T1, T2;
        double v1, v2;
        int32_t TEnd;
        double mu;
    } przypadki[] = {
        {0, 2147483647, 0.3, 1.0, 0, 0.3},
        {0, 2147483647, 0.3, 1.0, 2147483647, 1.0},
        {0, 10000, 0.3, 1.0, 5000, 0.65},
        {0, 10000, 0.3, 1.0, 20000, 1.7},
        {0, 10000, 0.3, 1.0, -10000, -0.4},
        {1000, 11000, 0.3, 1.0, 5000, 0.65},  // TEnd is not shifted by T1
        {5000, 5000, 0.3, 1.0, 100, 0.0},
        {6000, 5000, 0.3, 1.0, 100, 0.0},
        {-2147483647 - 1, 2147483647, 0.0, 1.0, 2147483647, 2147483647.0 / 4294967295.0},
    };
    for (const Przypadek& p : przypadki) {
        O_S->BC_RangeT1 = p.T1;
        O_S->BC_RangeT2 = p.T2;
        O_S->BC_Range_vT1 = p.v1;
        O_S->BC_Range_vT2 = p.v2;
        EXPECT_NEAR(O_S->BC_wspUtratyWartosciOkresu(p.TEnd), p.mu, 1e-12) << p.T1 << ".." << p.T2 << " @" << p.TEnd;
    }
}

TEST_F(OcenaRezerwacji, ThetaOfAWorkerSumsTheRatingsOfTheCompetenceOnly)
{
    Oceny(*pracownik_);
    // In the range 0..2000 the first block is cut to 1000..2000, half the range: 0.51 * (0.5 * 0.5
    // + 0.5 * 4 / 1.65) = 0.7456818. The second block has no overlap and loses its value term as
    // well, yet its μ stays in S and it is still counted in lo.
    struct Przypadek {
        QString K;
        int32_t Tod, Tdo;
        float S, theta;
        int32_t lo;
    } przypadki[] = {
        // 0.51 (0.5 * 0.2 + 0.5 * 4 / 1.65) + 1.14 (0.5 * 0.2 + 0.5 * 2 / 1.65)
        {grupa1_->Id, 0, 10000, 1.65f, 0.6691818f + 0.8049091f, 2},
        // the second block starts after the range: counted, adds 0
        {grupa1_->Id, 0, 2000, 1.65f, 0.7456818f, 2},
        // 0.65 (0.5 * 0.1 + 0.5 * 1 / 0.65)
        {grupa2_->Id, 0, 10000, 0.65f, 0.5325f, 1},
        {QStringLiteral("GrPr9"), 0, 10000, 0.0f, 0.0f, 0},
        {QString(), 0, 10000, 0.0f, 0.0f, 0},
    };
    for (const Przypadek& p : przypadki) {
        // Starting from -5, a count that the function fails to write is noticed, even where 0 is
        // expected.
        int32_t lo = -5;
        EXPECT_NEAR(BC_Rating_SumaWagKompetencji(*pracownik_, p.K, p.Tod, p.Tdo, lo), p.S, kTol) << p.K.toStdString();
        EXPECT_EQ(lo, p.lo);
        lo = -5;
        EXPECT_NEAR(BC_Rating_Kompetencja(*pracownik_, p.K, p.Tod, p.Tdo, lo), p.theta, kTol) << p.K.toStdString();
        EXPECT_EQ(lo, p.lo);
    }
}

TEST_F(OcenaRezerwacji, AWorkstationCountsEveryRatingBlockAndOtherResourcesNone)
{
    Oceny(*stanowisko_);
    int32_t lo = 0;
    // S = 0.51 + 1.14 + 0.65 = 2.3, whatever competence is asked for.
    for (const QString& K : {QString(), grupa2_->Id.Tekst()}) {
        EXPECT_NEAR(BC_Rating_SumaWagKompetencji(*stanowisko_, K, 0, 10000, lo), 2.3f, kTol);
        EXPECT_NEAR(BC_Rating_Kompetencja(*stanowisko_, K, 0, 10000, lo), 0.4944783f + 0.6096522f + 0.1738043f, kTol);
        EXPECT_EQ(lo, 3);
    }

    // Holds the same blocks as the workstation, but its kind is not rated. The count must also
    // drop from 3 to 0.
    InnyZasob inny;
    Oceny(inny);
    EXPECT_EQ(BC_Rating_Kompetencja(inny, grupa1_->Id, 0, 10000, lo), 0.0f);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(BC_Rating_WartoscOkresuKompetencji(inny, B(inny, 0), grupa1_->Id, 0, 10000, 0.5f, 0.5f), 0.0f);
}

TEST_F(OcenaRezerwacji, TheValueOfOnePeriodUsesTheGivenWeights)
{
    Oceny(*pracownik_);
    const QString K = grupa1_->Id;
    // Setting one weight to 0 isolates the other term. Block 1 spans 8000..12000, of which 2000
    // lie in the range, so its overlap is 0.2 and not 0.4. Block 3 is the reservation: its
    // competence matches, but its type alone makes the result 0.
    struct Przypadek {
        const char* opis;
        int blok;
        QString K;
        float alfa, beta, theta;
    } przypadki[] = {
        {"overlap only", 0, K, 0.0f, 1.0f, 0.51f * 0.2f},
        {"value only", 0, K, 1.0f, 0.0f, 0.51f * 4 / 1.65f},
        {"clipped at the range end", 1, K, 0.0f, 1.0f, 1.14f * 0.2f},
        {"another competence", 0, grupa2_->Id, 0.5f, 0.5f, 0.0f},
        {"not a rating", 3, K, 0.5f, 0.5f, 0.0f},
    };
    for (const Przypadek& p : przypadki) {
        const TBC_Block& b = B(*pracownik_, p.blok);
        EXPECT_NEAR(BC_Rating_WartoscOkresuKompetencji(*pracownik_, b, p.K, 0, 10000, p.alfa, p.beta), p.theta, kTol)
            << p.opis;
    }
}

TEST_F(OcenaRezerwacji, ZeroCasesGiveFiniteConservativeValues)
{
    Oceny(*pracownik_);
    const QString K = grupa1_->Id;
    int32_t lo = -5;

    // An empty or reversed range rates 0 with no periods, also directly.
    for (const auto& [Tod, Tdo] : {std::pair{5000, 5000}, std::pair{6000, 5000}}) {
        // The overlap is divided by the length of the range, so a length of zero or less needs
        // this separate result.
        EXPECT_EQ(BC_Rating_Kompetencja(*pracownik_, K, Tod, Tdo, lo), 0.0f);
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(BC_Rating_SumaWagKompetencji(*pracownik_, K, Tod, Tdo, lo), 0.0f);
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(BC_Rating_WartoscOkresuKompetencji(*pracownik_, B(*pracownik_, 0), K, Tod, Tdo, 0.5f, 0.5f), 0.0f);
    }

    // An empty ledger range makes every μ and S zero: θ is 0, not NaN.
    O_S->BC_RangeT2 = O_S->BC_RangeT1;
    // Here the value term would be 0 / 0. The blocks still match the competence, so the count
    // stays 2 although theta is 0.
    EXPECT_EQ(BC_Rating_Kompetencja(*pracownik_, K, 0, 10000, lo), 0.0f);
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(BC_Rating_WartoscOkresuKompetencji(*pracownik_, B(*pracownik_, 0), K, 0, 10000, 0.5f, 0.5f), 0.0f);

    // μ of -0.5 and 0.5 cancel out in S: each block keeps only its overlap
    // term μ × 0.5 × 0.25.
    O_S->BC_RangeT2 = 10000;
    // Now μ(e) = -1 + 2e / 10000, so the ends 2500 and 7500 give -0.5 and 0.5 and S = 0. Dividing
    // the value 3 by S would give infinity, so the value term is left out and -0.5 * 0.5 * 0.25 =
    // -0.0625 remains for the first block.
    O_S->BC_Range_vT1 = -1.0;
    O_S->BC_Range_vT2 = 1.0;
    pracownik_->ListaBC_Historia.clear();
    Blok(*pracownik_, TBC_Block::Ocena, 0, 2500, QStringLiteral("Enterprise1"), K, 3);
    Blok(*pracownik_, TBC_Block::Ocena, 5000, 7500, QStringLiteral("Enterprise1"), K, 3);
    EXPECT_EQ(BC_Rating_SumaWagKompetencji(*pracownik_, K, 0, 10000, lo), 0.0f);
    const float t0 = BC_Rating_WartoscOkresuKompetencji(*pracownik_, B(*pracownik_, 0), K, 0, 10000, 0.5f, 0.5f);
    const float t1 = BC_Rating_WartoscOkresuKompetencji(*pracownik_, B(*pracownik_, 1), K, 0, 10000, 0.5f, 0.5f);
    EXPECT_NEAR(t0, -0.0625f, kTol);
    EXPECT_NEAR(t1, 0.0625f, kTol);
    const float theta = BC_Rating_Kompetencja(*pracownik_, K, 0, 10000, lo);
    EXPECT_TRUE(std::isfinite(theta));
    EXPECT_NEAR(theta, 0.0f, kTol);

    // With no blocks left, S and the count are 0 and theta must again come out as plain 0.
    pracownik_->ListaBC_Historia.clear();
    EXPECT_EQ(BC_Rating_Kompetencja(*pracownik_, K, 0, 10000, lo), 0.0f);
    EXPECT_EQ(lo, 0);
}

} // namespace
