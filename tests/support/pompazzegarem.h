// A run driven by the test instead of an event loop: the computation reads a
// clock of the test's own, and every time the run processes messages the
// pump moves that clock on by a step, fires the data module's timers that
// are enabled and due (the progress tick every 100 ms, the time-limit check
// every 1,000 ms), as the program's event loop would, and then calls what
// the test scripted. A pump inside a timer's handler does nothing, as a
// timer does not fire again inside its own handler. At its end the clock,
// the pump and what the progress ticks left behind are back to rest.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/pump.h"
#include "platform/tdatetime.h"

namespace zorv::test {

class TPompaZZegarem {
public:
    // The clock starts at start and moves krokMs at every pump.
    explicit TPompaZZegarem(TDateTime start, int32_t krokMs = 0);
    ~TPompaZZegarem();
    TPompaZZegarem(const TPompaZZegarem&) = delete;
    TPompaZZegarem& operator=(const TPompaZZegarem&) = delete;

    TDateTime Teraz() const { return teraz_; }
    // Milliseconds since the start.
    int64_t Uplynelo() const;
    // Moves the clock on (work that takes time).
    void Przesun(int32_t ms);

    // Called at every pump, after the timers.
    std::function<void()> Skrypt;
    int32_t LiczbaPompowan() const { return pompowania_; }

private:
    struct TStanZegara {
        std::optional<TDateTime> ostatnio;
    };
    void Pompuj();
    void Odpal(bool wlaczony, int32_t interwal, TStanZegara& stan, void (*obsluga)());

    TDateTime start_;
    TDateTime teraz_;
    int32_t krok_;
    int32_t pompowania_ = 0;
    bool wPompie_ = false;
    TStanZegara postep_;
    TStanZegara limit_;
    TPumpHook poprzednia_;
};

} // namespace zorv::test
