/*
 * Checks the message pump and the states that govern it: busy, suspended and painting.
 * ProcessMessages calls the one installed hook, if there is one, while the guard objects mark a
 * state for as long as they live and may nest. The hook is shared by the whole program, so the
 * fixture takes it out before each test and puts it back afterwards. The tests use counting hooks,
 * and the real event loop pump only where Qt events must arrive.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <thread>

#include "platform/pump.h"

namespace {

// Restores the hook in force before the test.
class Pump : public testing::Test {
protected:
    // Installing an empty hook also returns the one in force, so a single call both clears it and
    // saves it.
    void SetUp() override { previous_ = SetPumpHook({}); }
    void TearDown() override { SetPumpHook(previous_); }

private:
    TPumpHook previous_;
};

TEST_F(Pump, WithoutHookNothingHappens)
{
    ProcessMessages();
    EXPECT_FALSE(IsBusy());
}

TEST_F(Pump, CallsTheInstalledHookAndReturnsThePrevious)
{
    int first = 0;
    int second = 0;
    // False because SetUp left no hook to return.
    EXPECT_FALSE(SetPumpHook([&] { ++first; }));
    ProcessMessages();
    TPumpHook previous = SetPumpHook([&] { ++second; });
    ProcessMessages();
    ProcessMessages();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    ASSERT_TRUE(previous);
    // A replaced hook stays callable by whoever received it, which lets a new hook chain to the
    // old one: first goes from 1 to 2.
    previous();
    EXPECT_EQ(first, 2);
}

TEST_F(Pump, BusyGuardsNest)
{
    EXPECT_FALSE(IsBusy());
    {
        TBusyGuard outer;
        {
            TBusyGuard inner;
            EXPECT_TRUE(IsBusy());
        }
        // The inner guard's end must not clear the state while the outer one lives.
        EXPECT_TRUE(IsBusy());
    }
    EXPECT_FALSE(IsBusy());
}

TEST_F(Pump, CommandStartedWhilePumpingIsRefused)
{
    // The scripted pump plays the user clicking a command mid-work.
    bool ran = false;
    // Starts as true so that the check below also fails if the hook never ran.
    bool accepted = true;
    SetPumpHook([&] { accepted = RunIfIdle([&] { ran = true; }); });
    {
        TBusyGuard busy;
        ProcessMessages();
    }
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(ran);

    EXPECT_TRUE(RunIfIdle([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

TEST_F(Pump, HookMayReplaceItselfWhileRunning)
{
    int calls = 0;
    // The hook is replaced while its own call is under way, so the pump must not destroy the
    // callable it is running.
    SetPumpHook([&] {
        ++calls;
        SetPumpHook({});
    });
    ProcessMessages();
    ProcessMessages();
    EXPECT_EQ(calls, 1);
}

TEST_F(Pump, EventLoopPumpDeliversPendingEvents)
{
    InstallEventLoopPump();
    bool delivered = false;
    // A zero timer fires only when events are processed, so one pump must deliver it.
    QTimer::singleShot(0, [&] { delivered = true; });
    ProcessMessages();
    EXPECT_TRUE(delivered);
}

TEST_F(Pump, EventLoopPumpLetsLaterEventsThroughOnceItsIntervalHasPassed)
{
    InstallEventLoopPump();
    // Uses up the first pump, so that the next one depends on the interval having passed.
    ProcessMessages();
    bool delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ProcessMessages();
    EXPECT_TRUE(delivered);
}

TEST_F(Pump, ASuspendedPumpRunsNothingUntilTheLastGuardGoes)
{
    int calls = 0;
    SetPumpHook([&] { ++calls; });
    {
        const TPumpSuspend outer;
        {
            const TPumpSuspend inner;
            ProcessMessages();
        }
        // The inner guard is gone, but the outer one still holds the pump back.
        ProcessMessages();
        // A paint may reach suspended work: no pump starts, nothing stops.
        const TPaintScope paint;
        ProcessMessages();
    }
    EXPECT_EQ(calls, 0);
    ProcessMessages();
    EXPECT_EQ(calls, 1);
}

TEST_F(Pump, PaintScopesNestAndMarkThePaint)
{
    EXPECT_FALSE(PaintRunning());
    {
        const TPaintScope outer;
        {
            const TPaintScope inner;
            EXPECT_TRUE(PaintRunning());
        }
        EXPECT_TRUE(PaintRunning());
    }
    EXPECT_FALSE(PaintRunning());
}

#ifndef NDEBUG
// Events run inside a paint repaint and resize under the painter in use:
// debug builds stop at the pump, hook or none.
TEST_F(Pump, APumpInsideAPaintStopsADebugBuild)
{
    // This style runs the child from a fresh start of the test program, which is more reliable
    // when threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            const TPaintScope paint;
            ProcessMessages();
        },
        "no event pump starts inside a paint");
}
#endif

} // namespace
