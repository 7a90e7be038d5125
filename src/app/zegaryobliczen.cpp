/*
 * Keeps the run's timers and replaceable clock in function-local statics, and turns an elapsed
 * time limit into stop flags on O_S.
 */
#include "app/zegaryobliczen.h"

#include "app/obslugaT.h"
#include "app/postepgeneratora.h"

void TStanZegara::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    Changed();
}

TZegaryDataModule1& ZegaryDataModule1()
{
    static TZegaryDataModule1 zegary;
    return zegary;
}

std::function<TDateTime()>& ZegarObliczen()
{
    static std::function<TDateTime()> zegar;
    return zegar;
}

TDateTime TerazObliczen()
{
    const auto& zegar = ZegarObliczen();
    return zegar ? zegar() : Now();
}

void SprawdzLimitCzasuObliczen()
{
    if (!O_S || !ZegaryDataModule1().Timer_stop_obliczenia.Enabled() || O_S->MaxCzasTworzeniaRozwiazania <= 0)
        return;
    const TDateTime teraz = TerazObliczen();
    // MilliSecondsBetween has no sign: without this, a clock an hour behind the start would count
    // as an hour elapsed.
    if (teraz < O_S->CzasRozpoczeciaObliczen)
        return;
    // Widened first: a 32-bit product would overflow above 35,791 minutes.
    const int64_t limit = int64_t{O_S->MaxCzasTworzeniaRozwiazania} * MSecsPerMinute;
    if (MilliSecondsBetween(O_S->CzasRozpoczeciaObliczen, teraz) < limit)
        return;
    O_S->Stop = true;
    if (O_S->StopPrzedCzasem)
        return;
    // Set before the call, so a check made from within GeneratorEnd returns above.
    O_S->StopPrzedCzasem = true;
    GeneratorEnd();
}
