// The open model the built-in tests run on: a seeded generated model named
// "fabryka.mro" with a few orders and only two priority rules switched on,
// a running work trace, and the tests generating through the central run.
#pragma once
#include <QString>

#include "support/programfolder.h"

namespace zorv::test {

class ModelTestowTest : public CentralObjectTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Only the list and SPT rules: the fastest runs that repeat exactly.
    static void TylkoReguly();
};

} // namespace zorv::test
