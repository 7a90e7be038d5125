/*
 * Checks that the time limit stops a calculation only while its timer is enabled. The fixture
 * makes the run overdue from the outset, so whether O_S->Stop gets set depends on the timer alone.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "app/gui/zegaryprogramu.h"
#include "app/obslugaT.h"
#include "app/zegaryobliczen.h"
#include "support/programfolder.h"

namespace {

class ZegaryProgramu : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        ZainstalujZegaryProgramu();
        // A limit of one minute that passed an hour ago.
        O_S->MaxCzasTworzeniaRozwiazania = 1;
        O_S->CzasRozpoczeciaObliczen = IncMilliSecond(Now(), -3600000);
    }

    void TearDown() override
    {
        UsunZegaryProgramu();
        ZegaryDataModule1() = {};
        CentralObjectTest::TearDown();
    }

    // Runs the event loop until the run stops or ms pass.
    static bool CzekajNaStop(int ms)
    {
        QElapsedTimer stoper;
        stoper.start();
        while (!O_S->Stop && stoper.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return O_S->Stop;
    }
};

TEST_F(ZegaryProgramu, TheLimitCheckFiresWhileItsTimerIsEnabled)
{
    // The limit has already passed, so a stop within these 1100 ms could only mean that a disabled
    // timer fired.
    EXPECT_FALSE(CzekajNaStop(1100)) << "disabled, nothing fires";
    ZegaryDataModule1().Timer_stop_obliczenia.SetEnabled(true);
    // Returns as soon as Stop is set; the 3000 ms only bound the wait when the test fails.
    EXPECT_TRUE(CzekajNaStop(3000));
    EXPECT_TRUE(O_S->StopPrzedCzasem);
}

} // namespace
