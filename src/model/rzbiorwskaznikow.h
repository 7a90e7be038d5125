// A set of performance measures of a schedule: maximum and mean completion
// time, flow time, lateness, tardiness and earliness, and the number of
// tardy orders. The programme keeps their lower bounds in one.
#pragma once
#include <cstdint>

#include "platform/fielddescriptor.h"
#include "platform/opisklas.h"

struct RZbiorWskaznikow {
    int64_t Cmax = 0;
    float CSr = 0;
    int64_t Fmax = 0;
    float FSr = 0;
    float Lmax = 0;
    float LSr = 0;
    float Tmax = 0;
    float TSr = 0;
    float Emax = 0;
    float ESr = 0;
    float U = 0;

    static const TFieldTable<RZbiorWskaznikow>& Pola();
};

template <>
const TOpisTypu& OpisTypu<RZbiorWskaznikow>();
