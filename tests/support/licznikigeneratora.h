// The counts the random model generator draws from, set on the central
// object in one call.
#pragma once
#include <cstdint>

namespace zorv::test {

struct LicznikiGeneratora {
    uint16_t zasoby = 0;
    uint16_t zlecenia = 0;
    uint16_t procesy = 0;
    uint16_t operacjeMin = 0;
    uint16_t operacjeMax = 0;
    uint16_t grupyPracownikow = 0;
    uint16_t pracownicy = 0;
};

void UstawLicznikiGeneratora(const LicznikiGeneratora& l);

}  // namespace zorv::test
