/*
 * Checks when SprawdzLimitCzasuObliczen stops a run that has passed its time limit. The fixture
 * replaces the clock and the hook that ends the progress display, so no test waits for real time.
 * SprawdzPo sets the clock to a distance from the start and makes one check, and the tests then
 * read the stop flags in O_S and the count of display ends.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/postepgeneratora.h"
#include "app/zegaryobliczen.h"
#include "support/programfolder.h"

namespace {

// A run of a one-minute limit started at a fixed moment, on a clock the test
// moves; the end of the progress display is counted.
class LimitCzasu : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        // One minute from here crosses 02:00 on the day clocks in the European Union go forward,
        // yet the limit must still fall at exactly 60000 ms.
        start_ = EncodeDateTime(2024, 3, 31, 1, 59, 30, 0);
        teraz_ = start_;
        ZegarObliczen() = [this] { return teraz_; };
        HakiPostepu().KoniecGeneratora = [this] { ++konce_; };
        O_S->CzasRozpoczeciaObliczen = start_;
        O_S->MaxCzasTworzeniaRozwiazania = 1;
        ZegaryDataModule1().Timer_stop_obliczenia.SetEnabled(true);
        ZegaryDataModule1().Timer1.SetEnabled(true);
    }

    void TearDown() override
    {
        // The clock and the hook capture this fixture, so they must be cleared before it is
        // destroyed.
        ZegarObliczen() = nullptr;
        HakiPostepu() = {};
        ZegaryDataModule1() = {};
        CentralObjectTest::TearDown();
    }

    void SprawdzPo(int64_t ms)
    {
        teraz_ = IncMilliSecond(start_, ms);
        SprawdzLimitCzasuObliczen();
    }

    TDateTime start_;
    TDateTime teraz_;
    int konce_ = 0;
};

TEST_F(LimitCzasu, StopsAtTheFirstCheckAtOrAfterTheLimitAndEndsTheDisplayOnce)
{
    SprawdzPo(59999);
    EXPECT_FALSE(O_S->Stop);
    SprawdzPo(60000);
    EXPECT_TRUE(O_S->Stop);
    EXPECT_TRUE(O_S->StopPrzedCzasem);
    EXPECT_EQ(konce_, 1);
    EXPECT_FALSE(ZegaryDataModule1().Timer1.Enabled()) << "the progress tick ends with the display";

    // Cleared by hand to show that the next check sets it again without ending the display a
    // second time.
    O_S->Stop = false;
    SprawdzPo(61000);
    EXPECT_TRUE(O_S->Stop) << "later checks keep the run stopped";
    EXPECT_EQ(konce_, 1);
}

TEST_F(LimitCzasu, ChecksNothingWithoutTheTimerOrALimit)
{
    const struct {
        const char* opis;
        bool timer;
        int32_t minuty;
    } przypadki[] = {{"timer off", false, 1}, {"no limit", true, 0}, {"negative limit", true, -5}};
    for (const auto& p : przypadki) {
        ZegaryDataModule1().Timer_stop_obliczenia.SetEnabled(p.timer);
        O_S->MaxCzasTworzeniaRozwiazania = p.minuty;
        // A whole day is far past one minute, so only the timer or the limit can be what prevents
        // the stop.
        SprawdzPo(int64_t{24} * 3600000);
        EXPECT_FALSE(O_S->Stop) << p.opis;
        EXPECT_FALSE(O_S->StopPrzedCzasem) << p.opis;
    }
    EXPECT_EQ(konce_, 0);
}

TEST_F(LimitCzasu, AClockSetBackBeforeTheStartIsNoTimePassed)
{
    SprawdzPo(-3600000);
    EXPECT_FALSE(O_S->Stop);
    EXPECT_EQ(konce_, 0);
}

TEST_F(LimitCzasu, LongLimitsCountInSixtyFourBits)
{
    // 50000 minutes are 3,000,000,000 ms, more than the 2,147,483,647 a signed 32-bit number
    // holds.
    O_S->MaxCzasTworzeniaRozwiazania = 50000;
    SprawdzPo(int64_t{50000} * 60000 - 1);
    EXPECT_FALSE(O_S->Stop);
    SprawdzPo(int64_t{50000} * 60000);
    EXPECT_TRUE(O_S->Stop);
}

} // namespace
