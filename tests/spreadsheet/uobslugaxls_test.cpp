/*
 * Reads workbooks written on the spot into the in-memory tables of a data module and checks what
 * arrives there. A test builds a sheet model, saves it as a file, queues that file as the dialog's
 * answer and calls WczytajXLS, which fills the tables in dm and leaves its log, labels and gauge
 * in stan. The success flag sits in the global O_S rather than in the fixture, so a test that
 * reads twice sees the state of the latest read. The answer must be queued before the call,
 * because the file name reaches the reader only through the dialog.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "app/obslugaT.h"
#include "platform/pump.h"
#include "platform/skoroszyt.h"
#include "platform/zapisxlsx.h"
#include "spreadsheet/UGeneratorWzorca.h"
#include "spreadsheet/UObslugaXLS.h"
#include "spreadsheet/stanodczytuxls.h"
#include "spreadsheet/unit2DM.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

// Decodes the literal as UTF-8, so expected texts with Polish letters compare equal to the
// program's own strings.
QString U(const char* t)
{
    return QString::fromUtf8(t);
}

// A sheet from rows of texts; an empty text leaves the cell empty.
void Wiersze(TArkuszPamieci& a, const std::vector<QStringList>& wiersze)
{
    // Vector indexes start at 0 and sheet positions at 1, so wiersze[1][2] lands in row 2, column
    // 3. A row may be shorter than the others, as its own size bounds the inner loop.
    for (size_t w = 0; w < wiersze.size(); ++w)
        for (int k = 0; k < wiersze[w].size(); ++k)
            if (!wiersze[w][k].isEmpty())
                a.UstawKomorke(static_cast<int>(w) + 1, k + 1, wiersze[w][k]);
}

// Holds one data module and one reading state per test. Both outlive a single read, which lets a
// test read twice and check what the second read did to the results of the first.
class OdczytXLS : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        // The hook samples the progress label during a read, when no test code is running. It
        // stores a text only if it differs from the last one stored, so repeated calls at the same
        // percentage add one entry; the isEmpty test comes first because last() needs a non-empty
        // list.
        poprzedniaPompa = SetPumpHook([this] {
            if (etykiety.isEmpty() || etykiety.last() != stan.Label_StanPostepu)
                etykiety << stan.Label_StanPostepu;
        });
    }
    void TearDown() override
    {
        // The installed hook captures this fixture, so the earlier hook has to be back before the
        // fixture goes away.
        SetPumpHook(poprzedniaPompa);
        CentralObjectTest::TearDown();
    }
    QString Zapisz(const QString& nazwa, const TSkoroszyt& s)
    {
        const QString plik = FolderPath(nazwa);
        // A non-fatal check is needed here: the fatal ASSERT macros return without a value and so
        // don't compile in a function that returns a QString.
        EXPECT_TRUE(ZapiszXlsx(s, plik));
        return plik;
    }
    // Lets a test describe the workbook in a lambda that fills an empty TSkoroszyt, then saves it
    // through the other overload.
    QString Zapisz(const QString& nazwa, const std::function<void(TSkoroszyt&)>& buduj)
    {
        TSkoroszyt s;
        buduj(s);
        return Zapisz(nazwa, s);
    }
    // The road with the file chosen in the dialog.
    void Wczytaj(const QString& plik)
    {
        TDialogAnswer odpowiedz;
        odpowiedz.Files = {plik};
        ScriptedDialogs().Answer(odpowiedz);
        WczytajXLS(stan, dm);
    }
    // The order is resources, groups, workers, operations, relations, orders. Expected vectors
    // throughout the tests depend on it: {0, 1, 0, 0, 0, 0} means one record in GrupyP and none
    // elsewhere.
    std::vector<int> Liczby() const
    {
        return {dm.FDMemTable_Zasoby.LiczbaRekordow(),     dm.FDMemTable_GrupyP.LiczbaRekordow(),
                dm.FDMemTable_Pracownicy.LiczbaRekordow(), dm.FDMemTable_Operacje.LiczbaRekordow(),
                dm.FDMemTable_Relacje.LiczbaRekordow(),    dm.FDMemTable_Zlecenia.LiczbaRekordow()};
    }
    QString Wzorzec() { return Zapisz(QStringLiteral("wzorzec.xlsx"), *BudujWzorzec()); }

    TDataModule1 dm;
    TStanOdczytuXLS stan;
    // Progress labels in the order they appeared, without adjacent repeats.
    QStringList etykiety;
    TPumpHook poprzedniaPompa;
};

// The counts, in the order of Liczby(), of a read that leaves the six tables empty.
const std::vector<int> kPuste = {0, 0, 0, 0, 0, 0};

} // namespace

TEST_F(OdczytXLS, AFreshTemplateFillsTheTablesAndReportsItsMissingRelationEnds)
{
    const QString plik = Wzorzec();
    Wczytaj(plik);
    // Three relations but only two operations arrive, which sets up the missing ends reported in
    // the log below.
    EXPECT_EQ(Liczby(), (std::vector<int>{3, 3, 2, 2, 3, 1}));
    const TTabelaPamieci& op = dm.FDMemTable_Operacje;
    EXPECT_EQ(op.Tekst(0, QStringLiteral("Id")), QStringLiteral("1"));
    // Record 1 is an operation row with no Id. It is still taken, since the mark in the row
    // decides and not the key, and its empty Tj becomes -1. Wiersz_Excel keeps the sheet row, 8,
    // although the record index is 1.
    EXPECT_EQ(op.Tekst(1, QStringLiteral("Id")), QString());
    EXPECT_EQ(op.Tekst(1, QStringLiteral("Kod_Operacji")), QString());
    EXPECT_EQ(op.Tekst(1, QStringLiteral("Zasob_Id")), QStringLiteral("GrPA"));
    EXPECT_EQ(op.Liczba(1, QStringLiteral("LPrac")), 3);
    EXPECT_EQ(op.Liczba(1, QStringLiteral("Tj")), -1);
    EXPECT_EQ(op.Liczba(1, QStringLiteral("Wiersz_Excel")), 8);
    EXPECT_TRUE(op.Null(1, QStringLiteral("Nazwa_Operacji")) == false);
    EXPECT_EQ(dm.FDMemTable_Zlecenia.Tekst(0, QStringLiteral("Id")), QStringLiteral("Z1"));
    EXPECT_EQ(dm.FDMemTable_Zlecenia.Tekst(0, QStringLiteral("Last_Oper")), QStringLiteral("17"));
    EXPECT_EQ(dm.FDMemTable_Zlecenia.Liczba(0, QStringLiteral("Liczba_Zlecen")), 5);
    EXPECT_EQ(dm.FDMemTable_Zlecenia.Liczba(0, QStringLiteral("Termin_int")), 100);
    EXPECT_EQ(dm.FDMemTable_Zasoby.Liczba(0, QStringLiteral("Pojemnosc")), 5);
    EXPECT_EQ(dm.FDMemTable_Pracownicy.Tekst(0, QStringLiteral("Id")), QStringLiteral("PrA1"));

    // The log is compared whole, so the order of its lines counts too. The three relations have
    // six ends, and five of them are logged as missing; operation 2 appears twice, so repeated ids
    // are not merged. The check for loops has its heading but no finding.
    EXPECT_EQ(stan.Memo_OdczytXLS,
              QStringList({U("Wczytywanie pliku: ") + plik, U("Nawiązywanie sesji komunikacyjnej"), U("Otwieranie pliku"),
                           U("Liczba arkuszy w pliku: 7"),
                           U("Import Zasobów, liczba wierszy: 8, odczytanych rekordów: 3"),
                           U("Import Grup Kompetencji, liczba wierszy: 7, odczytanych rekordów: 3"),
                           U("Import Pracowników, liczba wierszy: 7, odczytanych rekordów: 2"),
                           U("Import Operacji, liczba wierszy: 8, odczytanych rekordów: 2"),
                           U("Import Relacji, liczba wierszy: 11, odczytanych rekordów: 3"),
                           U("Import Zleceń, liczba wierszy: 9, odczytanych rekordów: 1"),
                           U("Sprawdzanie integralności danych: operacje-relacje "), U("Sprawdzanie pętli"),
                           U("- Brak operacji: 2"), U("- Brak operacji: 2"), U("- Brak operacji: 3"),
                           U("- Brak operacji: 3"), U("- Brak operacji: 4"), U("Pomyślnie wczytano plik: ") + plik,
                           QString(74, u'_')}));
    // The steps are uneven: after 70% the label goes to 99% and then 100%. Equal labels in a row
    // were already folded by the pump hook.
    EXPECT_EQ(etykiety, QStringList({U("Wczytywanie: 0%"), U("Wczytywanie: 1%"), U("Wczytywanie: 10%"),
                                     U("Wczytywanie: 20%"), U("Wczytywanie: 30%"), U("Wczytywanie: 40%"),
                                     U("Wczytywanie: 50%"), U("Wczytywanie: 60%"), U("Wczytywanie: 70%"),
                                     U("Wczytywanie: 99%"), U("Wczytywanie: 100%")}));
    // The tags stand in a different order from the imports in the log, where groups come second.
    // There are six tags although the file has seven sheets.
    EXPECT_EQ(stan.ComboBox_Arkusze, QStringList({U("#ZASOBY#"), U("#PRACOWNICY#"), U("#OPERACJE#"), U("#RELACJE#"),
                                                  U("#GRUPY_P#"), U("#ZLECENIA#")}));
    EXPECT_EQ(stan.LabelXLS_1, plik);
    EXPECT_EQ(stan.Gauge1.Progress, stan.Gauge1.MaxValue);
    // Missing relation ends are only logged; the read still counts as successful and the closing
    // message says so.
    EXPECT_TRUE(O_S->bXLSWczytanyOK);
    EXPECT_EQ(ScriptedDialogs().Texts().last(), U("Wszystkie dane załadowane pomyślnie!"));
    EXPECT_EQ(stan.OpenDialog1.Filter, U("Pliki Excela (*.xlsx;*.xls)|*.xlsx;*.xls|Wszystkie pliki (*.*)|*.*"));
    EXPECT_EQ(stan.OpenDialog1.DefaultExt, U("xlsx"));
    EXPECT_EQ(stan.OpenDialog1.FileName, plik);
}

// The mark must be exactly "tak" apart from letter case. A leading space, a shortened "t", an
// empty cell and "nie" all leave the row out. The ids r2 to r8 repeat the sheet row numbers, so a
// wrongly taken row shows by its name.
TEST_F(OdczytXLS, RowsAreTakenOnlyWhenMarkedTakInAnyLetterCase)
{
    const QString plik = Zapisz(QStringLiteral("tak.xlsx"), [](TSkoroszyt& s) {
        Wiersze(s.DodajArkusz(QStringLiteral("S")),
                {{U("#ZASOBY#"), U("Wczytywana"), U("Id")},
                 {QString(), U("Tak"), U("r2")},
                 {QString(), U("TAK"), U("r3")},
                 {QString(), U("tak"), U("r4")},
                 {QString(), U(" tak"), U("r5")},
                 {QString(), U("t"), U("r6")},
                 {QString(), QString(), U("r7")},
                 {QString(), U("nie"), U("r8")}});
        // The sheet tag, unlike the mark, is case-sensitive: with "#grupy_p#" the sheet is passed
        // over, so its table stays empty and the log has no import line for it.
        Wiersze(s.DodajArkusz(QStringLiteral("G")), {{U("#grupy_p#"), U("Wczytywana"), U("Id")}, {QString(), U("tak"), U("g")}});
        // This tag is recognised, but the sheet has no Wczytywana column. The "tak" under Id
        // doesn't count as a mark, so the log gives 2 rows and 0 records.
        Wiersze(s.DodajArkusz(QStringLiteral("P")), {{U("#PRACOWNICY#"), U("Id")}, {QString(), U("tak")}});
    });
    Wczytaj(plik);
    ASSERT_EQ(dm.FDMemTable_Zasoby.LiczbaRekordow(), 3);
    for (int r = 0; r < 3; ++r) {
        // Record r comes from sheet row r + 2: the header takes row 1 and records count from 0.
        // Record 0 is therefore "r2" from row 2.
        EXPECT_EQ(dm.FDMemTable_Zasoby.Tekst(r, QStringLiteral("Id")), QStringLiteral("r%1").arg(r + 2));
        EXPECT_EQ(dm.FDMemTable_Zasoby.Liczba(r, QStringLiteral("Wiersz_Excel")), r + 2);
        // A field whose column is absent from the sheet stays null, the integer Pojemnosc
        // included.
        EXPECT_TRUE(dm.FDMemTable_Zasoby.Null(r, QStringLiteral("Nazwa")));
        EXPECT_TRUE(dm.FDMemTable_Zasoby.Null(r, QStringLiteral("Pojemnosc")));
    }
    EXPECT_EQ(dm.FDMemTable_Zasoby.Tekst(0, QStringLiteral("Wczytywana")), QStringLiteral("Tak"));
    EXPECT_EQ(dm.FDMemTable_GrupyP.LiczbaRekordow(), 0);
    EXPECT_FALSE(stan.Memo_OdczytXLS.join(u'\n').contains(U("Import Grup")));
    EXPECT_EQ(dm.FDMemTable_Pracownicy.LiczbaRekordow(), 0);
    EXPECT_TRUE(stan.Memo_OdczytXLS.contains(U("Import Pracowników, liczba wierszy: 2, odczytanych rekordów: 0")));
    EXPECT_TRUE(O_S->bXLSWczytanyOK);
}

TEST_F(OdczytXLS, ColumnsAreFoundByHeaderAndIntegersTakeTheirDefaults)
{
    const QString plik = Zapisz(QStringLiteral("kolumny.xlsx"), [](TSkoroszyt& s) {
        TArkuszPamieci& op = s.DodajArkusz(QStringLiteral("Op"));
        // Headers match in any letter case, so both "id" in column 3 and "Id" in column 6 fit the
        // field Id. The first one wins: the record gets "A" and not "drugi".
        Wiersze(op, {{U("#OPERACJE#"), U("WCZYTYWANA"), U("id"), U("Lprac"), U("Tj"), U("Id")},
                     {QString(), U("tak"), U("A"), U("12"), QString(), U("drugi")}});
        // Cells from here on cover the ways an integer can be stored. The text "12" and the number
        // 12 both give 12, while 2.5, a date, the text "x" and an empty cell fall back to the
        // field's default, 1 for LPrac and -1 for Tj.
        op.UstawLiczbe(2, 5, 12);
        op.UstawKomorke(3, 2, U("tak"));
        op.UstawLiczbe(3, 4, 2.5);
        op.UstawDateCzas(3, 5, EncodeDate(2024, 1, 15));
        op.UstawKomorke(4, 2, U("tak"));
        op.UstawKomorke(4, 4, U("x"));
        TArkuszPamieci& z = s.DodajArkusz(QStringLiteral("Z"));
        Wiersze(z, {{U("#ZLECENIA#"), U("Wczytywana"), U("Termin_int"), U("Kara")}, {QString(), U("tak")}});
        // A negative number stored as text is accepted and gives -7; the empty Termin_int beside
        // it gives its default of 100.
        z.UstawKomorke(2, 4, U("-7"));
    });
    Wczytaj(plik);
    const TTabelaPamieci& op = dm.FDMemTable_Operacje;
    ASSERT_EQ(op.LiczbaRekordow(), 3);
    EXPECT_EQ(op.Tekst(0, QStringLiteral("Id")), QStringLiteral("A"));
    EXPECT_EQ(op.Liczba(0, QStringLiteral("LPrac")), 12);
    EXPECT_EQ(op.Liczba(0, QStringLiteral("Tj")), 12);
    EXPECT_EQ(op.Liczba(1, QStringLiteral("LPrac")), 1);
    EXPECT_EQ(op.Liczba(1, QStringLiteral("Tj")), -1);
    EXPECT_EQ(op.Liczba(2, QStringLiteral("LPrac")), 1);
    EXPECT_EQ(op.Liczba(2, QStringLiteral("Tj")), -1);
    EXPECT_TRUE(op.Null(0, QStringLiteral("Zasob_Id")));
    const TTabelaPamieci& z = dm.FDMemTable_Zlecenia;
    ASSERT_EQ(z.LiczbaRekordow(), 1);
    EXPECT_EQ(z.Liczba(0, QStringLiteral("Termin_int")), 100);
    EXPECT_EQ(z.Liczba(0, QStringLiteral("Kara")), -7);
    // The default belongs to a column that exists but holds no usable integer. Liczba_Zlecen has
    // no column here, so it is null.
    EXPECT_TRUE(z.Null(0, QStringLiteral("Liczba_Zlecen")));
}

// Sheets with the same tag are not joined: X from the first is dropped and only Y and Z remain,
// giving 2 records instead of 3. The other five tables, filled from the first file, must be empty
// after the second.
TEST_F(OdczytXLS, ATagOnTwoSheetsKeepsTheLaterAndANewReadForgetsTheOldTables)
{
    const QString a = Zapisz(QStringLiteral("a.xlsx"), *BudujWzorzec());
    const QString b = Zapisz(QStringLiteral("b.xlsx"), [](TSkoroszyt& s) {
        Wiersze(s.DodajArkusz(QStringLiteral("1")), {{U("#ZASOBY#"), U("Wczytywana"), U("Id")}, {QString(), U("tak"), U("X")}});
        Wiersze(s.DodajArkusz(QStringLiteral("2")),
                {{U("#ZASOBY#"), U("Wczytywana"), U("Id")}, {QString(), U("tak"), U("Y")}, {QString(), U("tak"), U("Z")}});
    });
    Wczytaj(a);
    ASSERT_EQ(dm.FDMemTable_Relacje.LiczbaRekordow(), 3);
    Wczytaj(b);
    EXPECT_EQ(Liczby(), (std::vector<int>{2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(dm.FDMemTable_Zasoby.Tekst(0, QStringLiteral("Id")), QStringLiteral("Y"));
    EXPECT_TRUE(O_S->bXLSWczytanyOK);
}

TEST_F(OdczytXLS, UnreadableFilesGiveTheirMessageAndLeaveNothingBehind)
{
    const QString dobry = Wzorzec();
    const QString zepsuty = FolderPath(QStringLiteral("zepsuty.xlsx"));
    {
        // The inner block ends the life of the file object, which flushes and closes it before the
        // reader opens the same path.
        QFile f(zepsuty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("504B0304") + QByteArray(" to nie jest skoroszyt"));
    }
    const QString xls = FolderPath(QStringLiteral("stary.xls"));
    {
        QFile f(xls);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(504, '\0'));
    }
    struct TPrzypadek {
        QString Plik;
        QString Komunikat;
    };
    const std::vector<TPrzypadek> przypadki = {
        {zepsuty, U("Nie można odczytać skoroszytu zepsuty.xlsx")},
        {xls, U("stary.xls: to skoroszyt w starym formacie .xls")},
        {FolderPath(QStringLiteral("brak.xlsx")), U("Błąd odczytu pliku.")},
    };
    for (const TPrzypadek& p : przypadki) {
        // A good read comes before each bad one, so the tables are full and the flag is true.
        // Empty tables and a false flag afterwards can then only come from the failed read.
        Wczytaj(dobry);
        ASSERT_TRUE(O_S->bXLSWczytanyOK);
        Wczytaj(p.Plik);
        EXPECT_FALSE(O_S->bXLSWczytanyOK) << p.Plik.toStdString();
        EXPECT_EQ(Liczby(), kPuste) << p.Plik.toStdString();
        EXPECT_TRUE(ScriptedDialogs().Texts().last().contains(p.Komunikat))
            << ScriptedDialogs().Texts().last().toStdString();
    }
    // These two checks concern the missing file and rely on it being the last entry in the list of
    // cases.
    EXPECT_EQ(stan.LabelXLS_1, U("Błąd: Nie znaleziono pliku."));
    EXPECT_TRUE(stan.Memo_OdczytXLS.contains(U("Błąd: Nie znaleziono pliku. ") + przypadki.back().Plik));
}

TEST_F(OdczytXLS, ACancelledDialogChangesNoTable)
{
    Wczytaj(Wzorzec());
    // Cancelling leaves the previous read standing: its counts and its success flag are unchanged.
    ScriptedDialogs().AnswerCancel();
    WczytajXLS(stan, dm);
    EXPECT_TRUE(O_S->bXLSWczytanyOK);
    EXPECT_EQ(Liczby(), (std::vector<int>{3, 3, 2, 2, 3, 1}));
}

TEST_F(OdczytXLS, MalformedTemplatesGiveTheirCountsOrAClearMessage)
{
    struct TPrzypadek {
        const char* Nazwa;
        std::function<void(TSkoroszyt&)> Buduj;
        // Expected record counts, in the order of the fixture's Liczby().
        std::vector<int> Liczby;
        const char* WPamietniku; // a line the log must hold
    };
    const std::vector<TPrzypadek> przypadki = {
        {"jedna_komorka", [](TSkoroszyt& s) { Wiersze(s.DodajArkusz(U("S")), {{U("#ZASOBY#")}}); }, kPuste,
         "Liczba arkuszy w pliku: 1"},
        {"same_naglowki",
         [](TSkoroszyt& s) { Wiersze(s.DodajArkusz(U("S")), {{U("#ZASOBY#"), U("Wczytywana"), U("Id")}}); }, kPuste,
         "Import Zasobów, liczba wierszy: 1, odczytanych rekordów: 0"},
        {"dwie_wczytywane",
         [](TSkoroszyt& s) {
             // Each data row has "tak" under just one of the two equal headers. A single record
             // shows that one column decides: accepting a mark in either would give 2, and
             // demanding both would give 0.
             Wiersze(s.DodajArkusz(U("S")), {{U("#GRUPY_P#"), U("Wczytywana"), U("Wczytywana"), U("Id")},
                                            {QString(), U("nie"), U("tak"), U("a")},
                                            {QString(), U("tak"), U("nie"), U("b")}});
         },
         {0, 1, 0, 0, 0, 0}, "Import Grup Kompetencji, liczba wierszy: 3, odczytanych rekordów: 1"},
        {"piecdziesiat_tysiecy_nie",
         [](TSkoroszyt& s) {
             TArkuszPamieci& a = s.DodajArkusz(U("S"));
             Wiersze(a, {{U("#ZASOBY#"), U("Wczytywana"), U("Id")}});
             // Rows 2 to 50001 are 50000 unmarked rows. With the header the log counts 50001, and
             // no record is made.
             for (int w = 2; w <= 50001; ++w)
                 a.UstawKomorke(w, 2, U("nie"));
         },
         kPuste, "Import Zasobów, liczba wierszy: 50001, odczytanych rekordów: 0"},
        {"dlugi_tekst",
         [](TSkoroszyt& s) {
             Wiersze(s.DodajArkusz(U("S")), {{U("#ZASOBY#"), U("Wczytywana"), U("Id")}, {QString(), U("tak"), QString(300, u'x')}});
         },
         {1, 0, 0, 0, 0, 0}, "Import Zasobów, liczba wierszy: 2, odczytanych rekordów: 1"},
        {"relacja_do_siebie",
         [](TSkoroszyt& s) {
             // One operation followed by itself is the smallest possible loop. Both records are
             // kept, and the loop is only reported in the log.
             Wiersze(s.DodajArkusz(U("O")), {{U("#OPERACJE#"), U("Wczytywana"), U("Id")}, {QString(), U("tak"), U("A")}});
             Wiersze(s.DodajArkusz(U("R")), {{U("#RELACJE#"), U("Wczytywana"), U("ID_Poprzednia"), U("ID_Nastepna")},
                                            {QString(), U("tak"), U("A"), U("A")}});
         },
         {0, 0, 0, 1, 1, 0}, "- Wykryto zapętlenie logiczne dla operacji: A"},
        {"komorka_daleko",
         [](TSkoroszyt& s) {
             TArkuszPamieci& a = s.DodajArkusz(U("S"));
             Wiersze(a, {{U("#ZASOBY#"), U("Wczytywana")}});
             // Three cells are filled, but the last one stretches the sheet to 1048576 rows by
             // 16384 columns, about 17 billion cells from A1. The limit of 5000000 applies to that
             // extent and not to the number of filled cells.
             a.UstawKomorke(1048576, 16384, U("x"));
         },
         kPuste, "Nie można odczytać skoroszytu komorka_daleko.xlsx: arkusz S sięga poza 5000000 komórek od A1."},
    };
    for (const TPrzypadek& p : przypadki) {
        const QString plik = Zapisz(U(p.Nazwa) + U(".xlsx"), p.Buduj);
        Wczytaj(plik);
        EXPECT_EQ(Liczby(), p.Liczby) << p.Nazwa;
        EXPECT_TRUE(stan.Memo_OdczytXLS.contains(U(p.WPamietniku))) << p.Nazwa << "\n"
                                                                    << stan.Memo_OdczytXLS.join(u'\n').toStdString();
    }
    // The case with two equal headers put a record in this table; the reads after it must have
    // cleared it.
    EXPECT_EQ(dm.FDMemTable_GrupyP.LiczbaRekordow(), 0);
}

TEST_F(OdczytXLS, TextsLongerThanTheirFieldAreCut)
{
    Wczytaj(Zapisz(QStringLiteral("dlugi.xlsx"), [](TSkoroszyt& s) {
        Wiersze(s.DodajArkusz(U("S")), {{U("#ZASOBY#"), U("Wczytywana"), U("Id")}, {QString(), U("tak"), QString(300, u'x')}});
    }));
    // The 300 characters are cut to the 50 that the Id field keeps, and the row is still taken.
    EXPECT_EQ(dm.FDMemTable_Zasoby.Tekst(0, QStringLiteral("Id")), QString(50, u'x'));
}
