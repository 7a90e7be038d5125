/*
 * Releases the chart state once the base fixture is up, and again before that base is torn down.
 */
#include "support/ganttfixture.h"

#include "app/ganttseries.h"

namespace zorv::test {

void GanttChartTest::SetUp()
{
    CentralObjectTest::SetUp();
    ReleaseGanttChartState();
}

void GanttChartTest::TearDown()
{
    ReleaseGanttChartState();
    CentralObjectTest::TearDown();
}

} // namespace zorv::test
