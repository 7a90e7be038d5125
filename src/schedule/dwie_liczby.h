// The result of one placement attempt and of the earliest-start computation
// of a field: the start and end found, whether they keep the field's limits,
// and a note naming the phase that found them.
#pragma once
#include <QString>
#include <cstdint>

struct DWIE_LICZBY {
    int32_t TBegin = 0;
    int32_t TEnd = 0;
    bool CzasyOK = false;
    QString opis;
};
