/*
 * Checks that a sequence of named units runs its start steps in the order added and its stop steps
 * backwards, and that a start that throws leaves just the earlier units to be stopped. The log is
 * declared outside the inner scope, so stops made on destruction are recorded as well.
 */
#include <gtest/gtest.h>

#include "app/unitsequence.h"

namespace {

TEST(UnitSequence, InitialisesInOrderAndFinalisesInReverseOnce)
{
    QStringList log;
    {
        TUnitSequence units;
        for (const char* name : {"a", "b", "c"})
            units.Add(name, [&log, name] { log << QString("init ") + name; }, [&log, name] { log << QString("fin ") + name; });
        // Null stands for a missing step: it must be accepted and leave no entry in the log.
        units.Add(QStringLiteral("no steps"), nullptr, nullptr);
        units.InitializeAll();
        units.FinalizeAll();
        units.FinalizeAll();
    }
    EXPECT_EQ(log, QStringList({"init a", "init b", "init c", "fin c", "fin b", "fin a"}));
}

TEST(UnitSequence, AFailedStartFinalisesOnlyTheUnitsThatStarted)
{
    QStringList log;
    {
        TUnitSequence units;
        units.Add(QStringLiteral("a"), [&] { log << "init a"; }, [&] { log << "fin a"; });
        units.Add(QStringLiteral("b"), [] { throw std::runtime_error("b failed"); }, [&] { log << "fin b"; });
        units.Add(QStringLiteral("c"), [&] { log << "init c"; }, [&] { log << "fin c"; });
        EXPECT_THROW(units.InitializeAll(), std::runtime_error);
    }
    EXPECT_EQ(log, QStringList({"init a", "fin a"}));
}

} // namespace
