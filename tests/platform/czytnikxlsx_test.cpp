/*
 * Checks CzytajXlsx, which turns an .xlsx file into a TSkoroszyt or returns null with a message.
 * The fixture packs a folder of XML parts into a ZIP, with some parts replaced where a test needs
 * it, writes it to a temporary folder and reads it back. The tests then compare cell kinds,
 * numbers and texts, sheet lookup, used ranges and the two date systems, and go through a table of
 * broken packages with the message each must give. One ready-made workbook is read without the
 * repacking step.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/czytnikxlsx.h"
#include "platform/formatdatetime.h"
#include "platform/kodowaniexlsx.h"
#include "zipreczny.h"

namespace {

// GoogleTest builds a new fixture for each test, so files written by one test are not seen by
// another.
class CzytnikXlsxTest : public ::testing::Test {
protected:
    // The default name is the same on each call, so a second call within a test writes to the same
    // path. A failed write is only recorded as a test failure; the path is returned either way.
    QString Plik(const QByteArray& dane, const QString& nazwa = QStringLiteral("x.xlsx"))
    {
        const QString plik = folder.filePath(nazwa);
        EXPECT_TRUE(ZapiszBajty(plik, dane));
        return plik;
    }
    // zmiany maps part paths to the content that takes the place of the folder's own. An error
    // message fails the test without stopping it, and the result may then be null, so callers must
    // assert on it before use.
    std::unique_ptr<TSkoroszyt> Reczny(const std::map<QString, QByteArray>& zmiany = {})
    {
        QString blad;
        auto s = CzytajXlsx(Plik(ZipReczny(CzesciZFolderu(FolderXlsx(QStringLiteral("reczny")), zmiany))), blad);
        EXPECT_TRUE(blad.isEmpty()) << blad.toStdString();
        return s;
    }
    // Deletes itself and its files when the fixture goes, so paths from Plik are good only within
    // the test.
    QTemporaryDir folder;
};

// The rows go in unescaped, which lets a test pass XML that is not well formed.
QByteArray Arkusz(const QByteArray& wiersze)
{
    return "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
           "<sheetData>"
           + wiersze + "</sheetData></worksheet>";
}

} // namespace

TEST_F(CzytnikXlsxTest, CellTextsAndValuesUnderADecimalCommaAndPoint)
{
    const auto s = Reczny();
    ASSERT_TRUE(s);
    const TArkuszPamieci& a = *s->Arkusz(1);
    // wartosc is not compared for texts and errors, so their rows just hold 0 there.
    struct Przypadek {
        const char* adres;
        TRodzajKomorki rodzaj;
        double wartosc;
        const char16_t* polski;
        const char16_t* angielski;
    };
    // Dates are day counts with the time as a fraction of a day: half past seven is 0.3125.
    const double data = EncodeDate(2024, 1, 15).Value();
    const double siodma30 = EncodeTime(7, 30, 0, 0).Value();
    // The sum 0.1 + 0.2 is not exactly 0.3 as a double, yet its text must be the short form. A
    // date at midnight shows no time, and a Boolean has the number 1 but the text True under both
    // settings.
    const Przypadek przypadki[] = {
        {"A1", TRodzajKomorki::Tekst, 0, u"Wartość", u"Wartość"},
        {"B1", TRodzajKomorki::Liczba, 42, u"42", u"42"},
        {"C1", TRodzajKomorki::Liczba, 84, u"84", u"84"},
        {"C2", TRodzajKomorki::Liczba, 5, u"5", u"5"},
        {"B2", TRodzajKomorki::Liczba, 2.5, u"2,5", u"2.5"},
        {"B3", TRodzajKomorki::Liczba, 0.1 + 0.2, u"0,3", u"0.3"},
        {"B4", TRodzajKomorki::Liczba, 1e20, u"1E20", u"1E20"},
        {"B5", TRodzajKomorki::Liczba, -3, u"-3", u"-3"},
        {"B6", TRodzajKomorki::DataCzas, data, u"15.01.2024", u"15/01/2024"},
        {"B7", TRodzajKomorki::DataCzas, EncodeDateTime(2024, 1, 15, 8, 30, 0, 0).Value(), u"15.01.2024 08:30:00",
         u"15/01/2024 08:30:00"},
        {"B8", TRodzajKomorki::Czas, siodma30, u"07:30:00", u"07:30:00"},
        {"B9", TRodzajKomorki::Czas, siodma30, u"07:30:00", u"07:30:00"},
        {"B10", TRodzajKomorki::DataCzas, data, u"15.01.2024", u"15/01/2024"},
        {"B11", TRodzajKomorki::Liczba, 12.5, u"12,5", u"12.5"},
        {"B12", TRodzajKomorki::Liczba, -7, u"-7", u"-7"},
        {"B13", TRodzajKomorki::Logiczna, 1, u"True", u"True"},
        {"B14", TRodzajKomorki::Blad, 0, u"#N/A", u"#N/A"},
        {"B15", TRodzajKomorki::Tekst, 0, u"Bogaty tekst", u"Bogaty tekst"},
        {"B16", TRodzajKomorki::Pusta, 0, u"", u""},
        {"B17", TRodzajKomorki::Tekst, 0, u"abc", u"abc"},
        {"B18", TRodzajKomorki::Pusta, 0, u"", u""},
        {"B19", TRodzajKomorki::Tekst, 0, u"a\rb", u"a\rb"},
        {"B20", TRodzajKomorki::Tekst, 0, u"inline!", u"inline!"},
    };
    for (const Przypadek& p : przypadki) {
        int w = 0;
        int k = 0;
        // Stops the test on a bad address, since w and k would not name the cell meant.
        ASSERT_TRUE(CzytajAdres(QString::fromLatin1(p.adres), w, k));
        const TKomorkaArkusza komorka = a.Wartosc(w, k);
        EXPECT_EQ(komorka.Rodzaj, p.rodzaj) << p.adres;
        if (p.rodzaj != TRodzajKomorki::Tekst && p.rodzaj != TRodzajKomorki::Blad) {
            // Times are fractions of a day, so this tolerance is under a tenth of a millisecond.
            EXPECT_NEAR(komorka.Liczba, p.wartosc, 1e-9) << p.adres;
        }
        {
            // The text is made when it is asked for, not when the file is read: the same sheet
            // gives 2,5 here and 2.5 below. The braces end the Polish scope before the English one
            // begins.
            const TScopedFormatSettings polskie(PolishFormatSettings());
            EXPECT_EQ(a.Komorka(w, k), QString::fromUtf16(p.polski)) << p.adres;
        }
        const TScopedFormatSettings angielskie(EnglishFormatSettings());
        EXPECT_EQ(a.Komorka(w, k), QString::fromUtf16(p.angielski)) << p.adres;
    }
}

TEST_F(CzytnikXlsxTest, SheetsByNumberAndNameWithoutTheChartSheet)
{
    const auto s = Reczny();
    ASSERT_TRUE(s);
    // The chart sheet takes no number, so numbering from 1 runs over the cell sheets alone, the
    // hidden one included.
    ASSERT_EQ(s->LiczbaArkuszy(), 3);
    EXPECT_EQ(s->NazwaArkusza(1), QStringLiteral("DANE_OPERACJE"));
    EXPECT_EQ(s->NazwaArkusza(2), QStringLiteral("Ukryty"));
    EXPECT_EQ(s->NazwaArkusza(3), QStringLiteral("Bez r"));
    // Lookup by name ignores case and hands out the same sheet object as lookup by number.
    EXPECT_EQ(s->Arkusz(QStringLiteral("dane_operacje")), s->Arkusz(1));
    EXPECT_EQ(s->Arkusz(QStringLiteral("Wykres")), nullptr);
    EXPECT_FALSE(s->System1904);

    // Values in B3:E9; styled cells without a value at A3 and Z100 count for nothing.
    const TArkuszPamieci& ukryty = *s->Arkusz(2);
    // Both ends of the used range are inclusive: rows 3 to 9 make 7 and columns 2 to 5 make 4.
    EXPECT_EQ(ukryty.PierwszyWiersz(), 3);
    EXPECT_EQ(ukryty.OstatniWiersz(), 9);
    EXPECT_EQ(ukryty.PierwszaKolumna(), 2);
    EXPECT_EQ(ukryty.OstatniaKolumna(), 5);
    EXPECT_EQ(ukryty.LiczbaWierszy(), 7);
    EXPECT_EQ(ukryty.LiczbaKolumn(), 4);
    // The matrix starts at A1, not at the first used cell, and its indices start at 0. B3 is
    // therefore [2][1] and E9 is [8][4], and the size follows the last row and column rather than
    // the counts above.
    const auto macierz = ukryty.Macierz();
    ASSERT_EQ(macierz.size(), 9u);
    EXPECT_EQ(macierz[0].size(), 5u);
    EXPECT_EQ(macierz[2][1].Tekst, QStringLiteral("od B3"));
    EXPECT_EQ(macierz[8][4].Liczba, 2);

    // Rows and cells without a reference continue from the one before.
    const TArkuszPamieci& bezR = *s->Arkusz(3);
    EXPECT_EQ(bezR.Komorka(1, 1), QStringLiteral("a"));
    EXPECT_EQ(bezR.Komorka(1, 2), QStringLiteral("1"));
    EXPECT_EQ(bezR.Komorka(5, 3), QStringLiteral("2"));
    EXPECT_EQ(bezR.Komorka(5, 4), QStringLiteral("3"));
    EXPECT_EQ(bezR.Komorka(6, 1), QStringLiteral("4"));
    EXPECT_EQ(bezR.OstatniWiersz(), 6);
}

TEST_F(CzytnikXlsxTest, DatesOfThe1904System)
{
    QString blad;
    const auto s = CzytajXlsx(Plik(ZipReczny(CzesciZFolderu(FolderXlsx(QStringLiteral("system1904"))))), blad);
    ASSERT_TRUE(s) << blad.toStdString();
    EXPECT_TRUE(s->System1904);
    const TArkuszPamieci& a = *s->Arkusz(1);
    // Day 0 of this system is 1 January 1904, which is day 1462 in the count TDateTime uses, so
    // date cells have to be shifted on reading.
    EXPECT_EQ(a.Wartosc(1, 1), TKomorkaArkusza::ZDatyCzasu(EncodeDate(1904, 1, 1)));
    EXPECT_EQ(a.Wartosc(1, 2).Liczba, EncodeDateTime(2024, 1, 15, 6, 0, 0, 0).Value());
    // A number without a date format must stay as it is; shifting it too would turn 0 into 1462.
    EXPECT_EQ(a.Wartosc(1, 3), TKomorkaArkusza::ZLiczby(0));
}

TEST_F(CzytnikXlsxTest, MalformedWorkbooksGiveAMessageAndNoWorkbook)
{
    const QString folderReczny = FolderXlsx(QStringLiteral("reczny"));
    const QString dane = QStringLiteral("xl/arkusze/dane.xml");
    // Reads the folder anew on each call, so a change made for one case does not leak into
    // another.
    const auto zmieniony = [&](const std::map<QString, QByteArray>& zmiany) {
        return ZipReczny(CzesciZFolderu(folderReczny, zmiany));
    };
    // A ZIP keeps its directory at the end, so the half of this archive used below has lost it.
    const QByteArray dobry = zmieniony({});
    std::vector<TWpisReczny> zlaSuma = CzesciZFolderu(folderReczny);
    // Copied before the loops below change anything, so that each archive carries one fault only.
    std::vector<TWpisReczny> zaDuzy = zlaSuma;
    // The data stays intact and only the declared checksum is wrong, so the part must be unpacked
    // and checked to notice.
    for (TWpisReczny& w : zlaSuma)
        if (w.Nazwa == dane)
            w.Suma = 12345;
    // The entry declares 4294967280 bytes while its data stays small, so the limit has to be
    // applied to the declared size.
    for (TWpisReczny& w : zaDuzy)
        if (w.Nazwa == dane)
            w.Rozmiar = 0xFFFFFFF0u;
    std::vector<TWpisReczny> wiele = CzesciZFolderu(folderReczny);
    // Each part is far below the limit of 536870912 bytes, but 10000 of them make 600000000, so
    // the sizes must be added up over the package.
    const QByteArray spacje(60000, ' ');
    for (int i = 0; i < 10000; ++i)
        wiele.push_back({QStringLiteral("xl/media/p%1.xml").arg(i), spacje});
    // Only the root relationship changes. The file is still saved under an .xlsx name, so the
    // format has to be recognised from the package itself.
    QByteArray xlsb = zmieniony({{QStringLiteral("_rels/.rels"),
                                  "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                  "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                                  "2006/relationships/officeDocument\" Target=\"xl/workbook.bin\"/></Relationships>"}});

    // opis only labels a failure; fragment has to occur somewhere in the message.
    struct Przypadek {
        const char* opis;
        QByteArray plik;
        QString fragment;
    };
    // The address cases sit one step past the sheet's edge, whose last cell is XFD1048576. A cell
    // without a reference after XFD1 would land in column 16385, so the running position needs the
    // same check as a written address. The number 1,5 is refused because the XML uses a decimal
    // point whatever the regional settings are.
    const Przypadek przypadki[] = {
        {"not a ZIP", "to nie jest skoroszyt", QStringLiteral("to nie jest archiwum ZIP")},
        {"a truncated ZIP", dobry.left(dobry.size() / 2), QStringLiteral("to nie jest archiwum ZIP")},
        {"a CRC error", ZipReczny(zlaSuma), QStringLiteral("xl/arkusze/dane.xml: CRC error")},
        {"an .xls", QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(504, '\0'),
         QStringLiteral("starym formacie .xls, którego program nie czyta; zapisz go jako skoroszyt .xlsx")},
        {"an .xlsb", xlsb, QStringLiteral("skoroszyt binarny (.xlsb), którego program nie czyta; zapisz go jako skoroszyt .xlsx")},
        {"no workbook relationship", zmieniony({{QStringLiteral("_rels/.rels"), QByteArray()}}),
         QStringLiteral("pakiet nie wskazuje części skoroszytu")},
        {"a relationship to a missing sheet", zmieniony({{QStringLiteral("xl/arkusze/bezr.xml"), QByteArray()}}),
         QStringLiteral("brak części xl/arkusze/bezr.xml arkusza Bez r")},
        {"sheet XML not well formed", zmieniony({{dane, Arkusz("<row><c><v>1</v></row>")}}),
         QStringLiteral("xl/arkusze/dane.xml: niepoprawny XML w wierszu 1")},
        {"a DTD with an entity",
         zmieniony({{dane, "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaa\">]><worksheet>&a;</worksheet>"}}),
         QStringLiteral("xl/arkusze/dane.xml: deklaracja DTD jest niedozwolona")},
        {"a string index out of range", zmieniony({{dane, Arkusz("<row><c r=\"B2\" t=\"s\"><v>3</v></c></row>")}}),
         QStringLiteral("komórka DANE_OPERACJE!B2: indeks napisu 3 poza zakresem")},
        {"A0", zmieniony({{dane, Arkusz("<row><c r=\"A0\"><v>1</v></c></row>")}}),
         QStringLiteral("arkusz DANE_OPERACJE: niepoprawny adres komórki \"A0\"")},
        {"XFE1", zmieniony({{dane, Arkusz("<row><c r=\"XFE1\"><v>1</v></c></row>")}}),
         QStringLiteral("niepoprawny adres komórki \"XFE1\"")},
        {"A1048577", zmieniony({{dane, Arkusz("<row><c r=\"A1048577\"><v>1</v></c></row>")}}),
         QStringLiteral("niepoprawny adres komórki \"A1048577\"")},
        {"a row beyond the sheet", zmieniony({{dane, Arkusz("<row r=\"1048577\"/>")}}),
         QStringLiteral("niepoprawny numer wiersza \"1048577\"")},
        {"a column beyond the sheet without references",
         zmieniony({{dane, Arkusz("<row><c r=\"XFD1\"/><c><v>1</v></c></row>")}}),
         QStringLiteral("arkusz DANE_OPERACJE: komórka poza arkuszem")},
        {"a style index out of range", zmieniony({{dane, Arkusz("<row><c r=\"C3\" s=\"9\"><v>1</v></c></row>")}}),
         QStringLiteral("arkusz DANE_OPERACJE, komórka C3: indeks stylu 9 poza zakresem")},
        {"a number that is none", zmieniony({{dane, Arkusz("<row><c r=\"A1\"><v>1,5</v></c></row>")}}),
         QStringLiteral("komórka DANE_OPERACJE!A1: niepoprawna liczba \"1,5\"")},
        {"an entry declaring 4 GB", ZipReczny(zaDuzy), QStringLiteral("więcej niż dopuszczalne 536870912")},
        {"10,000 tiny entries past the total", ZipReczny(wiele), QStringLiteral("więcej niż dopuszczalne 536870912")},
    };
    for (const Przypadek& p : przypadki) {
        // A new string for each case, so a message left from the previous one cannot pass the
        // checks.
        QString blad;
        EXPECT_EQ(CzytajXlsx(Plik(p.plik, QStringLiteral("zły.xlsx")), blad), nullptr) << p.opis;
        // The message names the file without its folder, and the non-ASCII letter in the name must
        // survive.
        EXPECT_TRUE(blad.startsWith(QStringLiteral("Nie można odczytać skoroszytu zły.xlsx: "))) << p.opis;
        EXPECT_TRUE(blad.contains(p.fragment)) << p.opis << ": " << blad.toStdString();
    }
    // This file is not written at all, so opening it fails before there is any content to judge.
    QString blad;
    EXPECT_EQ(CzytajXlsx(folder.filePath(QStringLiteral("brak.xlsx")), blad), nullptr);
    EXPECT_TRUE(blad.contains(QStringLiteral("brak.xlsx"))) << blad.toStdString();
}

TEST_F(CzytnikXlsxTest, AWorkbookWrittenByAnotherProgram)
{
    QString blad;
    const auto s = CzytajXlsx(FolderXlsx(QStringLiteral("libreoffice.xlsx")), blad);
    ASSERT_TRUE(s) << blad.toStdString();
    ASSERT_EQ(s->LiczbaArkuszy(), 2);
    EXPECT_EQ(s->NazwaArkusza(2), QStringLiteral("Zażółć"));
    // Must be in force before the Komorka calls, as the expected texts have decimal commas and
    // Polish dates.
    const TScopedFormatSettings polskie(PolishFormatSettings());
    const TArkuszPamieci& a = *s->Arkusz(QStringLiteral("dane_operacje"));
    // One pair for each row, label and then text. The loop reads entry w - 1 for row w, so a new
    // row needs a new pair here and a change to both tens below.
    const char16_t* teksty[][2] = {
        {u"Wartość", u"42"},
        {u"Ułamek", u"2,5"},
        {u"Suma", u"0,3"},
        {u"Data", u"15.01.2024"},
        {u"Data i godzina", u"15.01.2024 08:30:00"},
        {u"Godzina", u"07:30:00"},
        // This program keeps a Boolean as a number under a Boolean format.
        {u"Prawda", u"1"},
        {u"Format", u"3"},
        {u"Tekst jak liczba", u"007"},
        {u"Ujemna", u"-3"},
    };
    ASSERT_EQ(a.OstatniWiersz(), 10);
    for (int w = 1; w <= 10; ++w) {
        EXPECT_EQ(a.Komorka(w, 1), QString::fromUtf16(teksty[w - 1][0]));
        EXPECT_EQ(a.Komorka(w, 2), QString::fromUtf16(teksty[w - 1][1])) << w;
    }
    const TArkuszPamieci& b = *s->Arkusz(2);
    // The used range is B3:E4, yet Komorka still takes sheet coordinates: its last corner is (4,
    // 5), not (2, 4).
    EXPECT_EQ(b.PierwszyWiersz(), 3);
    EXPECT_EQ(b.PierwszaKolumna(), 2);
    EXPECT_EQ(b.LiczbaWierszy(), 2);
    EXPECT_EQ(b.LiczbaKolumn(), 4);
    EXPECT_EQ(b.Komorka(4, 5), QStringLiteral("1E20"));
}
