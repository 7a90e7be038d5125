/*
 * Checks the indices computed from a scheduled process for ranking: Gupta's and Palmer's index,
 * the nominal processing time and the slack. Each test builds an order of one process from a list
 * of workstations, unit times and set-ups, schedules it as one batch and compares the result with
 * a value worked out by hand. The three workstations made before each test matter by their places
 * in the system's list, because Palmer's weights come from these. The float results are compared
 * exactly, so the order of sums and the point of rounding are part of what is checked.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocestech.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/miaryregul.h"
#include "support/harmonogramfixture.h"

namespace {

// The value at which times too large for 32 bits are expected to stop.
constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();

// The times default to zero, so a test can write just a workstation and a unit time and get an
// operation without set-up.
struct TOperacja {
    TStanowisko* ws = nullptr;
    int32_t t = 0;
    int32_t tpz = 0;
};

class MiaryRegul : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        // Exactly three, which gives Palmer's weights -2, 0 and 2; a test that adds a fourth gets
        // -3, -1, 1 and 3.
        ws_ = zorv::test::DodajStanowiska(System(), 3);
    }

    // The scheduled batch of `sztuk` pieces of a new order of one process
    // with these operations.
    THZlecenie& Zlecenie(const std::vector<TOperacja>& operacje, int32_t sztuk = 1)
    {
        TProcesTech* p = zorv::test::DodajProces(Program(), {}, nullptr);
        for (const TOperacja& o : operacje) {
            // Each operation gets one variant, on its workstation, and the times are set on the
            // variant.
            TWariantOperacji* w = p->DodajOperacje(true)->DodajUsunWariant(o.ws, true);
            w->t = o.t;
            w->tpz = o.tpz;
        }
        // The schedule owns the batch, so the reference stays good when further orders are added
        // in the same test.
        return *zorv::test::DodajHZlecenie(wh_, Program().DodajZlecenieP(p, nullptr, true), sztuk);
    }

    THProces& Proces(const std::vector<TOperacja>& operacje, int32_t sztuk = 1)
    {
        return *Zlecenie(operacje, sztuk).wHProcesuGlownego;
    }

    // Operations on the first workstation whose Gupta times (one piece, no
    // set-up) are these.
    THProces& ProcesGupty(const std::vector<int32_t>& czasy)
    {
        // With one piece and no set-up an operation's time is its unit time, so the numbers in a
        // case can be read directly as Gupta times.
        std::vector<TOperacja> operacje;
        for (const int32_t t : czasy)
            operacje.push_back({ws_[0], t});
        return Proces(operacje);
    }

    std::vector<TStanowisko*> ws_;
    THarm_RS wh_;
};

TEST_F(MiaryRegul, GuptaDividesTheSignByTheSmallestPositivePairSum)
{
    // The sign is negative when the first time is below the last, and the divisor is the smallest
    // sum of two neighbours. For 5, 3, 4 the sums are 8 and 7, and 5 is not below 4, hence 1/7.
    // Without a pair, or with a first sum of zero, the index is 0 and nothing is divided.
    struct Przypadek {
        std::vector<int32_t> czasy;
        float indeks;
        const char* opis;
    };
    const std::vector<Przypadek> przypadki = {
        {{5, 3, 4}, static_cast<float>(1.0L / 7), "3 + 4 is below 5 + 3; 5 is not below 4"},
        {{3, 5, 4}, static_cast<float>(-1.0L / 8), "5 + 4 is not below 3 + 5; 3 is below 4"},
        {{2, 1, 0, 0}, 1.0f, "the zero sum of the last pair does not replace 1 + 0"},
        {{0, 0, 5}, 0.0f, "a zero first pair stays the minimum"},
        {{7}, 0.0f, "one field"},
        {{}, 0.0f, "no field"},
    };
    // The expected quotients are taken in long double and rounded once to float, as the comparison
    // allows no tolerance.
    for (const auto& p : przypadki)
        EXPECT_EQ(ProcesGupty(p.czasy).WskaznikGupty(), p.indeks) << p.opis;
}

// Both parts are needed for 1/12: without the set-ups the times would be 6 and 3, giving 1/9, and
// for a single piece 3 and 3, giving 1/6.
TEST_F(MiaryRegul, GuptaTimesTakeTheBatchAndTheSetUp)
{
    // 2 x 3 + 1 = 7 and 1 x 3 + 2 = 5: 1 / 12, positive since 7 is not below 5.
    EXPECT_EQ(Proces({{ws_[0], 2, 1}, {ws_[1], 1, 2}}, 3).WskaznikGupty(), static_cast<float>(1.0L / 12));
}

TEST_F(MiaryRegul, PalmerWeighsEachWorkstationsUnitTimeByItsPlace)
{
    // Weights -2, 0 and 2 on times 2, 3 and 4: -4 + 0 + 8 = 4. The middle workstation of an odd
    // number has no influence.
    EXPECT_EQ(Proces({{ws_[0], 2}, {ws_[1], 3}, {ws_[2], 4}}).WskaznikPalmera(), 4.0f);
    // Times the batch, and the last field on a workstation counts:
    // (-2)(5 x 2) + 2(5 x 4).
    EXPECT_EQ(Proces({{ws_[2], 9}, {ws_[0], 2}, {ws_[2], 4}}, 5).WskaznikPalmera(), 20.0f);
    EXPECT_EQ(Proces({}).WskaznikPalmera(), 0.0f);
}

TEST_F(MiaryRegul, PalmerTakesThePlacesInTheGivenWorkstationList)
{
    THProces& p = Proces({{ws_[0], 2}, {ws_[1], 3}, {ws_[2], 4}});
    // Fields are found on a workstation by its Id.
    TListaStanowisk stanowiska;
    // Makes a new workstation that shares only the Id with one of the process, so a match by
    // address would find no field.
    const auto dodaj = [&](const QString& Id) {
        stanowiska.push_back(std::make_unique<TStanowisko>(stanowiska));
        stanowiska.back()->Id = Id;
    };
    // The same workstations in reverse order, so the weights change sides: -2(4) + 0(3) + 2(2) =
    // -4.
    for (TStanowisko* ws : {ws_[2], ws_[1], ws_[0]})
        dodaj(ws->Id);
    EXPECT_EQ(WskaznikPalmera(p, stanowiska), -4.0f);
    // A fourth workstation without a field shifts the weights: -3 -1 1 3.
    dodaj(QStringLiteral("bez pola"));
    // The workstation without a field adds nothing itself but still counts in the number of
    // places: -12 - 3 + 2 + 0 = -13.
    EXPECT_EQ(WskaznikPalmera(p, stanowiska), -3.0f * 4 - 3 + 2);
    EXPECT_EQ(WskaznikPalmera(p, TListaStanowisk{}), 0.0f);
}

TEST_F(MiaryRegul, PalmerGivesEachWorkstationOfASharedIdTheLastFieldOnAny)
{
    THProces& p = Proces({{ws_[0], 2}, {ws_[1], 3}, {ws_[2], 4}, {ws_[0], 5}});
    TListaStanowisk stanowiska;
    // The first Id stands at two places, and the process has two fields on it, with times 2 and 5.
    // Both places take the later field's 5.
    for (TStanowisko* ws : {ws_[0], ws_[0], ws_[2], ws_[1]}) {
        stanowiska.push_back(std::make_unique<TStanowisko>(stanowiska));
        stanowiska.back()->Id = ws->Id;
    }
    // Weights -3 -1 1 3: -3(5) - 1(5) + 1(4) + 3(3).
    EXPECT_EQ(WskaznikPalmera(p, stanowiska), -15.0f - 5 + 4 + 9);
}

// The order of the sum shows once single precision rounds: 3 x 2^24 is
// taken first, and the small terms after it round on their own.
TEST_F(MiaryRegul, PalmerSumsFromTheLastWorkstationToTheFirst)
{
    // The fourth place gives the large operation the weight 3.
    ws_.push_back(zorv::test::DodajStanowiska(System(), 1).front());
    const std::vector<TOperacja> operacje = {{ws_[0], 1}, {ws_[1], 1}, {ws_[2], 2}, {ws_[3], 16777216}};
    // Between 2^25 and 2^26 a float moves in steps of 4. From 50331648, adding 2 is a tie and
    // rounds back, taking 1 rounds back too, and taking 3 gives 50331645, which rounds to
    // 50331644. From the other end the small terms first make -2, and 50331646 is a tie that
    // rounds to 50331648.
    EXPECT_EQ(Proces(operacje).WskaznikPalmera(), 50331644.0f) << "from the first it would be 50331648";
    EXPECT_EQ(Proces({operacje.rbegin(), operacje.rend()}).WskaznikPalmera(), 50331644.0f)
        << "the fields' order in the process does not matter";
}

TEST_F(MiaryRegul, LargeBatchesDoNotWrap)
{
    // 50,000 x 50,000 is beyond 32 bits; so is 2 x 40,000 x 50,000.
    EXPECT_EQ(Proces({{ws_[0], 40000}, {ws_[1], 40000}}, 50000).ProcessingTimeNormatywny(), MaxInt);
    // 40,000 x 50,000 still fits in 32 bits and comes out exact, so the limit applies only to what
    // really exceeds it.
    EXPECT_EQ(Zlecenie({{ws_[0], 40000}}, 50000).ProcessingTimeNormatywny(), 2000000000);
    // The weight 2 times 2,500,000,000: Palmer's index is not held to the 32-bit limit.
    EXPECT_EQ(Proces({{ws_[2], 50000}}, 50000).WskaznikPalmera(), 5.0e9f);
    // The first time is 2,500,000,000 and stops at the limit, the second is 50,000. Their sum no
    // longer fits in 32 bits, and a wrapped one would be negative and spoil the divisor.
    EXPECT_EQ(Proces({{ws_[0], 50000}, {ws_[1], 1}}, 50000).WskaznikGupty(),
              static_cast<float>(1.0L / (int64_t{MaxInt} + 50000)))
        << "a Gupta time saturates, and the sum of two is taken in 64 bits";
}

TEST_F(MiaryRegul, ProcessingTimeSumsTheNominalDurationsWithoutSetUp)
{
    THZlecenie& hz = Zlecenie({{ws_[0], 2, 50}, {ws_[1], 3, 50}}, 4);
    // 4 x 2 + 4 x 3 = 20; the set-ups of 50 would show at once if they were counted.
    EXPECT_EQ(hz.wHProcesuGlownego->ProcessingTimeNormatywny(), 20);
    // The reduction is taken from the field's whole duration, 8 - 5 = 3, and not from the time of
    // one piece: 3 + 12 = 15.
    hz.wHProcesuGlownego->ListaHPol.front()->tjRed = 5;
    EXPECT_EQ(hz.ProcessingTimeNormatywny(), 15) << "less the field's reduction";

    // An order sums its processes: a diamond of four one-field processes.
    const zorv::test::Diament d = zorv::test::ZbudujDiament(Program(), 2, ws_[0]);
    EXPECT_EQ(zorv::test::DodajHZlecenie(wh_, Program().DodajZlecenieP(d.dol, nullptr, true), 3)
                  ->ProcessingTimeNormatywny(),
              12);
    EXPECT_EQ(Proces({}).ProcessingTimeNormatywny(), 0);
}

// The first field has the larger slack, 7 against 3, so taking the smallest or the last would give
// another result.
TEST_F(MiaryRegul, SlackIsThatOfTheFirstFieldsOperation)
{
    THProces& p = Proces({{ws_[0], 1}, {ws_[1], 1}});
    p.ListaHPol[0]->wOperacjiZ->Luz = 7;
    p.ListaHPol[1]->wOperacjiZ->Luz = 3;
    EXPECT_EQ(p.LuzCPM(), 7);
    // The index must not follow the null pointer; it gives 0, and does not go on to the second
    // field with its 3.
    p.ListaHPol.front()->wOperacjiZ = nullptr;
    EXPECT_EQ(p.LuzCPM(), 0) << "a field without an order operation";
    EXPECT_EQ(Proces({}).LuzCPM(), 0);
}

} // namespace
