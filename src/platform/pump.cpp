#include "platform/pump.h"

#include <QCoreApplication>
#include <chrono>
#include <utility>

namespace {

TPumpHook& Hook()
{
    static TPumpHook hook;
    return hook;
}

int& BusyDepth()
{
    static int depth = 0;
    return depth;
}

// The event loop is let run at most this often: long work calls the pump
// for every step, and a pass over an empty queue costs far more than a step.
constexpr std::chrono::milliseconds kPumpInterval{10};

std::chrono::steady_clock::time_point& NextPump()
{
    static std::chrono::steady_clock::time_point next;
    return next;
}

} // namespace

void ProcessMessages()
{
    if (!Hook())
        return;
    // A copy, so a hook that replaces itself does not destroy the running call.
    const TPumpHook hook = Hook();
    hook();
}

TPumpHook SetPumpHook(TPumpHook hook)
{
    return std::exchange(Hook(), std::move(hook));
}

void InstallEventLoopPump()
{
    NextPump() = {};
    SetPumpHook([] {
        const auto now = std::chrono::steady_clock::now();
        if (now < NextPump())
            return;
        QCoreApplication::processEvents();
        NextPump() = std::chrono::steady_clock::now() + kPumpInterval;
    });
}

TBusyGuard::TBusyGuard()
{
    ++BusyDepth();
}

TBusyGuard::~TBusyGuard()
{
    --BusyDepth();
}

bool IsBusy()
{
    return BusyDepth() > 0;
}

bool RunIfIdle(const std::function<void()>& command)
{
    if (IsBusy())
        return false;
    command();
    return true;
}
