/*
 * Forwards the call to whatever driver fills the schedule layer's slot.
 */
#include "generation/hakreharmonogramowania.h"

#include "schedule/reharmonogramowanie.h"

#include <stdexcept>

bool ReHarmonogramowanieAlgorytmu(THarm_RS& wh, bool ZmianaWariantu)
{
    // Read at each call, so a driver set later is found.
    const auto& sterownik = SlotyReharmonogramowania().ReHarmonogramowanie;
    if (!sterownik)
        throw std::logic_error("THarm_RS.ReHarmonogramowanie: brak procedury harmonogramowania");
    return sterownik(wh, ZmianaWariantu);
}
