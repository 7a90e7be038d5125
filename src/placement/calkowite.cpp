#include "placement/calkowite.h"

#include <algorithm>
#include <cmath>

#include "platform/rounding.h"

namespace {

// Far enough beyond the 32-bit range to clamp there after rounding.
constexpr double kGranica = 1e18;

} // namespace

int32_t Najblizsza(double x)
{
    if (std::isnan(x))
        return 0;
    return ClampToInt32(RoundHalfEven(std::clamp(x, -kGranica, kGranica)));
}

int32_t Podloga(double x)
{
    if (std::isnan(x))
        return 0;
    return ClampToInt32(Floor(std::clamp(x, -kGranica, kGranica)));
}
