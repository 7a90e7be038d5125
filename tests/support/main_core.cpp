// Test main of the headless test executables: a core application object, as
// the program has one, and pinned regional settings.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/testenvironment.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    zorv::test::InstallTestEnvironment();
    return RUN_ALL_TESTS();
}
