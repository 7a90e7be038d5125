// The order-preserving least-squares placement of one layer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/random.h"
#include "views/umieszczenieizotoniczne.h"

namespace zorv::test {
namespace {

// Element k wants its centre at cele[k] and is rozmiary[k] across, so both lists run in layer
// order and have equal length.
struct Warstwa {
    std::vector<double> cele;
    std::vector<int32_t> rozmiary;
};

// Targets fall in steps of 0.25 between -100 and 399.75, sizes between 24 and 143. Longer layers
// thus tend to need more room than their targets leave, which forces neighbours together.
Warstwa Losowa(int32_t n)
{
    Warstwa w;
    for (int32_t i = 0; i < n; ++i) {
        w.cele.push_back(Random(2000) / 4.0 - 100.0);
        w.rozmiary.push_back(24 + Random(120));
    }
    return w;
}

double Blad(const std::vector<double>& srodki, const std::vector<double>& cele)
{
    double s = 0.0;
    for (std::size_t k = 0; k < cele.size(); ++k)
        s += (srodki[k] - cele[k]) * (srodki[k] - cele[k]);
    return s;
}

// The least-squares answer by trying every split into runs of packed
// neighbours: a run sits at the mean of its shifted targets, and a split is
// allowed when the runs do not overlap.
std::vector<double> Wyczerpujaco(const Warstwa& w)
{
    const std::size_t n = w.cele.size();
    // Offsets of the centres when all elements are packed from the first: sizes 10, 30 and 20 give
    // 0, 20 and 45. Subtracting them turns the spacing rule into a plain ascending order of
    // values.
    std::vector<double> o(n, 0.0);
    for (std::size_t k = 1; k < n; ++k)
        o[k] = o[k - 1] + (w.rozmiary[k - 1] + w.rozmiary[k]) / 2.0;
    std::vector<double> najlepsze;
    double najmniejszy = std::numeric_limits<double>::max();
    // Bit b - 1 cuts between elements b - 1 and b, which gives 2^(n-1) splits. The shift needs n
    // of at least 1, and n must stay small: six elements make 32 splits.
    for (uint32_t podzial = 0; podzial < (1u << (n - 1)); ++podzial) {
        std::vector<double> srodki(n);
        double poprzednia = -std::numeric_limits<double>::max();
        bool dozwolony = true;
        for (std::size_t a = 0; a < n && dozwolony;) {
            std::size_t b = a + 1;
            while (b < n && !(podzial & (1u << (b - 1))))
                ++b;
            double suma = 0.0;
            for (std::size_t k = a; k < b; ++k)
                suma += w.cele[k] - o[k];
            const double wartosc = suma / static_cast<double>(b - a);
            // Targets 100, 0, 200 with those sizes shift to 100, -20, 155. Cut everywhere, -20
            // after 100 is refused; with the first two as one run the values are 40 and 155, so
            // the centres become 40, 60 and 200.
            dozwolony = wartosc >= poprzednia - 1e-9;
            for (std::size_t k = a; k < b; ++k)
                srodki[k] = o[k] + wartosc;
            poprzednia = wartosc;
            a = b;
        }
        // A refused split leaves srodki partly filled, so dozwolony has to be tested before the
        // error is computed.
        if (dozwolony && Blad(srodki, w.cele) < najmniejszy) {
            najmniejszy = Blad(srodki, w.cele);
            najlepsze = srodki;
        }
    }
    return najlepsze;
}

TEST(UmieszczenieIzotoniczne, KeepsTheOrderAndTheSpacing)
{
    RandSeed = 54;
    for (int32_t proba = 0; proba < 1000; ++proba) {
        const Warstwa w = Losowa(1 + Random(12));
        const std::vector<double> srodki = UmiescIzotonicznie(w.cele, w.rozmiary);
        ASSERT_EQ(srodki.size(), w.cele.size());
        for (std::size_t k = 1; k < srodki.size(); ++k)
            ASSERT_GE(srodki[k] - srodki[k - 1], (w.rozmiary[k - 1] + w.rozmiary[k]) / 2.0 - 1e-9)
                << "proba " << proba << ", element " << k;
    }
}

// The squared error is strictly convex, so just one placement is best and the centres can be
// compared directly.
TEST(UmieszczenieIzotoniczne, EqualsTheLeastSquaresAnswerOnSmallLayers)
{
    RandSeed = 4;
    for (int32_t proba = 0; proba < 300; ++proba) {
        const Warstwa w = Losowa(1 + Random(6));
        const std::vector<double> srodki = UmiescIzotonicznie(w.cele, w.rozmiary);
        const std::vector<double> wzorzec = Wyczerpujaco(w);
        for (std::size_t k = 0; k < srodki.size(); ++k)
            ASSERT_NEAR(srodki[k], wzorzec[k], 1e-6) << "proba " << proba << ", element " << k;
    }
}

TEST(UmieszczenieIzotoniczne, FreeTargetsStayAndCrowdedOnesShareTheirMean)
{
    struct Przypadek {
        std::vector<double> cele;
        std::vector<int32_t> rozmiary;
        std::vector<double> srodki;
    };
    const Przypadek przypadki[] = {
        {{}, {}, {}},
        {{7.5}, {10}, {7.5}},
        {{0.0, 100.0}, {20, 20}, {0.0, 100.0}},
        // Too close: both move apart about their mean, 20 between centres.
        {{50.0, 50.0}, {20, 20}, {40.0, 60.0}},
        // Swapped targets pool into one run.
        {{100.0, 0.0, 200.0}, {10, 30, 20}, {40.0, 60.0, 200.0}},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(UmiescIzotonicznie(p.cele, p.rozmiary), p.srodki);
}

} // namespace
} // namespace zorv::test
