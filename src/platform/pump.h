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

// Lets pending events run: calls the installed hook, nothing without one,
// nothing while a TPumpSuspend is held. Never reached from a paint: events
// run there would repaint and resize under the painter in use (debug
// builds stop on it, the Release build skips the pump).
void ProcessMessages();
// Installs a hook (an empty one removes it) and returns the previous one.
TPumpHook SetPumpHook(TPumpHook hook);
// Installs QCoreApplication::processEvents as the hook, let run at most
// every 10 ms (the first call after installing runs it), so that work that
// pumps for every small step does not pay for a pass over an idle queue each
// time.
void InstallEventLoopPump();

// A mark held for a scope's lifetime; marks of one kind nest.
template <class Kind>
class TScopeMark {
public:
    TScopeMark();
    ~TScopeMark();
    TScopeMark(const TScopeMark&) = delete;
    TScopeMark& operator=(const TScopeMark&) = delete;
};

// Marks work that pumps as running for its lifetime.
using TBusyGuard = TScopeMark<struct TBusyKind>;

bool IsBusy();

// For its lifetime the pump does nothing: short work that shares a routine
// with long work (a description built on a click) runs without letting
// events in.
using TPumpSuspend = TScopeMark<struct TPumpSuspendKind>;

// Marks a paint as running for its lifetime.
using TPaintScope = TScopeMark<struct TPaintKind>;

bool PaintRunning();

// Runs a model-changing command unless work is pumping; False when refused.
bool RunIfIdle(const std::function<void()>& command);
