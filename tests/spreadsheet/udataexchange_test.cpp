// The CSV exchange folder: the pass of the external-data window in a
// program folder of its own, the orders file read and the schedule file
// written, and the fallback to the user's data folder.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>

#include "app/obslugaT.h"
#include "platform/programpaths.h"
#include "platform/scripteddialogs.h"
#include "spreadsheet/uDataExchange.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

// Gives a marker text when the file cannot be opened, so a missing file and an empty one fail a
// comparison differently.
QByteArray TrescPlikuDE(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray("<brak>");
}

// Makes the parent folders first, since QFile does not create them, and replaces whatever the file
// held. The ASSERT leaves this helper alone: a test that calls it carries on after the failure.
void ZapiszPlikDE(const QString& sciezka, const QByteArray& tresc)
{
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(tresc);
}

class DataExchange : public CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        // Points the fallback folder into the test's own folder, so a pass that falls back does
        // not write to the real user's data.
        SetUserDataFolder(FolderPath(QStringLiteral("dane_uzytkownika")));
    }
    void TearDown() override
    {
        SetUserDataFolder(QString());
        CentralObjectTest::TearDown();
    }
    QString Zamowienia() const { return FolderPath(QStringLiteral("input/orders.csv")); }
    QString Harmonogram() const { return FolderPath(QStringLiteral("output/schedule.csv")); }
};

TEST_F(DataExchange, FirstPassCreatesTheOrdersFileAndShowsItsFolder)
{
    ASSERT_TRUE(DataExchangePass());
    EXPECT_EQ(TrescPlikuDE(Zamowienia()), "OrderID;Quantity;DueDate\r\n");
    EXPECT_EQ(TrescPlikuDE(Harmonogram()), "OrderID;StartDate;EndDate\r\n");
    // Exactly one message is expected, and its whole text is the input folder with a closing
    // slash.
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{FolderPath(QStringLiteral("input")) + u'/'});
    // The pass leaves no exchange object behind in the central object.
    EXPECT_EQ(O_S->DataExchange, nullptr);

    // Without this the message of the first pass would still be listed and hide whether the second
    // pass was silent. The orders file now exists, so it is neither rewritten nor announced.
    ScriptedDialogs().Clear();
    ASSERT_TRUE(DataExchangePass());
    EXPECT_EQ(TrescPlikuDE(Zamowienia()), "OrderID;Quantity;DueDate\r\n");
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(DataExchange, PathsIgnoreATrailingDelimiter)
{
    const TDataExchange bez(FolderPath(QStringLiteral("baza")));
    const TDataExchange z(FolderPath(QStringLiteral("baza/")));
    EXPECT_EQ(z.InputPath(QStringLiteral("orders.csv")), bez.InputPath(QStringLiteral("orders.csv")));
    EXPECT_EQ(z.OutputPath(QStringLiteral("schedule.csv")), bez.OutputPath(QStringLiteral("schedule.csv")));
    EXPECT_EQ(bez.InputPath(QStringLiteral("orders.csv")), FolderPath(QStringLiteral("baza/input/orders.csv")));
    EXPECT_EQ(bez.OutputPath(QStringLiteral("schedule.csv")), FolderPath(QStringLiteral("baza/output/schedule.csv")));
}

TEST_F(DataExchange, OrdersReadIntoTheTableAndTheScheduleStaysEmpty)
{
    // The second record has nothing between its separators, which must load as null and not as 0.
    ZapiszPlikDE(Zamowienia(), "OrderID;Quantity;DueDate\r\n7;120;2026-03-31\r\n8;;2026-04-01\r\n");
    // The path part of ".../zorv" is the folder that holds it, so this object works on the same
    // input and output files as Zamowienia() and Harmonogram().
    TDataExchange wymiana(QFileInfo(FolderPath(QStringLiteral("zorv"))).path());
    wymiana.EnsureInputOrdersFile();
    wymiana.LoadInput();
    const TTabelaPamieci& z = wymiana.Orders();
    ASSERT_EQ(z.LiczbaRekordow(), 2);
    EXPECT_EQ(z.Liczba(0, QStringLiteral("Quantity")), 120);
    EXPECT_EQ(z.Data(1, QStringLiteral("DueDate")), QDate(2026, 4, 1));
    EXPECT_TRUE(z.Null(1, QStringLiteral("Quantity")));
    wymiana.SaveOutput();
    EXPECT_EQ(TrescPlikuDE(Harmonogram()), "OrderID;StartDate;EndDate\r\n");
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(DataExchange, TablesRoundTripThroughTheirFiles)
{
    TTabelaPamieci t({PoleCalkowite(QStringLiteral("OrderID")), PoleTekstowe(QStringLiteral("Uwagi"), 50),
                      PoleDaty(QStringLiteral("DueDate"))});
    const int r = t.Dopisz();
    t.UstawLiczbe(r, QStringLiteral("OrderID"), 5);
    // A semicolon, double quotes and a line break in one value: written without quoting, they
    // would split the field or the record on reading.
    t.UstawTekst(r, QStringLiteral("Uwagi"), QStringLiteral("pilne; \"A\"\nzaraz"));
    t.UstawDate(r, QStringLiteral("DueDate"), QDate(2026, 12, 31));
    const QString plik = FolderPath(QStringLiteral("a/b/t.csv"));
    TDataExchange::WriteTableToCsv(plik, t);
    // The reading table brings its own field definitions. They repeat those of the written table
    // so that values can be compared by position.
    TTabelaPamieci wczytana({PoleCalkowite(QStringLiteral("OrderID")), PoleTekstowe(QStringLiteral("Uwagi"), 50),
                             PoleDaty(QStringLiteral("DueDate"))});
    TDataExchange::ReadCsvIntoTable(plik, wczytana);
    ASSERT_EQ(wczytana.LiczbaRekordow(), 1);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(wczytana.TekstWartosci(0, p), t.TekstWartosci(0, p));
}

TEST_F(DataExchange, MissingOrMalformedOrdersStopThePassWithItsMessage)
{
    ASSERT_TRUE(DataExchangePass());
    QFile::remove(Zamowienia());
    // The first pass wrote a schedule too. It has to go, or the check below that the failing pass
    // wrote none would find the old one.
    QFile::remove(Harmonogram());
    // The pass itself would make the file again: the load is what finds it
    // missing.
    TDataExchange wymiana(QFileInfo(FolderPath(QStringLiteral("zorv"))).path());
    EXPECT_THROW(wymiana.LoadInput(), std::runtime_error);
    ZapiszPlikDE(Zamowienia(), "OrderID;Quantity;DueDate\r\n1;x;2026-01-01\r\n");
    ScriptedDialogs().Clear();
    EXPECT_FALSE(DataExchangePass());
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 1);
    EXPECT_TRUE(ScriptedDialogs().Texts().front().contains(QStringLiteral("wiersz 2, kolumna Quantity")));
    EXPECT_FALSE(QFile::exists(Harmonogram())) << "the steps after the failing one do not run";
    // The exchange object is released after a failed pass as well as after a good one.
    EXPECT_EQ(O_S->DataExchange, nullptr);
}

// Takes the orders file away while the user reads where it was made.
class TDialogUsuwajacyDE : public TScriptedDialogs {
public:
    explicit TDialogUsuwajacyDE(QString plik) : plik_(std::move(plik)) {}
    void ShowMessage(const QString& text) override
    {
        // Recorded before the file goes, so the text stays available through Texts().
        TScriptedDialogs::ShowMessage(text);
        QFile::remove(plik_);
    }

private:
    QString plik_;
};

TEST_F(DataExchange, OrdersGoneBeforeTheLoadShowBrakPliku)
{
    auto dialogi = std::make_unique<TDialogUsuwajacyDE>(Zamowienia());
    // Ownership moves to the dialog service on the next line. This reference is how the test still
    // reaches the messages, and it must not be used once the service is replaced at the end.
    TDialogUsuwajacyDE& d = *dialogi;
    SetDialogService(std::move(dialogi));
    EXPECT_FALSE(DataExchangePass());
    // The first message announces the new orders file, and the file is deleted while it is shown.
    // The second comes from the load that then fails.
    ASSERT_EQ(d.Texts().size(), 2);
    EXPECT_EQ(d.Texts()[1], QStringLiteral("Brak pliku: ") + Zamowienia());
    EXPECT_EQ(O_S->DataExchange, nullptr);
    EXPECT_FALSE(QFile::exists(Harmonogram()));
    SetDialogService(std::make_unique<TScriptedDialogs>());
}

TEST_F(DataExchange, LoadOfAMissingFileSaysBrakPliku)
{
    // EnsureInputOrdersFile is not called here, so the load meets the missing file itself, and the
    // exception must carry its full path.
    TDataExchange wymiana(FolderPath(QStringLiteral("pusta")));
    try {
        wymiana.LoadInput();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Brak pliku: ") + FolderPath(QStringLiteral("pusta/input/orders.csv")));
    }
}

TEST_F(DataExchange, ReadOnlyProgramFolderFallsBackToTheUserDataFolder)
{
    // A program "folder" that is a file cannot be written to, even by root.
    ZapiszPlikDE(FolderPath(QStringLiteral("plik")), "x");
    // The program's folder is now the plain file "plik", under which no input or output folder can
    // be made.
    SetProgramFilePath(FolderPath(QStringLiteral("plik/zorv")));
    bool zastepczy = false;
    EXPECT_EQ(BazaWymianyDanych(&zastepczy), FolderPath(QStringLiteral("dane_uzytkownika")));
    EXPECT_TRUE(zastepczy);
    ASSERT_TRUE(DataExchangePass());
    EXPECT_EQ(TrescPlikuDE(FolderPath(QStringLiteral("dane_uzytkownika/input/orders.csv"))),
              "OrderID;Quantity;DueDate\r\n");
    EXPECT_TRUE(QFile::exists(FolderPath(QStringLiteral("dane_uzytkownika/output/schedule.csv"))));
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 1);
    const QString tekst = ScriptedDialogs().Texts().front();
    // The message still begins with the folder, now the one in the user's data, and adds the
    // read-only notice.
    EXPECT_TRUE(tekst.startsWith(FolderPath(QStringLiteral("dane_uzytkownika/input/")))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("tylko do odczytu"))) << tekst.toStdString();
    // With a writable program folder again, the flag still holds true from the earlier call, so
    // the check below proves that it is written in both cases.
    SetProgramFilePath(FolderPath(QStringLiteral("zorv")));
    EXPECT_EQ(BazaWymianyDanych(&zastepczy), folder_.path());
    EXPECT_FALSE(zastepczy);
}

} // namespace
