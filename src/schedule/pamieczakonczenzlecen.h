// The completion of each order, remembered while a rating runs. A rating
// reads every order's Cj once for each measure it takes (makespan, mean
// completion, flow, lateness, for every expert), and each reading walks
// every complement of every field of the order. A rating moves no field
// and frees no order, so within one scope the first answer stands. Scopes
// nest; every outermost scope gets a number never given before on its
// thread, and an answer is kept with that number, so nothing remembered
// under an earlier scope is taken.
#pragma once
#include <cstdint>

#include "platform/sprawdzanie.h"

class THZlecenie;

class TPamiecZakonczenZlecen {
public:
    TPamiecZakonczenZlecen();
    ~TPamiecZakonczenZlecen();
    TPamiecZakonczenZlecen(const TPamiecZakonczenZlecen&) = delete;
    TPamiecZakonczenZlecen& operator=(const TPamiecZakonczenZlecen&) = delete;
};

// whz's completion as the scope open on this thread remembers it; nullptr
// when none is open or it holds none for whz.
const int32_t* ZapamietaneZakonczenie(const THZlecenie& whz);
// Remembers cj as whz's completion in the scope open on this thread, if any.
void ZapamietajZakonczenie(const THZlecenie& whz, int32_t cj);

// For tests: while `sprawdzaj` is set, every remembered completion is also
// worked out afresh; the answers compared and those that differ are
// counted.
TSprawdzanie& SprawdzanieZakonczenZlecen();
