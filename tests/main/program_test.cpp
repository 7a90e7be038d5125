#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "app/obslugaT.h"
#include "app/ustawienia.h"
#include "files/pakietzorv.h"
#include "support/licznikigeneratora.h"
#include "support/programfolder.h"

namespace {

// True once the process has installed its own SIGTERM handler (the "SigCgt"
// mask of /proc/<pid>/status): from then on the signal closes the main
// window instead of killing the process, whenever it arrives.
bool CatchesSigterm(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:"))
            continue;
        bool ok = false;
        const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
        return ok && (mask & (1ull << (SIGTERM - 1))) != 0;
    }
    return false;
}

bool WaitUntilCatchesSigterm(qint64 pid, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (CatchesSigterm(pid))
            return true;
        QThread::msleep(20);
    }
    return false;
}

// Starts the program with these arguments on the offscreen platform, lets it
// reach its message loop (or the question it asks on the way), tells it to
// end and checks that it ended cleanly within `limitMs` of being told.
void StartAndCloseCleanly(const QStringList& arguments, int limitMs = 60000)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":handle_abort=1"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ZORV_EXE), arguments);
    ASSERT_TRUE(program.waitForStarted(10000));
    ASSERT_TRUE(WaitUntilCatchesSigterm(program.processId(), 60000));
    // Let it reach its message loop; a signal that comes earlier waits for it.
    EXPECT_FALSE(program.waitForFinished(1000)) << "ended by itself";
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    if (!program.waitForFinished(limitMs)) {
        // Where it hangs: the sanitizer prints the stack on SIGABRT.
        ::kill(static_cast<pid_t>(program.processId()), SIGABRT);
        program.waitForFinished(30000);
        FAIL() << "still running " << limitMs << " ms after SIGTERM\n"
               << QString::fromLocal8Bit(program.readAllStandardError()).toStdString();
    }
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("Sanitizer"))) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("runtime error"))) << errors.toStdString();
}

// The program starts, runs its message loop, closes its main window when
// told to end, and ends cleanly.
TEST(Program, StartsAndClosesItsMainWindowCleanly)
{
    StartAndCloseCleanly({});
}

// A model named on the command line is read at start and its interface
// built on the first idle; the program still ends cleanly.
TEST(Program, OpensAModelNamedOnTheCommandLine)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"wersja45.mro", "wersja45.mro!"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_TEST_DATA "/") + QLatin1String(name),
                                folder.filePath(QLatin1String(name))));
    StartAndCloseCleanly({folder.filePath(QStringLiteral("wersja45.mro"))});
}

// Started with a package whose scheduling settings differ from those in
// force, the program asks about them while its main window is made; SIGTERM
// still ends it cleanly and at once.
class ProgramZPaczka : public zorv::test::CentralObjectTest {};

TEST_F(ProgramZPaczka, EndsOnSigtermWhileItAsksAboutThePackagesSettings)
{
    zorv::test::UstawLicznikiGeneratora({.zasoby = 2, .zlecenia = 2, .procesy = 1, .operacjeMin = 1, .operacjeMax = 2,
                                         .grupyPracownikow = 1, .pracownicy = 1});
    O_S->WyborPakietu(QStringLiteral("RPX"));
    // No settings file beside the program holds this.
    O_S->UstawieniaINI.RandomLiczbaIteracji = 98765;
    const QString pakiet = FolderPath(QStringLiteral("plan.zorv"));
    QString wynik;
    ASSERT_TRUE(SaveModelPackage(pakiet, wynik)) << wynik.toStdString();
    StartAndCloseCleanly({pakiet}, 5000);
}

} // namespace
