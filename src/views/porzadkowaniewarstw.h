// The order of the elements inside each layer: barycentre sweeps scored by
// the crossings between neighbouring layers (x 10000) plus the distance of
// the linked centres; the best order found stays.
#pragma once
#include <cstdint>

#include "views/warstwygrafu.h"

// Crossings of the links between layer s and layer s - 1 (pairs that share
// their upper element never cross).
int64_t LiczbaPrzeciec(const TUkladWarstw& uklad, std::size_t s);
// Crossings x 10000 + distance, after packing every layer centred.
double KosztUkladu(TUkladWarstw& uklad);
// Twelve sweeps; runs only with F > 0.
void ZmniejszPrzeciecia(TUkladWarstw& uklad);
