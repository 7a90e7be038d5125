// Validation tests: a schedule on one workstation of capacity 1 with time
// zero on 2024-03-05 07:00 and the unit one minute, operations split into
// parts, and complements with slots of a given kind and consumed time.
#pragma once
#include <cstdint>

#include "schedule/tharm_rs.h"
#include "support/harmonogramfixture.h"

namespace zorv::test {

class WalidacjaTest : public HarmonogramTest {
protected:
    void SetUp() override;

    // A scheduled order of `sztuk` pieces of a new order with one operation
    // per unit time on ws_; the schedule's own.
    THZlecenie* Zlecenie(std::initializer_list<int32_t> czasy, int32_t sztuk = 1);
    // A further part of pole's operation, right after it in its process.
    THPole* Czesc(THPole& pole);
    // A complement of pole on z (nothing listed beyond the two lists).
    TUzupelnienieHPola* Uzupelnienie(THZasob& z, THPole& pole);

    TStanowisko* ws_ = nullptr;
    THarm_RS wh_;
    THStanowisko* whs_ = nullptr;
};

// A slot at the end of uz: [b, e), of kind typ, with consumed time tj and
// its real twin tjR.
const TTermin* Termin(TUzupelnienieHPola& uz, int32_t b, int32_t e, uint16_t typ, int32_t tj = 0, double tjR = 0.0);

} // namespace zorv::test
