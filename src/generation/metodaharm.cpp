/*
 * Derives the forward mark from the strategy word; an order without a production order gets 'f'.
 */
#include "generation/metodaharm.h"

#include "model/tzlecenieprod.h"
#include "schedule/thzlecenie.h"

bool StrategiaWstecz(const THZlecenie& whz)
{
    return whz.wZleceniaP && whz.wZleceniaP->StrategiaHarm == QLatin1String("Backward");
}

QChar MetodaWprzod(const THZlecenie& whz)
{
    return StrategiaWstecz(whz) ? MetodaHarm::WprzodPoWstecz : MetodaHarm::Wprzod;
}
