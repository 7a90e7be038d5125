// An order of the buffer-lane search: a scheduled order of the base
// schedule with its score and the class the score puts it in.
#pragma once
#include <cstdint>

#include "generation/parametryyv.h"

class THZlecenie;

class YV_Zlecenie {
public:
    // The scheduled order of the base schedule; never owned.
    THZlecenie* wHZlecenia = nullptr;
    double ocena = 0.0;
    // 1 to 4, by the position of the score among all scores.
    uint16_t Klasa = 0;

    explicit YV_Zlecenie(THZlecenie* whz);

    // ocena := SumWZ x T + RozNor + MaxZloz + MeanW x W, T the order's
    // nominal processing time and W the mean over the fields of its main
    // process (0 without fields). Returns ocena.
    double WyznaczOcene(const TWagiOcenyYV& wagi);
};
