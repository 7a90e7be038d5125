/*
 * Turns a caught exception into one log line; without O_S it is dropped.
 */
#include "generation/wyjatkiukladania.h"

#include "app/obslugaT.h"

void ZapiszPominietyWyjatek(const QString& krok, const std::exception& e)
{
    if (O_S)
        O_S->LogAddTime(krok + QStringLiteral(": pominięty wyjątek: ") + QString::fromUtf8(e.what()));
}
