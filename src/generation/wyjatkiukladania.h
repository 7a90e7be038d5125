// Exceptions the placing procedures swallow: a failure there leaves a partly
// placed schedule that the validation reports, and the run log keeps what
// failed and in which step, for whoever looks into it.
#pragma once
#include <QString>
#include <exception>

// Adds "<krok>: pominięty wyjątek: <what>" to the run log (recorded only
// while the run log is on).
void ZapiszPominietyWyjatek(const QString& krok, const std::exception& e);
