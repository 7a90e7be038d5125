#include "generation/hakreharmonogramowania.h"

#include <stdexcept>

std::function<bool(THarm_RS& wh, bool ZmianaWariantu)>& HakReHarmonogramowania()
{
    static std::function<bool(THarm_RS&, bool)> hak;
    return hak;
}

bool ReHarmonogramowanieAlgorytmu(THarm_RS& wh, bool ZmianaWariantu)
{
    const auto& sterownik = HakReHarmonogramowania();
    if (!sterownik)
        throw std::logic_error("THarm_RS.ReHarmonogramowanie: brak procedury harmonogramowania");
    return sterownik(wh, ZmianaWariantu);
}
