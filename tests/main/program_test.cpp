#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

namespace {

// The program starts on the offscreen platform, runs its message loop, closes
// its main window when told to end, and ends cleanly.
TEST(Program, StartsAndClosesItsMainWindowCleanly)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ZORV_EXE), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    // Whatever the program is doing when the request comes, it must end the
    // ordinary way; give it time to reach its message loop first.
    EXPECT_FALSE(program.waitForFinished(1500)) << "ended by itself";
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(30000));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("Sanitizer"))) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("runtime error"))) << errors.toStdString();
}

} // namespace
