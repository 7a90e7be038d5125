/*
 * Checks saving the model as a file pair and a grid as CSV, with scripted dialogs in place of a
 * user. Answers are queued before a save call, and the dialogs it showed are read from Records()
 * afterwards. The model tests follow the question before a file is replaced and the rule that the
 * name in O_S changes after a successful write. The CSV tests go from the text of a row through
 * the file name to the bytes on disk.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "files/zapismodelumro.h"
#include "files/zapissiatkicsv.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/einouterror.h"
#include "platform/tstringgrid.h"
#include "support/modelmrofixture.h"
#include "support/testenvironment.h"

namespace zorv::test {
namespace {

const QString kZastapic = QStringLiteral("Plik o wybranej nazwie już istnieje.\r Czy zastąpić istniejący plik?");

TDialogAnswer WybranyPlik(const QString& sciezka)
{
    TDialogAnswer odpowiedz;
    odpowiedz.Files = {sciezka};
    return odpowiedz;
}

class ZapisModeluMro : public ModelMroTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below use O_S. The dialogs are cleared
        // last, so tests can count records from zero.
        ModelMroTest::SetUp();
        O_S->SetNazwaBazy(QStringLiteral("stary.mro"));
        O_S->NazwaBazyZeSciezka = QStringLiteral("/gdzies/stary.mro");
        ScriptedDialogs().Clear();
    }
};

TEST_F(ZapisModeluMro, WritesThePairAndRenamesTheModel)
{
    ScriptedDialogs().Answer(WybranyPlik(ModelMroTest::Plik("nowy.mro")));
    SaveModelAsMro();
    EXPECT_TRUE(QFile::exists(ModelMroTest::Plik("nowy.mro")));
    EXPECT_TRUE(QFile::exists(ModelMroTest::Plik("nowy.mro!")));
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("nowy.mro"));
    EXPECT_EQ(O_S->NazwaBazyZeSciezka, ModelMroTest::Plik("nowy.mro"));
}

TEST_F(ZapisModeluMro, AnExistingFileIsReplacedOnlyAfterYes)
{
    const QString cel = ModelMroTest::Plik("jest.mro");
    {
        QFile plik(cel);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write("stare");
    }
    // No comes before Yes so that the second pass still meets the old file. Clearing on each pass
    // puts the file dialog at record 0 and the question at 1.
    for (const TModalResult odpowiedz : {TModalResult::mrNo, TModalResult::mrYes}) {
        ScriptedDialogs().Clear();
        ScriptedDialogs().Answer(WybranyPlik(cel));
        ScriptedDialogs().AnswerButton(odpowiedz);
        SaveModelAsMro();
        ASSERT_EQ(ScriptedDialogs().Records().size(), 2);
        const TDialogRecord& pytanie = ScriptedDialogs().Records()[1];
        EXPECT_EQ(pytanie.Text, kZastapic);
        EXPECT_EQ(pytanie.Type, TMsgDlgType::mtConfirmation);
        EXPECT_EQ(pytanie.Buttons, mbYesNo);
    }
    EXPECT_NE(ZawartoscPliku(cel), QByteArray("stare"));
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("jest.mro"));
}

TEST_F(ZapisModeluMro, NoAnswerButYesKeepsTheFile)
{
    const QString cel = ModelMroTest::Plik("jest.mro");
    QFile plik(cel);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write("stare");
    // Closing puts the content on disk before the save and the comparison; the file object itself
    // lives to the end of the test.
    plik.close();
    ScriptedDialogs().Answer(WybranyPlik(cel));
    ScriptedDialogs().AnswerButton(TModalResult::mrNo);
    SaveModelAsMro();
    EXPECT_EQ(ZawartoscPliku(cel), QByteArray("stare"));
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("stary.mro"));
}

TEST_F(ZapisModeluMro, AFailedWriteKeepsTheModelName)
{
    // The folder brak is absent, so the file cannot be created; the failure shows a message and
    // both names stay.
    ScriptedDialogs().Answer(WybranyPlik(ModelMroTest::Plik("brak/nowy.mro")));
    SaveModelAsMro();
    EXPECT_EQ(ScriptedDialogs().Texts().last(), QStringLiteral("can't save data to the file!"));
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("stary.mro"));
    EXPECT_EQ(O_S->NazwaBazyZeSciezka, QStringLiteral("/gdzies/stary.mro"));
}

TEST_F(ZapisModeluMro, WithoutAModelNameNoDialogIsShown)
{
    O_S->SetNazwaBazy(QString());
    SaveModelAsMro();
    EXPECT_TRUE(ScriptedDialogs().Records().isEmpty());
}

TEST_F(ZapisModeluMro, CancelWritesNothing)
{
    ScriptedDialogs().AnswerCancel();
    SaveModelAsMro();
    EXPECT_EQ(ScriptedDialogs().Records().size(), 1);
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("stary.mro"));
}

TEST(SiatkaCsv, RowsAsSemicolonSeparatedLines)
{
    // A space, semicolon, quote or tab puts the cell in quotes and an inner quote is doubled,
    // while a comma needs nothing. A lone empty cell becomes two quotes, so its row differs from a
    // blank line; two empty cells give one semicolon.
    const struct {
        QStringList komorki;
        const char* linia;
    } przypadki[] = {
        {{QStringLiteral("a b"), QStringLiteral("x;y"), QStringLiteral("q")}, "\"a b\";\"x;y\";q"},
        {{QString()}, "\"\""},
        {{QString(), QString()}, ";"},
        {{QStringLiteral("Priorytet;")}, "\"Priorytet;\""},
        {{QStringLiteral("cal\"e"), QStringLiteral("tab\t")}, "\"cal\"\"e\";\"tab\t\""},
        {{QStringLiteral("Żółw"), QStringLiteral("1,5")}, "Żółw;1,5"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(WierszCsv(p.komorki), QString::fromUtf8(p.linia)) << p.linia;
}

TEST(SiatkaCsv, FileNameRule)
{
    // The ending is added unless the name already ends in .csv in lower case. A dot in a folder
    // name or an earlier .csv does not count.
    const struct {
        const char* wybrana;
        const char* nazwa;
    } przypadki[] = {
        {"/dane/plan", "/dane/plan.csv"},
        {"/dane/plan.csv", "/dane/plan.csv"},
        {"/dane/plan.CSV", "/dane/plan.CSV.csv"},
        {"/dane/wersja.1.2/plan", "/dane/wersja.1.2/plan.csv"},
        {"/dane/v1.2.csv", "/dane/v1.2.csv"},
        {"/dane/plan.csv.txt", "/dane/plan.csv.txt.csv"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(NazwaPlikuCsv(QString::fromLatin1(p.wybrana)), QString::fromLatin1(p.nazwa)) << p.wybrana;
}

class SiatkaCsvPlik : public CentralObjectTest {};

TEST_F(SiatkaCsvPlik, WritesEveryRowInWindows1250WithCrLf)
{
    TStringGrid sg;
    sg.SetColCount(2);
    sg.SetRowCount(3);
    // Arguments are column, then row. The third row is left empty and still gives a line with one
    // semicolon.
    sg.SetCells(0, 0, QStringLiteral("Zlecenie"));
    sg.SetCells(1, 0, QStringLiteral("Priorytet;"));
    sg.SetCells(0, 1, QStringLiteral("Wałek"));
    sg.SetCells(1, 1, QStringLiteral("a b"));
    int klepsydra = 0;
    // Counts a switch-on as 1 and a switch-off as -1, so 0 at the end means the calls were
    // balanced.
    HakKursoraKlepsydry() = [&klepsydra](bool wlaczona) { klepsydra += wlaczona ? 1 : -1; };
    ScriptedDialogs().Answer(WybranyPlik(FolderPath(QStringLiteral("plan"))));
    SaveGridAsCsv(&sg);
    // The hook holds a reference to a local variable and must be removed before the test ends.
    HakKursoraKlepsydry() = nullptr;
    EXPECT_EQ(klepsydra, 0);
    // Byte B3 is ł in Windows-1250. The literal is split after it because the following e would be
    // read as another hex digit.
    EXPECT_EQ(ZawartoscPliku(FolderPath(QStringLiteral("plan.csv"))),
              QByteArray("Zlecenie;\"Priorytet;\"\r\nWa\xb3" "ek;\"a b\"\r\n;\r\n"));
}

TEST_F(SiatkaCsvPlik, AFileThatCannotBeWrittenThrowsAndRestoresTheCursor)
{
    TStringGrid sg;
    int klepsydra = 0;
    HakKursoraKlepsydry() = [&klepsydra](bool wlaczona) { klepsydra += wlaczona ? 1 : -1; };
    ScriptedDialogs().Answer(WybranyPlik(FolderPath(QStringLiteral("brak/plan.csv"))));
    // Unlike the model save, which shows a message, this one lets the exception out, with the
    // cursor restored on the way.
    EXPECT_THROW(SaveGridAsCsv(&sg), EInOutError);
    HakKursoraKlepsydry() = nullptr;
    EXPECT_EQ(klepsydra, 0);
}

TEST_F(SiatkaCsvPlik, NothingWithoutAGridOrOnCancel)
{
    SaveGridAsCsv(nullptr);
    EXPECT_TRUE(ScriptedDialogs().Records().isEmpty());
    TStringGrid sg;
    ScriptedDialogs().AnswerCancel();
    SaveGridAsCsv(&sg);
    EXPECT_EQ(ScriptedDialogs().Records().size(), 1);
    EXPECT_TRUE(QDir(FolderPath(QString())).entryList({QStringLiteral("*.csv")}).isEmpty());
}

} // namespace
} // namespace zorv::test
