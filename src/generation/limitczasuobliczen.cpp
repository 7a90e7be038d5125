/*
 * Holds one settable limit check, created empty on first access.
 */
#include "generation/limitczasuobliczen.h"

std::function<void()>& HakLimituCzasuObliczen()
{
    static std::function<void()> hak;
    return hak;
}

void SprawdzLimitCzasu()
{
    if (const auto& hak = HakLimituCzasuObliczen())
        hak();
}
