// The client sheet readers over workbooks made by another spreadsheet
// program (tests/data/xlsx/klient, each from its flat ODS source).
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <vector>

#include "exchange/postepimportu.h"
#include "platform/pump.h"
#include "platform/regionalsettings.h"
#include "spreadsheet/arkuszeklienta.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

namespace {

// The path is joined from string literals, so ZORV_TEST_DATA must be a literal macro. The name is
// appended as it stands: "dwa_arkusze.xlsx" gives a path ending in /xlsx/klient_dwa_arkusze.xlsx.
QString KlientAK(const char* nazwa)
{
    return QStringLiteral(ZORV_TEST_DATA "/xlsx/klient_") + QString::fromLatin1(nazwa);
}

// A test queues a file or a cancel in the scripted dialogs, calls a reader with the state and one
// of its grids, then looks at the grid, the label, the gauge and the recorded messages. GoogleTest
// makes a new fixture for every test, so the state starts afresh, while the pump hook and the
// progress sink lie outside it and have to be reset.
class ArkuszeKlienta : public zorv::test::ProgramFolderTest {
protected:
    void TearDown() override
    {
        // The hooks capture locals of the test body by reference, and those are gone by now.
        // Clearing the hook first keeps the base class's teardown from calling it.
        SetPumpHook(nullptr);
        ProgramFolderTest::TearDown();
    }
    // The dialog answers with the file.
    void Wybierz(const QString& plik)
    {
        TDialogAnswer odpowiedz;
        odpowiedz.Files = {plik};
        zorv::test::ScriptedDialogs().Answer(odpowiedz);
    }
    QStringList Wiersz(const TStringGrid& sg, int r) const { return sg.Rows(r); }
    // The messages shown, the file dialogs left out.
    static QStringList Komunikaty()
    {
        QStringList t;
        for (const TDialogRecord& r : zorv::test::ScriptedDialogs().Records())
            if (r.Kind == TDialogKind::Message)
                t << r.Text;
        return t;
    }

    TStanArkuszyKlienta stan;
    TFileDialogRequest dialog;
};

TEST_F(ArkuszeKlienta, SheetTwoFillsAGridOneRowAndColumnLargerWithRowNumbersAndAnEmptyLastRow)
{
    int dopasowane = 0;
    // Counting the calls shows that the columns are fitted once for a whole load, not once for a
    // row.
    stan.DopasujKolumny = [&](TStringGrid&) { ++dopasowane; };
    Wybierz(KlientAK("dwa_arkusze.xlsx"));
    // The result is false although the load succeeds, so it can't serve as a sign of success; the
    // grid and the closing message show that.
    EXPECT_FALSE(PobierzDaneDoExcela_OpenDialog(stan, stan.StringGrid_XLS_Maszyny, dialog));

    const TStringGrid& sg = stan.StringGrid_XLS_Maszyny;
    // Three sheet rows and four sheet columns give 4 by 5: one more row at the bottom, empty but
    // numbered, and column 0 for the row numbers.
    ASSERT_EQ(sg.RowCount(), 4);
    ASSERT_EQ(sg.ColCount(), 5);
    EXPECT_EQ(Wiersz(sg, 0), (QStringList{"0", "Id", "Nazwa", "Czas", "Uwagi"}));
    EXPECT_EQ(Wiersz(sg, 1), (QStringList{"1", "W1", "Tokarka", "480", "zmiana"}));
    EXPECT_EQ(Wiersz(sg, 2), (QStringList{"2", "W2", "Frezarka", "2,5", "koniec"}));
    EXPECT_EQ(Wiersz(sg, 3), (QStringList{"3", "", "", "", ""}));
    EXPECT_EQ(dopasowane, 1);
    EXPECT_EQ(Komunikaty(),
              QStringList{QStringLiteral("koniec wczytywania ") + KlientAK("dwa_arkusze.xlsx")});
}

TEST_F(ArkuszeKlienta, TheLabelAndTheGaugeStepWithEveryRow)
{
    std::vector<std::pair<QString, int>> kroki;
    std::vector<int> wskaznik;
    // The hook copies the label and the gauge at the moment of the pump, so the reader has to set
    // both before it pumps.
    SetPumpHook([&] { kroki.emplace_back(stan.Label10, stan.Gauge1); });
    PostepImportu().Procent = [&](int p) { wskaznik.push_back(p); };
    Wybierz(KlientAK("dwa_arkusze.xlsx"));
    PobierzDaneDoExcela_OpenDialog(stan, stan.StringGrid_ImportXls, dialog);
    // TearDown resets the pump hook but not this sink, which would go on pointing at the local
    // vector after the test.
    PostepImportu() = {};
    // Step k of the 4 grid rows shows k - 1 in the label and k * 100 / 4 in the gauge, so the
    // heading row counts as -1 and the last step stops at 75.
    const std::vector<std::pair<QString, int>> oczekiwane = {{"wczytano wiersz danych nr -1 / 3", 0},
                                                              {"wczytano wiersz danych nr 0 / 3", 25},
                                                              {"wczytano wiersz danych nr 1 / 3", 50},
                                                              {"wczytano wiersz danych nr 2 / 3", 75}};
    EXPECT_EQ(kroki, oczekiwane);
    EXPECT_EQ(wskaznik, (std::vector<int>{0, 25, 50, 75}));
}

// A failed read must not look like a good one, nor leave rows a build
// would take for data.
TEST_F(ArkuszeKlienta, AFileThatCannotBeReadEmptiesTheGridAndSaysWhyACancelSaysNothing)
{
    QFile zepsuty(FolderPath(QStringLiteral("zepsuty.xlsx")));
    ASSERT_TRUE(zepsuty.open(QIODevice::WriteOnly));
    // The content begins like a ZIP archive, which an .xlsx file is, but no archive follows. The
    // space after \x04 also ends the hex escape.
    zepsuty.write("PK\x03\x04 to nie jest skoroszyt");
    zepsuty.close();
    QFile stary(FolderPath(QStringLiteral("stary.xls")));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    // The 8 leading bytes and 504 zeros make a file of 512 bytes. Its name has no ".xlsx" in it,
    // so the text looked for below must come from the reason given, not from the path.
    stary.write(QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(504, '\0'));
    stary.close();
    const struct {
        QString plik;
        const char* powod;
    } przypadki[] = {{KlientAK("jeden_arkusz.xlsx"), "arkusza nr 2"},
                     {zepsuty.fileName(), "zepsuty.xlsx"},
                     {stary.fileName(), ".xlsx"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik.toStdString());
        zorv::test::ScriptedDialogs().Clear();
        // A good load comes first, so that rows found empty later were emptied by the failed read.
        // Its closing message is then cleared, or the count of one message below would not hold.
        Wybierz(KlientAK("dwa_arkusze.xlsx"));
        PobierzDaneDoExcela_OpenDialog(stan, stan.StringGrid_XLS_Procesy, dialog);
        zorv::test::ScriptedDialogs().Clear();
        Wybierz(p.plik);
        PobierzDaneDoExcela_OpenDialog(stan, stan.StringGrid_XLS_Procesy, dialog);
        const QStringList teksty = Komunikaty();
        ASSERT_EQ(teksty.size(), 1) << teksty.join(u'|').toStdString();
        EXPECT_TRUE(teksty[0].startsWith(QStringLiteral("Nie wczytano pliku ") + p.plik)) << teksty[0].toStdString();
        EXPECT_TRUE(teksty[0].contains(QString::fromLatin1(p.powod))) << teksty[0].toStdString();
        const TStringGrid& sg = stan.StringGrid_XLS_Procesy;
        // The joined row takes in column 0, so the row numbers have to go as well.
        for (int r = 0; r < sg.RowCount(); ++r)
            EXPECT_EQ(sg.Rows(r).join(QString()), QString());
    }

    zorv::test::ScriptedDialogs().Clear();
    Wybierz(KlientAK("dwa_arkusze.xlsx"));
    PobierzDaneDoExcela_OpenDialog(stan, stan.StringGrid_ImportXls, dialog);
    zorv::test::ScriptedDialogs().Clear();
    // A cancel, unlike a failed read, leaves the rows of the load before it: W1 still stands in
    // column 1, row 1.
    zorv::test::ScriptedDialogs().AnswerCancel();
    PobierzDaneDoExcela_OpenDialog(stan, stan.StringGrid_ImportXls, dialog);
    EXPECT_TRUE(Komunikaty().isEmpty());
    EXPECT_EQ(stan.StringGrid_ImportXls.Cells(1, 1), QStringLiteral("W1"));
}

TEST_F(ArkuszeKlienta, TimeColumnsOfTheProcessesSheetShowTheRegionalTimeBelowTheFirstRow)
{
    // The time pattern and both markers are set here, so the expected texts don't hang on the
    // English defaults for them.
    TFormatSettings dwunasto = EnglishFormatSettings();
    dwunasto.LongTimeFormat = QStringLiteral("h:nn:ss ampm");
    dwunasto.TimeAMString = QStringLiteral("AM");
    dwunasto.TimePMString = QStringLiteral("PM");
    // The fields are named after sheet cells. Column 0 of the grid holds row numbers and grid rows
    // count from 0, so E2 is Cells(5, 1), F2 is Cells(6, 1) and G2 is Cells(7, 1).
    const struct {
        TFormatSettings ustawienia;
        const char* f2;
        const char* g2;
        const char* e2;
    } przypadki[] = {{PolishFormatSettings(), "07:30:00", "00:05:00", "12:00:00"},
                     {dwunasto, "7:30:00 AM", "12:05:00 AM", "12:00:00 PM"}};
    for (const auto& p : przypadki) {
        // The settings stay in force to the end of this pass, so the read below has to happen
        // within it.
        const TScopedFormatSettings regionalne(p.ustawienia);
        std::vector<int> wskaznik;
        SetPumpHook([&] { wskaznik.push_back(stan.Gauge1); });
        // This reader takes a path, not a dialog answer, and moves the gauge without touching the
        // label; the marker text shows that.
        stan.Label10 = QStringLiteral("bez zmian");
        PobierzDane_zPliku_xls_Kelu_StanowiskaProcesy(stan, stan.StringGrid_Kelu, KlientAK("procesy_kelu.xlsx"));
        const TStringGrid& sg = stan.StringGrid_Kelu;
        ASSERT_EQ(sg.RowCount(), 4) << Komunikaty().join(u'|').toStdString();
        ASSERT_EQ(sg.ColCount(), 9);
        // The first row keeps its text as it is: 07:30 under both settings, with no seconds or
        // marker added.
        EXPECT_EQ(sg.Cells(6, 0), QStringLiteral("07:30"));
        EXPECT_EQ(sg.Cells(6, 1), QString::fromLatin1(p.f2));
        EXPECT_EQ(sg.Cells(7, 1), QString::fromLatin1(p.g2));
        // A text that reads as a time is one.
        EXPECT_EQ(sg.Cells(5, 1), QString::fromLatin1(p.e2));
        EXPECT_EQ(sg.Cells(2, 1), QString::fromUtf8("Wał"));
        EXPECT_EQ(sg.Cells(3, 1), QStringLiteral("10"));
        // An empty cell of a time column stays empty and does not turn into midnight.
        EXPECT_EQ(sg.Cells(7, 2), QString());
        EXPECT_EQ(stan.Label10, QStringLiteral("bez zmian"));
        EXPECT_EQ(wskaznik, (std::vector<int>{0, 25, 50, 75}));
        EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join(u'|').toStdString();
    }
}

} // namespace
