// The message pump that long work calls between steps. The program installs
// the event loop (InstallEventLoopPump); tests install nothing (a no-op) or a
// callback of their own.
//
// While work pumps, events may start commands. Long work holds a TBusyGuard,
// and commands that change the model ask IsBusy (or go through RunIfIdle)
// and stay out while it is held.
#pragma once
#include <functional>

using TPumpHook = std::function<void()>;

// Lets pending events run: calls the installed hook, nothing without one.
void ProcessMessages();
// Installs a hook (an empty one removes it) and returns the previous one.
TPumpHook SetPumpHook(TPumpHook hook);
// Installs QCoreApplication::processEvents as the hook, let run at most
// every 10 ms (the first call after installing runs it), so that work that
// pumps for every small step does not pay for a pass over an idle queue each
// time.
void InstallEventLoopPump();

// Marks work that pumps as running for its lifetime; guards nest.
class TBusyGuard {
public:
    TBusyGuard();
    ~TBusyGuard();
    TBusyGuard(const TBusyGuard&) = delete;
    TBusyGuard& operator=(const TBusyGuard&) = delete;
};

bool IsBusy();

// Runs a model-changing command unless work is pumping; False when refused.
bool RunIfIdle(const std::function<void()>& command);
