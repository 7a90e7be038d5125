// A small model scheduled by a priority rule, for the workbook exports: five
// workstations "A/B" (with a break), "S1", "s1", "W1", "w1" and an unused
// "M9"; the order "Z1" of a process A/B, S1, s1, A/B with an unplanned
// component; "Z2" of a process W1, w1 without components; and, added to the
// schedule by hand, "Z3" without any scheduled process.
#pragma once
#include <memory>

#include "schedule/tharm_rs.h"
#include "support/harmonogramfixture.h"

class TZlecenieProd;

namespace zorv::test {

class HarmonogramSkoroszytowTest : public HarmonogramTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Schedules the programme by the rule and displays the schedule.
    THarm_RS& Zaplanuj();

    TZlecenieProd* z1_ = nullptr;
    TZlecenieProd* z2_ = nullptr;
    TZlecenieProd* z3_ = nullptr;
    std::unique_ptr<THarm_RS> wh_;
};

} // namespace zorv::test
