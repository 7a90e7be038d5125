/*
 * Checks the pass that marks fields as finished by a given moment, and the two counts of finished
 * or started fields, over orders and over workstations. The schedule is built so that the two
 * counts see different fields: the unplaced operation is known to its order alone, the break to
 * its workstation alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/tstanowisko.h"
#include "schedule/zakanczaniehpol.h"
#include "support/harmonogramfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

// One workstation running the first operation 0-10 and the second 10-20; the
// third operation was never placed, and a break 20-30 follows.
class ZakanczanieHPol_ : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        TStanowisko* ws = zorv::test::DodajStanowiska(System(), 1).front();
        wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws));
        THStanowisko& whs = *wh_.ListaHStanowisk.front();
        proces_ = zorv::test::DodajHZlecenie(wh_, ZlecenieP({2, 3, 4}, ws), 1)->ListaHProcesow.front().get();
        zorv::test::Umiesc(whs, Pole(0), 0, 10);
        zorv::test::Umiesc(whs, Pole(1), 10, 20);
        auto przerwa = std::make_shared<TPrzerwa>();
        przerwa->t = 10;
        std::unique_ptr<THPole> pole = THPole::CreateP(przerwa);
        // The break's t of 10 turns this start into the span 20-30.
        pole->SettRozp(20);
        whs.DodajPolePrzerwy(std::move(pole));
    }

    THPole& Pole(std::size_t i) const { return *proces_->ListaHPol[i]; }

    THarm_RS wh_;
    THProces* proces_ = nullptr;
};

TEST_F(ZakanczanieHPol_, FieldsEndedByTheMomentAreFinishedAndUnplacedOnesNever)
{
    EXPECT_EQ(ZakanczanieHPol(wh_, 10), 1) << "ending just then counts";
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"THarm_RS.ZakanczanieHPol, czas: 10"});
    EXPECT_TRUE(Pole(0).Zakonczone);
    EXPECT_FALSE(Pole(1).Zakonczone);
    EXPECT_FALSE(Pole(2).Zakonczone) << "a field never placed has not run";

    EXPECT_EQ(ZakanczanieHPol(wh_, 100), 2);
    EXPECT_FALSE(Pole(2).Zakonczone);
    // The marks are set anew on each call, so an earlier moment clears those a later one made.
    EXPECT_EQ(ZakanczanieHPol(wh_, 9), 0) << "a moment before takes the marks back";
    EXPECT_FALSE(Pole(0).Zakonczone);
}

TEST_F(ZakanczanieHPol_, FinishedOrStartedFieldsCountedOverOrdersAndOverWorkstations)
{
    ZakanczanieHPol(wh_, 10);
    // Finished comes from the marks made for 10, started from the clock at 5. The second operation
    // starts at 10 and is neither.
    UstawCzas(5);
    // Over the orders: the first (finished), the third (at 0, unplaced).
    EXPECT_EQ(LiczbaZakIRozpHPol(wh_), 2);
    // Over the workstation: the first only.
    EXPECT_EQ(LiczbaZakIRozpHPolwHS(wh_), 1);
    UstawCzas(25);
    // Equal totals, different fields: the orders add the unplaced third operation to the first
    // two, the workstation adds its break.
    EXPECT_EQ(LiczbaZakIRozpHPol(wh_), 3);
    EXPECT_EQ(LiczbaZakIRozpHPolwHS(wh_), 3) << "the break started at 20";
}

} // namespace
