// The timers of a generation run (the data module's Timer1,
// Timer_stop_obliczenia and tmr1), the clock the run reads, and the time
// limit of the computation. The windowed program runs a timer while it is
// enabled; headless no timer fires, and the generation calls the handlers
// directly where the run needs them.
#pragma once
#include <cstdint>
#include <functional>

#include "app/stanykontrolek.h"
#include "platform/tdatetime.h"

class TStanZegara : public TStanKontrolki {
public:
    explicit TStanZegara(int32_t interval) : interval_(interval) {}

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Milliseconds between two firings.
    int32_t Interval() const { return interval_; }

private:
    bool enabled_ = false;
    int32_t interval_;
};

struct TZegaryDataModule1 {
    // The progress tick (ProceduraTimera).
    TStanZegara Timer1{100};
    // The time-limit check (SprawdzLimitCzasuObliczen).
    TStanZegara Timer_stop_obliczenia{1000};
    // Never switched on; a run switches it off at its end.
    TStanZegara tmr1{1000};
};
// All disabled until a run starts.
TZegaryDataModule1& ZegaryDataModule1();

// Now, as the computation reads it: the wall clock unless a test installs a
// clock of its own.
std::function<TDateTime()>& ZegarObliczen();
TDateTime TerazObliczen();

// Only while Timer_stop_obliczenia is enabled and MaxCzasTworzeniaRozwiazania
// is above 0: once the whole milliseconds from CzasRozpoczeciaObliczen to now
// reach MaxCzasTworzeniaRozwiazania x 60,000, Stop; the first time also
// StopPrzedCzasem and GeneratorEnd, which later checks do not call again. A
// clock set back before the start counts as no time passed.
void SprawdzLimitCzasuObliczen();
