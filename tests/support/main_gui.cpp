// Test main of the window tests: a widget application on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/testenvironment.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    zorv::test::InstallTestEnvironment();
    return RUN_ALL_TESTS();
}
