/*
 * Starts the built program as a child process on a model package and judges it from outside: by
 * its exit code, its standard error text and the "wyniki.txt" it leaves. The tests save the
 * package before they start the process, because the child knows the model only from that file and
 * sees nothing changed in this process afterwards. The paths derive from one home folder, which
 * the child gets through its environment, so that its results land where the helpers look for
 * them. The helpers then turn the one result folder into lines and the lines into fields.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "app/obslugaT.h"
#include "files/pakietzorv.h"
#include "model/tprogramprodukcji.h"
#include "selftest/listatestow.h"
#include "support/modeltestowfixture.h"

namespace {

// The program started as a script would: a package of the generated model
// on its command line with the test switches, a home folder of the test's
// own (its Documents folder takes the results), the offscreen platform.
class PrzebiegBezNadzoru : public zorv::test::ModelTestowTest {
protected:
    // The defaults describe a run that did not start: Zakonczony is false, and Kod is -1, which
    // differs from the 0 and 1 the tests expect.
    struct TPrzebieg {
        bool Zakonczony = false;
        int Kod = -1;
        QString Bledy;
    };

    // The base name "fabryka" returns as the ending of the result folder's name, which Katalogi()
    // filters by, so the two must change together.
    QString Pakiet() const { return FolderPath(QStringLiteral("fabryka.zorv")); }
    QString Dom() const { return FolderPath(QStringLiteral("dom")); }
    QString Raporty() const { return Dom() + QStringLiteral("/Documents/ZoRV/Raporty"); }

    // ASSERT_TRUE needs a function returning void. On failure it leaves this helper only, and the
    // calling test goes on.
    void ZapiszPakiet() const
    {
        QString wynik;
        ASSERT_TRUE(SaveModelPackage(Pakiet(), wynik)) << wynik.toStdString();
    }

    TPrzebieg Uruchom(const QStringList& argumenty) const
    {
        // mkpath makes the missing parents too, so this one call creates the home folder as well.
        QDir().mkpath(Dom() + QStringLiteral("/.config"));
        QProcess program;
        // The child inherits the whole environment, and insert then replaces three variables in
        // the copy; this process keeps its own.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), Dom());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Dom() + QStringLiteral("/.config"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZORV_EXE), argumenty);
        TPrzebieg p;
        if (!program.waitForStarted(10000))
            return p;
        // After four minutes the run counts as hung. It is killed and waited for again, so that
        // the process has ended before its exit status is read.
        p.Zakonczony = program.waitForFinished(240000);
        if (!p.Zakonczony) {
            program.kill();
            program.waitForFinished(10000);
        }
        // exitCode() means something only after a normal exit. A crashed or killed program gives
        // -1 and cannot pass for a run that reported failures with 1.
        p.Kod = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        p.Bledy = QString::fromLocal8Bit(program.readAllStandardError());
        // A sanitizer report fails the test even when the exit code is the expected one. EXPECT is
        // used because ASSERT cannot return from a function with a result.
        EXPECT_FALSE(p.Bledy.contains(QLatin1String("Sanitizer"))) << p.Bledy.toStdString();
        EXPECT_FALSE(p.Bledy.contains(QLatin1String("runtime error"))) << p.Bledy.toStdString();
        return p;
    }

    // The result folders the runs made.
    QStringList Katalogi() const
    {
        return QDir(Raporty()).entryList({QStringLiteral("testy_*_fabryka")}, QDir::Dirs, QDir::Name);
    }

    // The lines of the one run's "wyniki.txt".
    QStringList Wyniki() const
    {
        const QStringList katalogi = Katalogi();
        // No folder and several folders both fail here: with several, the lines read could belong
        // to another run.
        if (katalogi.size() != 1) {
            ADD_FAILURE() << "result folders: " << katalogi.join(' ').toStdString();
            return {};
        }
        QFile plik(Raporty() + QLatin1Char('/') + katalogi[0] + QStringLiteral("/wyniki.txt"));
        if (!plik.open(QIODevice::ReadOnly))
            return {};
        // mid(3) drops the three bytes of the byte-order mark. The CR LF after the last line
        // leaves an empty piece, which removeLast takes off: "a\r\nb\r\n" splits into a, b and an
        // empty string, leaving two lines.
        QStringList linie = QString::fromUtf8(plik.readAll().mid(3)).split(QStringLiteral("\r\n"));
        linie.removeLast();
        return linie;
    }

    static QStringList Test(const QStringList& linie, int nr)
    {
        // The number is padded to two digits: 1 looks for "TEST;01;" and 11 for "TEST;11;".
        const QString prefiks = QStringLiteral("TEST;%1;").arg(nr, 2, 10, QLatin1Char('0'));
        for (const QString& linia : linie)
            if (linia.startsWith(prefiks))
                return linia.split(QLatin1Char(';'));
        // Six placeholder fields keep the callers' indexes valid, so a missing line shows up in
        // their comparisons and not as an access past the end.
        return QStringList(6, QStringLiteral("(brak linii)"));
    }
    static QStringList LinieTestow(const QStringList& linie) { return linie.filter(QRegularExpression(QStringLiteral("^TEST;"))); }
};

TEST_F(PrzebiegBezNadzoru, AllElevenTestsRunOnThePackageAndTheProcessEndsWithNoFailures)
{
    ZapiszPakiet();
    const TPrzebieg p = Uruchom({Pakiet(), QStringLiteral("/testy"), QStringLiteral("/zamknij")});
    ASSERT_TRUE(p.Zakonczony) << "the run did not end";
    const QStringList linie = Wyniki();
    EXPECT_EQ(p.Kod, 0) << linie.join('\n').toStdString();
    // Three header lines, eleven test lines and the summary make 15, so the summary is linie[14]
    // below.
    ASSERT_EQ(linie.size(), 15) << linie.join('\n').toStdString();
    EXPECT_TRUE(linie[0].startsWith(QStringLiteral("TESTY;ZoRV;exe 2")));
    EXPECT_EQ(linie[1], QStringLiteral("MODEL;") + Pakiet());
    EXPECT_TRUE(linie[2].startsWith(QStringLiteral("KATALOG;") + Raporty() + QStringLiteral("/testy_")));
    EXPECT_EQ(LinieTestow(linie).size(), 11);
    for (int nr = 1; nr <= kLiczbaTestow; ++nr) {
        const QStringList t = Test(linie, nr);
        EXPECT_EQ(t.size(), 6) << nr;
        EXPECT_EQ(t[2], NazwaTestu(nr));
        EXPECT_NE(t[3], "BLAD") << nr << ": " << t[4].toStdString();
        // Tests 1, 2, 3, 5 and 8 must be OK; the others may also end with UWAGA, which leaves the
        // exit code at 0.
        if (nr <= 3 || nr == 5 || nr == 8) {
            EXPECT_EQ(t[3], "OK") << nr << ": " << t[4].toStdString();
        }
    }
    for (int nr : {9, 10})
        EXPECT_FALSE(Test(linie, nr)[4].contains(QLatin1String("limitem"))) << Test(linie, nr)[4].toStdString();
    EXPECT_TRUE(Test(linie, 11)[4].startsWith(QLatin1String("harmonogramy bez algorytmow losowych identyczne")))
        << Test(linie, 11)[4].toStdString();
    EXPECT_TRUE(linie[14].startsWith(QStringLiteral("PODSUMOWANIE;testow=11;ok="))) << linie[14].toStdString();
    EXPECT_TRUE(linie[14].endsWith(QStringLiteral(";bledy=0")));
}

TEST_F(PrzebiegBezNadzoru, TheListOnTheCommandLineChoosesTheTestsAndTheFailuresTheExitCode)
{
    ZapiszPakiet();
    // The switch is in capitals here and in small letters in the other tests; both forms must
    // work.
    const TPrzebieg p = Uruchom({Pakiet(), QStringLiteral("/TESTY=1-4"), QStringLiteral("/zamknij")});
    ASSERT_TRUE(p.Zakonczony);
    const QStringList linie = Wyniki();
    EXPECT_EQ(LinieTestow(linie).size(), 4) << linie.join('\n').toStdString();
    // The same summary line must give the same code in this process as the child returned. value()
    // yields an empty string if there are no lines, where an index would be out of range.
    EXPECT_EQ(p.Kod, KodWyjscia(linie.value(linie.size() - 1)));
    EXPECT_EQ(p.Kod, 0) << linie.join('\n').toStdString();
}

TEST_F(PrzebiegBezNadzoru, AListOfNoTestsEndsWithZeroAndAllCountsZero)
{
    ZapiszPakiet();
    // Both numbers lie outside 1 to 11. The package stands between the switches here, so its place
    // among the arguments must not matter.
    const TPrzebieg p = Uruchom({QStringLiteral("/zamknij"), Pakiet(), QStringLiteral("/testy=0,12")});
    ASSERT_TRUE(p.Zakonczony);
    EXPECT_EQ(p.Kod, 0);
    const QStringList linie = Wyniki();
    ASSERT_EQ(linie.size(), 4) << linie.join('\n').toStdString();
    EXPECT_EQ(linie[3], "PODSUMOWANIE;testow=0;ok=0;uwagi=0;bledy=0");
}

TEST_F(PrzebiegBezNadzoru, AResultFolderThatCannotBeMadeEndsWithOneAndNoResultFile)
{
    ZapiszPakiet();
    ASSERT_TRUE(QDir().mkpath(Dom()));
    // A plain file takes the name Documents, so no folder can be created below it.
    QFile zajety(Dom() + QStringLiteral("/Documents"));
    ASSERT_TRUE(zajety.open(QIODevice::WriteOnly)) << "a file where the Documents folder should be";
    zajety.close();
    const TPrzebieg p = Uruchom({Pakiet(), QStringLiteral("/testy=1"), QStringLiteral("/zamknij")});
    ASSERT_TRUE(p.Zakonczony);
    EXPECT_EQ(p.Kod, 1);
    // The search covers the whole home folder, so a result file written to some other place in it
    // would be found too.
    QDirIterator wszystko(Dom(), {QStringLiteral("wyniki.txt")}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(wszystko.hasNext());
}

// The result file is in the way (a folder of its name in every result folder
// the run may make): the run fails outside any test, and an unattended run
// must end instead of waiting.
TEST_F(PrzebiegBezNadzoru, AResultFileThatCannotBeWrittenEndsTheProcessWithAFailure)
{
    ZapiszPakiet();
    const QDateTime teraz = QDateTime::currentDateTime();
    // The result folder's name depends on the time the child starts its run, which is not known
    // yet. Names for 120 seconds from now are blocked, and the run must begin within that span.
    for (int s = 0; s < 120; ++s)
        ASSERT_TRUE(QDir().mkpath(::TestResultFolder(Dom() + QStringLiteral("/Documents"), teraz.addSecs(s), Pakiet())
                                  + QStringLiteral("wyniki.txt")));
    const TPrzebieg p = Uruchom({Pakiet(), QStringLiteral("/testy=1"), QStringLiteral("/zamknij")});
    ASSERT_TRUE(p.Zakonczony) << "the process kept running";
    EXPECT_EQ(p.Kod, 1) << p.Bledy.toStdString();
}

TEST_F(PrzebiegBezNadzoru, AModelWithoutOrdersSkipsTheGenerationTestsWithAWarning)
{
    // The orders must go before the package is saved, since the child loads the saved state.
    ProgramProdukcji()->UsunWszystkieZleceniaP();
    ZapiszPakiet();
    const TPrzebieg p = Uruchom({Pakiet(), QStringLiteral("/testy=9-11"), QStringLiteral("/zamknij")});
    ASSERT_TRUE(p.Zakonczony);
    EXPECT_EQ(p.Kod, 0);
    const QStringList linie = Wyniki();
    for (int nr : {9, 10, 11}) {
        // UWAGA is no failure, which is why the exit code above is 0 with all three tests skipped.
        EXPECT_EQ(Test(linie, nr)[3], "UWAGA") << nr;
        EXPECT_TRUE(Test(linie, nr)[4].contains(QLatin1String("brak zlecen w modelu - pominiete"))) << nr;
    }
}

} // namespace
