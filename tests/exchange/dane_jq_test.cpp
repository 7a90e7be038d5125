/*
 * Writes a pair of small text files, reads them through DANE_JQ and checks the model that results.
 * Only the path of the .rjq file is handed to the reader, which has to find the .pjq file of the
 * same base name beside it, so the process file must be on disk first. The outcome is read from
 * the global production system and programme. The refused inputs all end in one shared check: a
 * single message and a model with nothing in it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/obslugaT.h"
#include "exchange/dane_jq.h"
#include "files/otwieraniedanych.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/cp1250codec.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

// Three records that differ on purpose: a complete one, one with Polish letters and a release that
// is no number, and one with a comment but no name.
const QStringList kZasoby = {QStringLiteral("Resource: R-01"), QStringLiteral("  Name: Tokarka"),
                             QStringLiteral("  Release: 5"),   QStringLiteral("Resource: R-02"),
                             QStringLiteral("  Name: Frezarka łoś"), QStringLiteral("  Release: x"),
                             QStringLiteral("Resource: R-03"), QStringLiteral("  Comment: bez nazwy")};

// Writes one process per count, numbered from P1, with that many operation lines: {2, 3} gives P1
// with M0;1 and M1;2, then P2 with three.
QStringList Procesy(std::initializer_list<int> operacji)
{
    QStringList linie;
    int nr = 0;
    for (int n : operacji) {
        ++nr;
        linie << QStringLiteral("Process: P%1").arg(nr) << QStringLiteral("  Comment: proces %1").arg(nr)
              << QStringLiteral("  Release: 1x") << QStringLiteral("  Due: 40") << QStringLiteral("  Weight: 2");
        for (int i = 0; i < n; ++i)
            linie << QStringLiteral("  Oper: M%1;%2").arg(i).arg(i + 1);
        linie << QString();
    }
    return linie;
}

// The pair lies in a folder of its own, which is not the current folder.
class PlikiJQ : public CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        // The test with a file of the same name in the current folder proves something only if the
        // two folders differ. Canonical paths keep a symbolic link from hiding that they are the
        // same.
        ASSERT_NE(QDir(para_.path()).canonicalPath(), QDir::current().canonicalPath());
    }
    QString Zapisz(const QString& nazwa, const QStringList& linie) const
    {
        const QString sciezka = para_.filePath(nazwa);
        QFile f(sciezka);
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EncodeCp1250(linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        // The file is flushed and closed as f goes out of scope, so the caller can hand the path
        // straight to the reader.
        return sciezka;
    }
    bool Czytaj(const QStringList& zasoby, const QStringList& procesy)
    {
        Zapisz(QStringLiteral("a.pjq"), procesy);
        return dane_.PobierzDane_JQ(Zapisz(QStringLiteral("a.rjq"), zasoby));
    }
    static bool ModelPusty()
    {
        return SystemProdukcyjny()->ListaStanowisk.empty() && ProgramProdukcji()->ListaProcesowT.empty() &&
               ProgramProdukcji()->ListaZlecenP.empty();
    }
    static void OczekujBledu()
    {
        // The whole list is compared, so a second message fails too. A test that calls this twice
        // has to clear the dialogs in between.
        EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{QStringLiteral("jq files: a.rjq and a.pjq are not loaded")});
        EXPECT_TRUE(ModelPusty());
    }

    QTemporaryDir para_;
    DANE_JQ dane_;
};

TEST_F(PlikiJQ, ResourcesBecomeTheWorkstationsInFileOrder)
{
    ASSERT_TRUE(Czytaj(kZasoby, Procesy({2})));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty()) << ScriptedDialogs().Texts().join(u'\n').toStdString();
    const auto& st = SystemProdukcyjny()->ListaStanowisk;
    ASSERT_EQ(st.size(), 3U);
    EXPECT_EQ(st[0]->Nazwa, QStringLiteral("Tokarka"));
    EXPECT_EQ(st[0]->Kod, QStringLiteral("R-01"));
    EXPECT_EQ(st[1]->Nazwa, QStringLiteral("Frezarka łoś"));
    EXPECT_EQ(st[1]->Kod, QStringLiteral("R-02"));
    EXPECT_EQ(st[2]->Nazwa, QString());
    EXPECT_EQ(st[2]->Kod, QStringLiteral("R-03"));
    // The input names no workcenter, so this value comes from the reader.
    EXPECT_EQ(st[2]->Workcenter, QStringLiteral("WCR3"));
    EXPECT_EQ(dane_.ListaRes[0].Release, 5);
    // Not an integer: 0.
    EXPECT_EQ(dane_.ListaRes[1].Release, 0);
    // The line says 1x. The result is 0 and not 1, so the digits before the letter are not taken
    // on their own.
    EXPECT_EQ(dane_.ListaProc[0].Release, 0);
    EXPECT_EQ(dane_.ListaProc[0].Due, 40);
    // A process takes its name from the Comment line, while the third resource, which also has
    // only a comment, stays nameless.
    EXPECT_EQ(dane_.ListaProc[0].Nazwa, QStringLiteral("proces 1"));
    EXPECT_EQ(SystemProdukcyjny()->DaneZ, QStringLiteral("JQ"));
}

TEST_F(PlikiJQ, EveryProcessTakesTheLongestRecordsOperationCount)
{
    // The longest record stands once in the middle and once at the end, so neither the last count
    // nor the highest so far would pass for the shorter processes before it.
    for (const auto& operacji : {std::initializer_list<int>{2, 5, 3}, std::initializer_list<int>{2, 3, 5}}) {
        // Both rounds share one fixture, so the model is closed and the reader replaced to keep
        // one round's records out of the other's counts.
        O_S->RPX_Zamknij();
        dane_ = DANE_JQ();
        ASSERT_TRUE(Czytaj(kZasoby, Procesy(operacji)));
        const auto& procesy = ProgramProdukcji()->ListaProcesowT;
        ASSERT_EQ(procesy.size(), 3U);
        for (const auto& p : procesy)
            EXPECT_EQ(p->ListaOperacjiTechnol.size(), 5U);
        EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 3U);
    }
}

TEST_F(PlikiJQ, NoProcessLinesGiveNoProcessesOrOrders)
{
    // The process file exists but holds no process record. That is a successful read, unlike a
    // missing file.
    ASSERT_TRUE(Czytaj(kZasoby, {QStringLiteral("Kind: none")}));
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 3U);
    EXPECT_TRUE(ProgramProdukcji()->ListaProcesowT.empty());
    EXPECT_TRUE(ProgramProdukcji()->ListaZlecenP.empty());
}

TEST_F(PlikiJQ, AMissingProcessFileLoadsNothing)
{
    EXPECT_FALSE(dane_.PobierzDane_JQ(Zapisz(QStringLiteral("a.rjq"), kZasoby)));
    OczekujBledu();
}

TEST_F(PlikiJQ, TheProcessFileIsTheOneBesideTheResourceFile)
{
    // One of that name in the current folder is not read.
    QFile obcy(QDir::current().filePath(QStringLiteral("a.pjq")));
    // A file that was already there is left as it is, neither overwritten nor removed.
    const bool byl = obcy.exists();
    if (!byl) {
        ASSERT_TRUE(obcy.open(QIODevice::WriteOnly));
        obcy.write("Process: X\r\n");
        obcy.close();
    }
    // The result is kept so that the file is removed before anything is checked.
    const bool przeczytany = dane_.PobierzDane_JQ(Zapisz(QStringLiteral("a.rjq"), kZasoby));
    if (!byl)
        obcy.remove();
    EXPECT_FALSE(przeczytany);
    OczekujBledu();
}

TEST_F(PlikiJQ, ValuesBeforeTheirRecordLoadNothing)
{
    // The extra line comes before the first Resource line, so there is no record it could belong
    // to.
    EXPECT_FALSE(Czytaj(QStringList{QStringLiteral("Name: N")} + kZasoby, Procesy({2})));
    OczekujBledu();
    // Without this the second check would find two messages.
    ScriptedDialogs().Clear();
    EXPECT_FALSE(Czytaj(kZasoby, QStringList{QStringLiteral("Oper: M1;1")} + Procesy({2})));
    OczekujBledu();
}

// The last process has 200 operations and each process takes the longest count, so these 2200
// short lines would ask for 2000 * 200 = 400000 operations.
TEST_F(PlikiJQ, AProblemOfTooManyOperationsIsRefused)
{
    QStringList procesy;
    for (int i = 0; i < 2000; ++i)
        procesy << QStringLiteral("Process: P");
    for (int i = 0; i < 200; ++i)
        procesy << QStringLiteral("Oper: x");
    EXPECT_FALSE(Czytaj(kZasoby, procesy));
    OczekujBledu();
}

TEST_F(PlikiJQ, OpenedThroughTheDispatcherTheModelIsNamedAfterTheFile)
{
    CzytnikiDanych().JQ = CzytajDane_JQ;
    Zapisz(QStringLiteral("a.pjq"), Procesy({2, 3}));
    TDialogAnswer odp;
    odp.Files = {Zapisz(QStringLiteral("a.rjq"), kZasoby)};
    odp.FilterIndex = 7;
    // The answer has to be queued before OpenDataFile asks for a file.
    ScriptedDialogs().Answer(odp);
    const bool otwarty = OpenDataFile(OpenDialog2());
    // The table of readers is shared, so the entry is taken out before the ASSERT below can leave
    // the test.
    CzytnikiDanych().JQ = nullptr;
    ASSERT_TRUE(otwarty) << ScriptedDialogs().Texts().join(u'\n').toStdString();
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("a.rjq"));
    EXPECT_EQ(SystemProdukcyjny()->DaneZ, QStringLiteral("JQ"));
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 3U);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 2U);
    ASSERT_NE(GlobalnyDANE_JQ(), nullptr);
    EXPECT_EQ(GlobalnyDANE_JQ()->ListaProc.size(), 2U);
    // The reader outlives the opening in a global pointer and is released here for the tests that
    // follow.
    GlobalnyDANE_JQ().reset();
}

} // namespace
