#include "platform/serialarkusza.h"

namespace {

// 1904-01-01 as a TDateTime.
constexpr double kPoczatek1904 = 1462;
// The first serial at which the 1900 system agrees with TDateTime.
constexpr double kPierwszyZgodny = 61;

} // namespace

TDateTime SerialNaDateCzas(double serial, bool system1904)
{
    if (system1904)
        return TDateTime(serial + kPoczatek1904);
    if (serial >= 1 && serial < kPierwszyZgodny)
        return TDateTime(serial + 1);
    return TDateTime(serial);
}

double DateCzasNaSerial(TDateTime wartosc)
{
    const double dni = wartosc.Value();
    if (dni >= 2 && dni < kPierwszyZgodny)
        return dni - 1;
    return dni;
}
