#include "platform/pump.h"

#include <QCoreApplication>
#include <chrono>
#include <utility>

#include "platform/niezmiennik.h"

namespace {

// The nesting depth of the marks of one kind.
template <class Kind>
int& Depth()
{
    static int depth = 0;
    return depth;
}

TPumpHook& Hook()
{
    static TPumpHook hook;
    return hook;
}

// The event loop is let run at most this often: long work calls the pump
// for every step, and a pass over an empty queue costs far more than a step.
constexpr std::chrono::milliseconds kPumpInterval{10};

std::chrono::steady_clock::time_point& NextPump()
{
    static std::chrono::steady_clock::time_point next;
    return next;
}

// Long work calls the pump at every step and seldom finds anything to run:
// the call of the hook is kept out of the way, so that the common step
// keeps no frame.
[[gnu::noinline]] void WywolajHook()
{
    // A copy, so a hook that replaces itself does not destroy the running call.
    const TPumpHook hook = Hook();
    hook();
}

} // namespace

void ProcessMessages()
{
    if (Depth<TPumpSuspendKind>() > 0)
        return;
    ZORV_NIEZMIENNIK(Depth<TPaintKind>() == 0, "no event pump starts inside a paint");
    if (Depth<TPaintKind>() > 0 || !Hook())
        return;
    WywolajHook();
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

bool IsBusy()
{
    return Depth<TBusyKind>() > 0;
}

bool RunIfIdle(const std::function<void()>& command)
{
    if (IsBusy())
        return false;
    command();
    return true;
}

bool PaintRunning()
{
    return Depth<TPaintKind>() > 0;
}

template <class Kind>
TScopeMark<Kind>::TScopeMark()
{
    ++Depth<Kind>();
}

template <class Kind>
TScopeMark<Kind>::~TScopeMark()
{
    --Depth<Kind>();
}

template class TScopeMark<TBusyKind>;
template class TScopeMark<TPumpSuspendKind>;
template class TScopeMark<TPaintKind>;
