// Gantt chart tests: a fresh central object, and the chart bookkeeping
// (bar tables, selection, stored range) released before and after.
#pragma once
#include "support/programfolder.h"

namespace zorv::test {

class GanttChartTest : public CentralObjectTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace zorv::test
