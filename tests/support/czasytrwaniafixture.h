// Duration tests: a workstation with its own calendar, a worker with
// another, a leading calendar, calendars and set-up times switched on, and
// fields of one operation on that workstation.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "model/tkalendarz.h"
#include "schedule/tharm_rs.h"
#include "support/harmonogramfixture.h"

namespace zorv::test {

// A period of an efficiency list: [b, e) at wyd per cent.
struct TOkresWyd {
    int32_t b;
    int32_t e;
    int32_t wyd = 100;
};

// Replaces the calendar's efficiency periods.
void UstawOkresy(TKalendarz& k, const std::vector<TOkresWyd>& okresy);

// n periods [10 i, 10 i + 5) at 100 per cent: a long calendar for the
// searches.
std::vector<TOkresWyd> Grzebien(int32_t n);

class CzasyTrwaniaTest : public HarmonogramTest {
protected:
    void SetUp() override;

    // The field of a new scheduled order of `sztuk` pieces whose one
    // operation has unit time t and set-up tpz on ws_.
    THPole* Pole(int32_t t, int32_t sztuk = 1, int32_t tpz = 0);

    TKalendarz* kal_ = nullptr;
    TKalendarz* kalPracownika_ = nullptr;
    TKalendarz* kalWiodacy_ = nullptr;
    TStanowisko* ws_ = nullptr;
    TPracownik* wpr_ = nullptr;
    THarm_RS wh_;
    THStanowisko* whs_ = nullptr;
    THPracownik* whprac_ = nullptr;
};

} // namespace zorv::test
