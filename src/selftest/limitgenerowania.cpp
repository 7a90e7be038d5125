/*
 * Stops a generation that overruns its limit: a repeating timer compares a stopwatch with the
 * limit and raises the shared stop flag.
 */
#include "selftest/limitgenerowania.h"

#include "app/obslugaT.h"
#include "files/sladpracy.h"

TLimitGenerowania::TLimitGenerowania(int ASekundy)
    : FLimitMs(static_cast<int64_t>(ASekundy) * 1000)
{
    // The stopwatch starts here, so the limit counts from construction.
    FStoper.start();
    FTimer.setInterval(250);
    connect(&FTimer, &QTimer::timeout, this, &TLimitGenerowania::Tik);
    FTimer.start();
}

void TLimitGenerowania::Tik()
{
    if (FStoper.elapsed() < FLimitMs)
        return;
    if (!FZadzialal)
        AddTraceLine(QStringLiteral("TESTY: limit czasu generowania %1 s - Stop").arg(FLimitMs / 1000));
    FZadzialal = true;
    if (O_S)
        O_S->Stop = true;
}

// Returned by reference, so an assignment changes the limit for later callers.
int& GenerationLimitSeconds()
{
    static int sekundy = 60;
    return sekundy;
}
