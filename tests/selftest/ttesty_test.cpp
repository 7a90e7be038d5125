/*
 * Calls RunTests inside the test process on the fixture's open model and checks what it leaves:
 * the returned summary and folder, the files in that folder, the trace and the exit code derived
 * from the summary. The tests steer a run through state shared with the program: the hooks in
 * HakiTestow(), the pump hook, the generation limit, the pending note in O_S and the Documents
 * folder. This state has to be set before RunTests is called, because the run reads it while it
 * works.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include "app/obslugaT.h"
#include "app/przebieggeneracji.h"
#include "files/sladpracy.h"
#include "model/tprogramprodukcji.h"
#include "platform/archiwumzip.h"
#include "platform/econverterror.h"
#include "platform/einouterror.h"
#include "platform/programpaths.h"
#include "platform/pump.h"
#include "selftest/limitgenerowania.h"
#include "selftest/listatestow.h"
#include "selftest/runtests.h"
#include "selftest/ttesty.h"
#include "support/modeltestowfixture.h"

namespace {

class Testy : public zorv::test::ModelTestowTest {
protected:
    // The lines of "wyniki.txt", which must be UTF-8 with a byte-order mark
    // and CR LF line ends.
    static QStringList Wyniki(const QString& katalog)
    {
        // The folder path already ends with a slash, so the file name is appended directly.
        QFile plik(katalog + QStringLiteral("wyniki.txt"));
        if (!plik.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no wyniki.txt in " << katalog.toStdString();
            return {};
        }
        QByteArray bajty = plik.readAll();
        // The mark is checked before mid(3) cuts it off; without the check, three bytes of real
        // text could be lost unnoticed.
        EXPECT_TRUE(bajty.startsWith("\xEF\xBB\xBF"));
        EXPECT_TRUE(bajty.endsWith("\r\n"));
        bajty = bajty.mid(3);
        // A lone LF would raise the first count but not the second.
        EXPECT_EQ(bajty.count('\n'), bajty.count("\r\n")) << "every line ends with CR LF";
        QStringList linie = QString::fromUtf8(bajty).split(QStringLiteral("\r\n"));
        linie.removeLast();
        return linie;
    }
    // The fields of the line of test nr, which always has six.
    static QStringList Test(const QStringList& linie, int nr)
    {
        const QString prefiks = QStringLiteral("TEST;%1;").arg(nr, 2, 10, QLatin1Char('0'));
        for (const QString& linia : linie)
            if (linia.startsWith(prefiks)) {
                const QStringList pola = linia.split(QLatin1Char(';'));
                // A semicolon left inside a description would add a seventh field, so this check
                // also proves that RunTests replaced the separators in free text.
                EXPECT_EQ(pola.size(), 6) << linia.toStdString();
                EXPECT_TRUE(pola.last().startsWith(QLatin1String("czas_ms="))) << linia.toStdString();
                return pola;
            }
        ADD_FAILURE() << "no line of test " << nr;
        // The failure is already recorded; six empty fields only keep the callers' indexes valid.
        return QStringList(6, QString());
    }
};

TEST_F(Testy, TheResultFileHoldsTheHeaderALinePerTestInOrderAndTheSummary)
{
    // The list is out of order and includes 12, which does not exist, so four tests remain and
    // must run as 1, 2, 3, 4.
    const TWynikTestow wynik = RunTests(QStringLiteral("3,2,1,12,4"));
    const QString katalog = wynik.Katalog;
    EXPECT_TRUE(katalog.startsWith(DocumentsFolder() + QStringLiteral("/ZoRV/Raporty/testy_")));
    EXPECT_TRUE(katalog.endsWith(QStringLiteral("_fabryka/")));
    const QStringList linie = Wyniki(katalog);
    // Three header lines, four test lines and the summary.
    ASSERT_EQ(linie.size(), 8) << linie.join('\n').toStdString();
    EXPECT_TRUE(linie[0].startsWith(QStringLiteral("TESTY;ZoRV;exe ?;"))) << "the program file is not there";
    // The text "TESTY;ZoRV;exe ?;" has 17 characters, so the start time begins at index 17.
    EXPECT_TRUE(QDateTime::fromString(linie[0].mid(17), QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
    EXPECT_EQ(linie[1], QStringLiteral("MODEL;") + FolderPath(QStringLiteral("fabryka.mro")));
    EXPECT_EQ(linie[2], QStringLiteral("KATALOG;") + katalog);
    const QStringList nazwy{"straznik - typy", "straznik - obiekty po wczytaniu", "zapis model + ustawienia",
                            "zapis zanonimizowany"};
    for (int nr = 1; nr <= 4; ++nr) {
        // Test 1 stands at index 3, right after the header. Checking by position proves the order,
        // which Test() cannot do because it searches all lines.
        EXPECT_TRUE(linie[2 + nr].startsWith(QStringLiteral("TEST;0%1;").arg(nr))) << "in ascending order";
        const QStringList pola = Test(linie, nr);
        EXPECT_EQ(pola[2], nazwy[nr - 1]);
        if (nr < 4) {
            EXPECT_EQ(pola[3], "OK") << pola[4].toStdString();
        } else {
            // Test 4 may end with a warning, so the summary check below leaves its count of OK
            // open.
            EXPECT_NE(pola[3], "BLAD") << pola[4].toStdString();
        }
    }
    EXPECT_TRUE(Test(linie, 1)[4].startsWith(QLatin1String("C=0, Z=0")));
    // At least one object is required, while the efficiency count may be 0: a guard that walked
    // over an empty model would pass with C=0, Z=0 as well.
    EXPECT_TRUE(Test(linie, 2)[4].contains(QRegularExpression(QStringLiteral("^C=0, Z=0, obiektow=[1-9]\\d*, wydajnosci=\\d+$"))))
        << Test(linie, 2)[4].toStdString();
    EXPECT_EQ(linie[7], wynik.Podsumowanie);
    EXPECT_TRUE(wynik.Podsumowanie.startsWith(QStringLiteral("PODSUMOWANIE;testow=4;ok=")));
    EXPECT_EQ(KodWyjscia(wynik.Podsumowanie), 0);
    for (const char* plik : {"straznik_typy.txt", "straznik_obiekty.txt", "model.json", "ustawienia.json",
                             "model_anonim.json", "slownik_anonim.txt"})
        EXPECT_TRUE(QFile::exists(katalog + QLatin1String(plik))) << plik;
    const QString slad = TraceText();
    // The trace keeps the list as it was given, neither sorted nor filtered.
    EXPECT_TRUE(slad.contains(QStringLiteral("TESTY start: 3,2,1,12,4")));
    EXPECT_TRUE(slad.contains(QStringLiteral("TEST 3 OK")));
    EXPECT_TRUE(slad.contains(QStringLiteral("TESTY koniec: ") + wynik.Podsumowanie));
}

// The run pumps messages before and after every test: what the file holds
// then shows it is complete up to the last finished test.
TEST_F(Testy, TheResultFileIsRewrittenAfterEveryTest)
{
    QList<int> linieTestow;
    // The hook looks at the disk from inside the run, as another program would. It notes -1 when
    // there is not exactly one result folder or its file cannot be opened.
    SetPumpHook([&] {
        const QDir raporty(DocumentsFolder() + QStringLiteral("/ZoRV/Raporty"));
        const QStringList katalogi = raporty.entryList({QStringLiteral("testy_*")}, QDir::Dirs);
        QFile plik(raporty.filePath(katalogi.value(0) + QStringLiteral("/wyniki.txt")));
        linieTestow << (katalogi.size() == 1 && plik.open(QIODevice::ReadOnly)
                            ? static_cast<int>(plik.readAll().count("\r\nTEST;"))
                            : -1);
    });
    RunTests(QStringLiteral("1,2"));
    // The hook holds a reference to the local list, so it must be removed before the list goes out
    // of scope.
    SetPumpHook(nullptr);
    // Two tests give four calls: before test 1 no file can be read (-1), after it there is one
    // line, before test 2 still one, and after it two.
    EXPECT_EQ(linieTestow, (QList<int>{-1, 1, 1, 2}));
}

TEST_F(Testy, AListThatSelectsNothingStillWritesTheHeaderAndAZeroSummary)
{
    const TWynikTestow wynik = RunTests(QStringLiteral("0,12"));
    EXPECT_EQ(wynik.Podsumowanie, "PODSUMOWANIE;testow=0;ok=0;uwagi=0;bledy=0");
    const QStringList linie = Wyniki(wynik.Katalog);
    // Three header lines and the summary, with no test line between them.
    ASSERT_EQ(linie.size(), 4);
    EXPECT_EQ(linie[3], wynik.Podsumowanie);
}

// The problem report writer is the window's; a writer of the test's own
// hands over a package of given entries and a given report.
TEST_F(Testy, ReportTestsJudgeTheReportAndThePackageItWrote)
{
    // A full package includes the screenshot. Test 5 accepts it, while test 6 must reject it,
    // because an anonymised report may not carry one.
    const QList<QByteArray> pelny{"manifest.json", "model.json", "diagnostyka/zrzut.png"};
    const struct {
        int nr;
        // When the writer returns false, the verdict is BLAD and the description holds only the
        // report, without a count of ZIP entries.
        bool zapisany;
        QList<QByteArray> wpisy;
        const char* raport;
        const char* werdykt;
        // The report is folded into one field: a semicolon becomes a comma, and a line end, CR LF
        // or a bare LF, becomes " | ". So "slad.txt;\nx" comes out as "slad.txt, | x".
        const char* opis;
    } przypadki[] = {
        {5, true, pelny, "model.json; OK\r\nzrzut.png; OK", "OK", "plikow w ZIP=3 | model.json, OK | zrzut.png, OK"},
        {5, true, pelny, "zrzut.png; UWAGA; jednolity", "UWAGA", "plikow w ZIP=3 | zrzut.png, UWAGA, jednolity"},
        {5, true, {"manifest.json"}, "ok", "BLAD", "plikow w ZIP=1, brak manifest.json/model.json | ok"},
        {6, true, {"manifest.json", "model.json"}, "zrzut.png; pominiety (zanonimizowany) BLAD", "OK",
         "plikow w ZIP=2 | zrzut.png, pominiety (zanonimizowany) BLAD"},
        {6, true, pelny, "model.json; OK", "BLAD", "plikow w ZIP=3, zrzut w raporcie zanonimizowanym | model.json, OK"},
        {6, false, {}, "raport; BLAD; dysk pelny\r\nslad.txt;\nx", "BLAD", "raport, BLAD, dysk pelny | slad.txt, | x"},
    };
    for (const auto& p : przypadki) {
        HakiTestow().ZapiszRaport = [&p](bool anonimowy, const QString& plik, QString& wynik) {
            // The flag tells the two tests apart: 5 asks for the ordinary report, 6 for the
            // anonymised one.
            EXPECT_EQ(anonimowy, p.nr == 6);
            EXPECT_TRUE(plik.endsWith(anonimowy ? "/raport_anonim.zorv" : "/raport.zorv")) << plik.toStdString();
            // The text is handed over before the failure return, since a failed writer's report
            // must still reach the description.
            wynik = QString::fromUtf8(p.raport);
            if (!p.zapisany)
                return false;
            TZipZapis zip(plik);
            // The entries hold only "x", so the verdict rests on their names and on the report
            // text, not on valid content.
            for (const QByteArray& wpis : p.wpisy)
                zip.Dodaj(QString::fromUtf8(wpis), "x");
            zip.Zamknij();
            return true;
        };
        const QStringList pola = Test(Wyniki(RunTests(QString::number(p.nr)).Katalog), p.nr);
        EXPECT_EQ(pola[3], p.werdykt) << p.raport;
        EXPECT_EQ(pola[4], p.opis) << p.raport;
    }
}

TEST_F(Testy, AnExceptionInATestFailsThatTestAndTheRunGoesOn)
{
    HakiTestow().ZapiszRaport = [](bool, const QString&, QString&) -> bool {
        // The semicolon in the message would break the result line into too many fields; it is
        // expected back as a comma, behind the name of the exception class.
        throw EConvertError(QStringLiteral("zly; znak"));
    };
    const TWynikTestow wynik = RunTests(QStringLiteral("5,1"));
    const QStringList linie = Wyniki(wynik.Katalog);
    EXPECT_EQ(Test(linie, 5)[3], "BLAD");
    EXPECT_EQ(Test(linie, 5)[4], "wyjatek: EConvertError: zly, znak");
    EXPECT_EQ(Test(linie, 1)[3], "OK") << Test(linie, 1)[4].toStdString();
    // One failed test is enough for exit code 1, although test 1 passed.
    EXPECT_EQ(KodWyjscia(wynik.Podsumowanie), 1);
}

TEST_F(Testy, GenerationTestsSkipAModelWithoutOrdersAndFailOnAPendingNote)
{
    // The order of the rows matters: the first needs the model's orders still in place, and the
    // second removes them for the rest of the test.
    const struct {
        bool bezZlecen;
        const char* werdykt;
        const char* powod;
    } przypadki[] = {
        {false, "BLAD", "os.Uwagi niepuste - generowanie nie ruszy: brak kalendarza"},
        {true, "UWAGA", "brak zlecen w modelu - pominiete"},
    };
    for (const auto& p : przypadki) {
        if (p.bezZlecen)
            ProgramProdukcji()->UsunWszystkieZleceniaP();
        else
            O_S->Uwagi = QStringLiteral("brak kalendarza");
        const QStringList linie = Wyniki(RunTests(QStringLiteral("9-11")).Katalog);
        for (int nr : {9, 10}) {
            EXPECT_EQ(Test(linie, nr)[3], p.werdykt) << nr;
            EXPECT_EQ(Test(linie, nr)[4], p.powod) << nr;
        }
        EXPECT_EQ(Test(linie, 11)[3], p.werdykt);
        // Test 11 generates in several steps and puts the name of the failing step before the
        // reason; tests 9 and 10 give the reason alone.
        EXPECT_EQ(Test(linie, 11)[4], QStringLiteral("generowanie (det_oryginal): ") + p.powod);
        // Without this the note of the first row would still be pending in the second, which
        // expects the missing orders as the reason.
        O_S->Uwagi.clear();
    }
}

TEST_F(Testy, RuleGenerationsRepeatOnTheReopenedPackage)
{
    const TWynikTestow wynik = RunTests(QStringLiteral("9-11"));
    const QStringList linie = Wyniki(wynik.Katalog);
    for (int nr : {9, 10}) {
        EXPECT_NE(Test(linie, nr)[3], "BLAD") << Test(linie, nr)[4].toStdString();
        EXPECT_FALSE(Test(linie, nr)[4].contains(QLatin1String("limitem"))) << Test(linie, nr)[4].toStdString();
    }
    // Test 2 is not in this list, and the count at loading is expected as -1, while the count
    // after the first generation must be a real number.
    EXPECT_TRUE(Test(linie, 9)[4].contains(QRegularExpression(QStringLiteral(" \\| wydajnosci: wczytanie=-1, gen1=\\d+$"))))
        << Test(linie, 9)[4].toStdString();
    // The reopened copy's calendars rebuild their efficiency periods as the
    // original's did, so generating gives the same model.
    const QStringList t11 = Test(linie, 11);
    // A warning is allowed here; the strict demands are in the text checks that follow, on the
    // schedules, the model read back and the model after generating.
    EXPECT_NE(t11[3], "BLAD") << t11[4].toStdString();
    EXPECT_TRUE(t11[4].startsWith(QStringLiteral("harmonogramy bez algorytmow losowych identyczne, RandSeed=20261021, det: harmonogramow=")))
        << t11[4].toStdString();
    EXPECT_TRUE(t11[4].contains(QStringLiteral(", odczyt w EXE: model.json identyczny z paczka, model po generowaniu identyczny")))
        << t11[4].toStdString();
    EXPECT_TRUE(t11[4].endsWith(QStringLiteral(", algorytmow losowych w ustawieniach brak"))) << t11[4].toStdString();
    // These files are what a maintainer compares by hand when a generation differs, so they must
    // stay in the folder after a good run too.
    for (const char* plik : {"test11.zorv", "t11_zapis.txt", "t11_odczyt.txt", "t11_harm_det_oryginal.txt",
                             "t11_harm_det_kopia.txt", "straznik_po_gen1.txt", "model_po_gen2.json"})
        EXPECT_TRUE(QFile::exists(wynik.Katalog + QLatin1String(plik))) << plik;
    EXPECT_FALSE(QFile::exists(wynik.Katalog + QStringLiteral("t11_harm_det_kopia2.txt"))) << "the copies agreed";
    EXPECT_EQ(O_S->NazwaBazyZeSciezka, wynik.Katalog + QStringLiteral("test11.zorv")) << "the reopened copy stays open";
}

// A run that takes longer than the limit: the limit's timer fires while the
// generation pumps.
TEST_F(Testy, ALimitThatFiresMakesTheComparisonUnreliable)
{
    // With a limit of 0 seconds the timer is due at once, but it can fire only when events are
    // processed.
    GenerationLimitSeconds() = 0;
    // The hook does the real generation and then keeps processing events until the timer has set
    // Stop. The bound of five seconds turns a timer that never fires into failed checks below
    // instead of an endless loop.
    HakiTestow().Generuj = [] {
        GenerujHarmonogramy();
        QElapsedTimer czas;
        czas.start();
        while (!O_S->Stop && czas.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    };
    const QStringList linie = Wyniki(RunTests(QStringLiteral("9,11")).Katalog);
    EXPECT_EQ(Test(linie, 9)[3], "UWAGA");
    EXPECT_TRUE(Test(linie, 9)[4].contains(
        QStringLiteral(" | zatrzymane limitem czasu (0 s) - generowanie bez losowania bez konca nie zdazylo")))
        << Test(linie, 9)[4].toStdString();
    // A stopped generation ends wherever the clock caught it, so a difference between two of them
    // proves nothing: the verdict is UWAGA and not BLAD.
    EXPECT_EQ(Test(linie, 11)[3], "UWAGA");
    EXPECT_TRUE(Test(linie, 11)[4].startsWith(QStringLiteral("generowanie zatrzymane limitem czasu - porownanie niemiarodajne, RandSeed=")))
        << Test(linie, 11)[4].toStdString();
    // A Stop left set would also halt a generation started after the tests.
    EXPECT_FALSE(O_S->Stop) << "the limit's stop is taken back";
    EXPECT_TRUE(TraceText().contains(QStringLiteral("TESTY: limit czasu generowania 0 s - Stop")));
}

TEST_F(Testy, AFolderThatCannotBeMadeRunsNothing)
{
    QFile zajety(FolderPath(QStringLiteral("plik")));
    ASSERT_TRUE(zajety.open(QIODevice::WriteOnly));
    zajety.close();
    // The Documents folder is now a plain file, under which no result folder can be created.
    SetDocumentsFolder(zajety.fileName());
    const TWynikTestow wynik = RunTests(QStringLiteral("1"));
    // The summary carries the reason in place of the usual PODSUMOWANIE line, and KodWyjscia must
    // read such a text as a failure.
    EXPECT_EQ(wynik.Podsumowanie, QStringLiteral("nie mozna utworzyc katalogu ") + wynik.Katalog);
    EXPECT_EQ(KodWyjscia(wynik.Podsumowanie), 1);
    // The run gives up before its start line reaches the trace.
    EXPECT_FALSE(TraceText().contains(QStringLiteral("TESTY start")));
}

// The caption and the cursor come back when the run ends by an exception.
TEST_F(Testy, AResultFileThatCannotBeWrittenEndsTheRunWithAnException)
{
    // This string plays the window's caption: one hook reads it, the other sets it and records
    // each value in tytuly.
    QString tytul = QStringLiteral("ZoRV - fabryka");
    QStringList tytuly;
    HakiTestow().Tytul = [&] { return tytul; };
    HakiTestow().UstawTytul = [&](const QString& t) {
        tytul = t;
        tytuly << t;
    };
    // The folder is named by the second the run starts in.
    const QDateTime teraz = QDateTime::currentDateTime();
    // Folders named "wyniki.txt" are made for this second and the next two, in case the clock
    // moves on before RunTests picks its name. A folder cannot be opened for writing as a file.
    for (int s = 0; s < 3; ++s)
        ASSERT_TRUE(QDir().mkpath(::TestResultFolder(DocumentsFolder(), teraz.addSecs(s), O_S->NazwaBazyZeSciezka)
                                  + QStringLiteral("wyniki.txt")));
    EXPECT_THROW(RunTests(QStringLiteral("1")), EInOutError);
    // The caption was changed for test 1, so finding the old text here proves that it was restored
    // on the way out by the exception.
    EXPECT_EQ(tytul, QStringLiteral("ZoRV - fabryka"));
    // The caption gives the test's number, then its place among the selected tests, here 1 of 1.
    EXPECT_EQ(tytuly.value(0), QStringLiteral("ZoRV - TEST 1 (1 z 1): straznik - typy"));
}

} // namespace
