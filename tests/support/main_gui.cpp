// Test main of the window tests: a widget application on the offscreen platform.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "support/testenvironment.h"

namespace {

// The windows open on a screen large enough for each at its design size,
// so that what a window test sees does not depend on the screen; a test
// that is about the screen starts a process with a screen of its own
// (the offscreen platform's options name a configuration file).
void UstawEkranTestow()
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen:")))
        return;
    const QString sciezka =
        QDir::temp().filePath(QStringLiteral("zorv-test-ekran-%1.json").arg(QCoreApplication::applicationPid()));
    QFile plik(sciezka);
    if (plik.open(QIODevice::WriteOnly)
        && plik.write(R"({"screens": [{"name": "Ekran", "x": 0, "y": 0, "width": 1920, "height": 1200,)"
                      R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
               > 0) {
        plik.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + sciezka).toLocal8Bit());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace

int main(int argc, char** argv)
{
    UstawEkranTestow();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    zorv::test::InstallTestEnvironment();
    const int wynik = RUN_ALL_TESTS();
    const QString platforma = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platforma.contains(QStringLiteral("zorv-test-ekran-")))
        QFile::remove(platforma.section(QLatin1Char('='), 1));
    return wynik;
}
