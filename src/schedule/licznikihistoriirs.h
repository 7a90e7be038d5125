// The counters of the schedule history: how many schedules, scheduled
// orders, processes, workstations and operation fields were made in this
// run. The history is made once per run and never resets them, so they live
// here for the whole process and the history shows them as its own.
#pragma once
#include <cstdint>

struct TLicznikiHistoriiRS {
    int32_t LiczbaHarmonogramow = 0;
    int32_t LiczbaHProcesow = 0;
    int32_t LiczbaHZlecen = 0;
    int32_t LiczbaHStanowisk = 0;
    int32_t LiczbaHOperacji = 0;
};

TLicznikiHistoriiRS& LicznikiHistoriiRS();
