#include "platform/pump.h"

#include <QCoreApplication>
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

} // namespace

void ProcessMessages()
{
    // A copy, so a hook that replaces itself does not destroy the running call.
    const TPumpHook hook = Hook();
    if (hook)
        hook();
}

TPumpHook SetPumpHook(TPumpHook hook)
{
    return std::exchange(Hook(), std::move(hook));
}

void InstallEventLoopPump()
{
    SetPumpHook([] { QCoreApplication::processEvents(); });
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
