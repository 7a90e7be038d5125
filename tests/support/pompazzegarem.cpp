/*
 * Runs a computation on simulated time: the constructor makes the computation's clock return
 * teraz_ and hooks the message pump, so each outermost pump moves teraz_ on, fires the timers that
 * are due and then calls the script. The destructor puts the earlier hook back and clears the
 * global progress state.
 */
#include "support/pompazzegarem.h"

#include "app/postepgeneratora.h"
#include "app/zegaryobliczen.h"
#include "generation/wynikiwyszukiwania.h"

namespace zorv::test {

TPompaZZegarem::TPompaZZegarem(TDateTime start, int32_t krokMs)
    : start_(start)
    , teraz_(start)
    , krok_(krokMs)
{
    ZegarObliczen() = [this] { return teraz_; };
    // The clock and the hook both capture this, which is why the object cannot be copied.
    poprzednia_ = SetPumpHook([this] { Pompuj(); });
}

TPompaZZegarem::~TPompaZZegarem()
{
    SetPumpHook(std::move(poprzednia_));
    ZegarObliczen() = nullptr;
    ProgressTickCount = 0;
    ProgressRateText.clear();
    BestSchedule = nullptr;
    WorstSchedule = nullptr;
}

int64_t TPompaZZegarem::Uplynelo() const
{
    return MilliSecondsBetween(start_, teraz_);
}

void TPompaZZegarem::Przesun(int32_t ms)
{
    teraz_ = IncMilliSecond(teraz_, ms);
}

void TPompaZZegarem::Odpal(bool wlaczony, int32_t interwal, TStanZegara& stan, void (*obsluga)())
{
    // Disabling forgets the last tick, so a timer enabled again waits a whole interval.
    if (!wlaczony) {
        stan.ostatnio.reset();
        return;
    }
    // The first pump that finds the timer enabled just notes the time. With steps of 30 ms and an
    // interval of 100, a timer noted at 30 fires at 150.
    if (!stan.ostatnio) {
        stan.ostatnio = teraz_;
        return;
    }
    if (MilliSecondsBetween(*stan.ostatnio, teraz_) < interwal)
        return;
    stan.ostatnio = teraz_;
    obsluga();
}

void TPompaZZegarem::Pompuj()
{
    if (wPompie_)
        return;
    // The guard clears the flag even when a handler or the script throws.
    struct TWPompie {
        bool& flaga;
        ~TWPompie() { flaga = false; }
    } wPompie{wPompie_};
    wPompie_ = true;
    ++pompowania_;
    Przesun(krok_);
    const TZegaryDataModule1& zegary = ZegaryDataModule1();
    Odpal(zegary.Timer1.Enabled(), zegary.Timer1.Interval(), postep_, ProceduraTimera);
    Odpal(zegary.Timer_stop_obliczenia.Enabled(), zegary.Timer_stop_obliczenia.Interval(), limit_,
          SprawdzLimitCzasuObliczen);
    if (Skrypt)
        Skrypt();
}

} // namespace zorv::test
