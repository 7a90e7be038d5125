/*
 * Keeps the limit check in a function-local static, ready at first use.
 */
#include "generation/limitczasu.h"

std::function<void()>& HakSprawdzLimitCzasuObliczen()
{
    static std::function<void()> hak;
    return hak;
}

void SprawdzLimitCzasu()
{
    if (const auto& sprawdz = HakSprawdzLimitCzasuObliczen())
        sprawdz();
}
