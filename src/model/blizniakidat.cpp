/*
 * Converts between unit counts and date-times through the central object O_S, so both fields of a
 * date are set from one value.
 */
#include "model/blizniakidat.h"

#include <cmath>

#include "app/obslugaT.h"

TDateTime DataZJednostek(int32_t n)
{
    return O_S ? O_S->IncJednostkeCzasu(O_S->CzasZero(), n) : TDateTime();
}

int32_t JednostkiZDaty(TDateTime d)
{
    if (!O_S)
        return 0;
    const double jednostki = std::trunc(O_S->JednostekCzasuBetween(O_S->CzasZero(), d));
    // Tested before the cast, because converting NaN to an integer is undefined.
    if (std::isnan(jednostki))
        return 0;
    return jednostki >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(jednostki);
}

void UstawJednostki(int32_t& jednostki, TDateTime& data, int32_t wartosc)
{
    jednostki = wartosc;
    data = DataZJednostek(wartosc);
}

void UstawDate(int32_t& jednostki, TDateTime& data, TDateTime wartosc)
{
    data = wartosc;
    jednostki = JednostkiZDaty(wartosc);
}
