/*
 * Saves in-memory workbooks with ZapiszXlsx into a temporary folder and checks the result from two
 * sides. The round-trip tests go over every workbook of SkoroszytyTestowe, read the file back with
 * CzytajXlsx and compare it with its source. The package tests open the same kind of file as a ZIP
 * and look for exact XML fragments, which a round trip would not notice. One test uses the hook
 * ZapisXlsxPrzedPrzeniesieniem to break a save just before the new file takes the old one's place.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/archiwumzip.h"
#include "platform/czytnikxlsx.h"
#include "platform/zapisxlsx.h"
#include "skoroszytytestowe.h"
#include "zipreczny.h"

namespace {

class ZapisXlsxTest : public ::testing::Test {
protected:
    // The hook outlives a test, and the lambda put there refers to that test's locals. Clearing it
    // here also covers a test that a failed ASSERT ended early.
    void TearDown() override { ZapisXlsxPrzedPrzeniesieniem() = nullptr; }
    QString Plik(const QString& nazwa) const { return folder.filePath(nazwa); }
    QTemporaryDir folder;
};

// Builds a fresh workbook on every call. An unknown name gives null, and the callers dereference
// the result at once, so the names they pass have to be in SkoroszytyTestowe.
std::unique_ptr<TSkoroszyt> Testowy(const QString& nazwa)
{
    for (const TSkoroszytTestowy& t : SkoroszytyTestowe())
        if (t.Nazwa == nazwa)
            return t.Buduj();
    return nullptr;
}

} // namespace

TEST_F(ZapisXlsxTest, EveryWorkbookReadsBackWithTheSameSheetsTextsAndValues)
{
    for (const TSkoroszytTestowy& t : SkoroszytyTestowe()) {
        const auto zapisany = t.Buduj();
        const QString plik = Plik(t.Nazwa + QStringLiteral(".xlsx"));
        QString blad;
        ASSERT_TRUE(ZapiszXlsx(*zapisany, plik, &blad)) << blad.toStdString();
        const auto odczytany = CzytajXlsx(plik, blad);
        ASSERT_TRUE(odczytany) << blad.toStdString();
        // Fatal, because the loop below uses the source's sheet numbers on the workbook read back.
        ASSERT_EQ(odczytany->LiczbaArkuszy(), zapisany->LiczbaArkuszy()) << t.Nazwa.toStdString();
        // Sheets are numbered from 1, as are rows and columns.
        for (int n = 1; n <= zapisany->LiczbaArkuszy(); ++n) {
            EXPECT_EQ(odczytany->NazwaArkusza(n), zapisany->NazwaArkusza(n));
            const TArkuszPamieci& a = *zapisany->Arkusz(n);
            const TArkuszPamieci& b = *odczytany->Arkusz(n);
            EXPECT_EQ(b.PierwszyWiersz(), a.PierwszyWiersz());
            EXPECT_EQ(b.OstatniWiersz(), a.OstatniWiersz());
            EXPECT_EQ(b.PierwszaKolumna(), a.PierwszaKolumna());
            EXPECT_EQ(b.OstatniaKolumna(), a.OstatniaKolumna());
            // Starts at row 1 and column 1 rather than at the first used ones, so that the empty
            // cells before the used area are compared too.
            for (int w = 1; w <= a.OstatniWiersz(); ++w)
                for (int k = 1; k <= a.OstatniaKolumna(); ++k) {
                    EXPECT_EQ(b.Wartosc(w, k), a.Wartosc(w, k))
                        << zapisany->NazwaArkusza(n).toStdString() << " " << w << "," << k;
                    EXPECT_EQ(b.Komorka(w, k), a.Komorka(w, k));
                }
        }
    }
}

TEST_F(ZapisXlsxTest, ThePackageHoldsTheStylesAskedFor)
{
    const QString plik = Plik(QStringLiteral("s.xlsx"));
    ASSERT_TRUE(ZapiszXlsx(*Testowy(QStringLiteral("trzy_arkusze")), plik));
    const TZipOdczyt zip(plik);
    // Method 8 is deflate; a part that was merely stored would show up here by its name.
    for (const TWpisZip& w : zip.Wpisy())
        EXPECT_EQ(w.Metoda, 8) << w.Nazwa.toStdString();
    const QString style = QString::fromUtf8(zip.Czytaj(QStringLiteral("xl/styles.xml")));
    const QString zlecenia = QString::fromUtf8(zip.Czytaj(QStringLiteral("xl/worksheets/sheet1.xml")));
    const QString stanowisko = QString::fromUtf8(zip.Czytaj(QStringLiteral("xl/worksheets/sheet2.xml")));
    const QString skoroszyt = QString::fromUtf8(zip.Czytaj(QStringLiteral("xl/workbook.xml")));
    // Colours in a style sheet are written alpha first, so the leading FF is full opacity and the
    // remaining six digits are the RGB value.
    const char* wStylach[] = {
        "<fgColor rgb=\"FFDDD9C4\"/>", "<fgColor rgb=\"FFFFFF00\"/>", "<fgColor rgb=\"FFC0C0C0\"/>",
        "<left style=\"thick\"><color rgb=\"FF000000\"/></left>", "<bottom style=\"thick\">",
        "formatCode=\"0.0#\"", "formatCode=\"##,##0.####\"", "formatCode=\"#0.####\"", "formatCode=\"0.0\"",
        "formatCode=\"yyyy-mm-dd hh:mm:ss\"", "<sz val=\"18\"/>", "<b/><i/>", "<color rgb=\"FFFF0000\"/>",
        "<alignment horizontal=\"center\"", "wrapText=\"1\"",
    };
    for (const char* s : wStylach)
        EXPECT_TRUE(style.contains(QLatin1String(s))) << s;
    // The text 007 has to go out as an inline string, since as a number it would lose its zeros.
    // 2147483647, the largest 32-bit signed integer, has to go out as a plain number.
    const char* wZleceniach[] = {
        "<col min=\"1\" max=\"1\" width=", "<col min=\"12\" max=\"12\" width=\"20\" customWidth=\"1\"",
        "<row r=\"1\" ht=\"30\" customHeight=\"1\">",
        "<c r=\"B2\" s=\"", "t=\"inlineStr\"><is><t xml:space=\"preserve\">007</t></is></c>",
        "<c r=\"D2\" s=\"", "<v>2147483647</v>",
    };
    for (const char* s : wZleceniach)
        EXPECT_TRUE(zlecenia.contains(QLatin1String(s))) << s;
    // The width is matched by a pattern, as only its presence matters here. The style index must
    // not be 0, so a column without a format of its own does not pass.
    EXPECT_TRUE(zlecenia.contains(QRegularExpression(QStringLiteral("<col min=\"14\" max=\"14\" width=\"[0-9.]+\" "
                                                                    "customWidth=\"1\" style=\"[1-9][0-9]*\"/>"))));
    // The key fill reaches A3:B3, below the values.
    EXPECT_TRUE(stanowisko.contains(QRegularExpression(QStringLiteral("<c r=\"A3\" s=\"[1-9][0-9]*\"/>"))));
    // activeTab counts from 0, so 1 is the second sheet. The sheet's own tabSelected mark has to
    // agree with it and must be missing from the first sheet.
    EXPECT_TRUE(stanowisko.contains(QStringLiteral("tabSelected=\"1\"")));
    EXPECT_FALSE(zlecenia.contains(QStringLiteral("tabSelected")));
    EXPECT_TRUE(skoroszyt.contains(QStringLiteral("<workbookView activeTab=\"1\"/>")));
    // The name with Polish letters checks that the workbook part is encoded as UTF-8.
    EXPECT_TRUE(skoroszyt.contains(QStringLiteral("<sheet name=\"Zażółć gęślą jaźń\" sheetId=\"3\" r:id=\"rId3\"/>")));
}

TEST_F(ZapisXlsxTest, AutoFitIsTheWidestTextScaledByItsFontPlusAMargin)
{
    // The expected widths follow from characters times font size / 11, plus 2, with 255 as the
    // upper limit.
    TSkoroszyt s;
    TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("A"));
    a.UstawKomorke(1, 1, QStringLiteral("abc"));
    // Lines are measured one by one: the longer has 10 characters, so the width is 10 + 2 = 12.
    // Counting the whole text with its break would give 14.
    a.UstawKomorke(2, 1, QStringLiteral("abcdefghij\nx"));
    a.UstawKomorke(1, 2, QStringLiteral("abcd"));
    TStylKomorki duzy;
    // Twice the default size of 11, so 4 characters count as 8 and the column becomes 8 + 2 = 10.
    duzy.RozmiarCzcionki = 22;
    a.UstawStyl({1, 2, 1, 2}, duzy);
    // 400 characters would ask for 402, which is cut to 255, the widest column Excel accepts.
    a.UstawKomorke(1, 3, QString(400, u'w'));
    a.DopasujKolumny(1, 3);
    const QString plik = Plik(QStringLiteral("a.xlsx"));
    ASSERT_TRUE(ZapiszXlsx(s, plik));
    const QString arkusz = QString::fromUtf8(TZipOdczyt(plik).Czytaj(QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_TRUE(arkusz.contains(QStringLiteral("<col min=\"1\" max=\"1\" width=\"12\" customWidth=\"1\"/>"))) << arkusz.toStdString();
    EXPECT_TRUE(arkusz.contains(QStringLiteral("<col min=\"2\" max=\"2\" width=\"10\" customWidth=\"1\"/>")));
    EXPECT_TRUE(arkusz.contains(QStringLiteral("<col min=\"3\" max=\"3\" width=\"255\" customWidth=\"1\"/>")));
}

TEST_F(ZapisXlsxTest, AFailureBeforeTheMoveLeavesTheOldFileAsItWas)
{
    const QString plik = Plik(QStringLiteral("stary.xlsx"));
    ASSERT_TRUE(ZapiszXlsx(*Testowy(QStringLiteral("jeden_arkusz")), plik));
    const QByteArray przed = CzytajBajty(plik);
    bool wywolany = false;
    // Returning false makes the save fail at the last moment, when the old file is still in place.
    ZapisXlsxPrzedPrzeniesieniem() = [&] {
        wywolany = true;
        return false;
    };
    QString blad;
    EXPECT_FALSE(ZapiszXlsx(*Testowy(QStringLiteral("trzy_arkusze")), plik, &blad));
    // Without this the test would also pass if the save had failed earlier, before there was
    // anything to move.
    EXPECT_TRUE(wywolany);
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_EQ(CzytajBajty(plik), przed);
    // Hidden files are listed as well, so a temporary file left beside the target would be found.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("stary.xlsx")});

    // With the hook gone, the refusal below can only come from the workbook having no sheets.
    ZapisXlsxPrzedPrzeniesieniem() = nullptr;
    const TSkoroszyt pusty;
    EXPECT_FALSE(ZapiszXlsx(pusty, plik, &blad));
    EXPECT_EQ(blad, QStringLiteral("Skoroszyt nie ma żadnego arkusza."));
    EXPECT_EQ(CzytajBajty(plik), przed);
}

namespace {

// What the reader gives back of a cell's look: the font's size counts from
// the default, the alignment only when wrapped.
struct TWygladCzytany {
    std::optional<TColor> Wypelnienie;
    std::optional<TColor> KolorCzcionki;
    // A size of 11 stands for a font size that was not set.
    double Rozmiar = 11;
    bool Pogrubienie = false;
    bool Kursywa = false;
    bool Zawijanie = false;
    bool operator==(const TWygladCzytany&) const = default;
};

// Brings a style down to the properties compared here and fills in the defaults, so an unset size
// equals an explicit 11 and an unset bold equals false. Without this a style that says nothing
// would differ from one that spells the defaults out.
TWygladCzytany Wyglad(const TStylKomorki& s)
{
    return {s.Wypelnienie, s.KolorCzcionki, s.RozmiarCzcionki.value_or(11), s.Pogrubienie.value_or(false),
            s.Kursywa.value_or(false), s.Zawijanie.value_or(false)};
}

} // namespace

TEST_F(ZapisXlsxTest, CommentsValidationsFrozenRowsAndTheLookReadBack)
{
    for (const TSkoroszytTestowy& t : SkoroszytyTestowe()) {
        const auto zapisany = t.Buduj();
        const QString plik = Plik(t.Nazwa + QStringLiteral(".xlsx"));
        ASSERT_TRUE(ZapiszXlsx(*zapisany, plik));
        const auto odczytany = CzytajXlsx(plik);
        for (int n = 1; n <= zapisany->LiczbaArkuszy(); ++n) {
            const TArkuszPamieci& a = *zapisany->Arkusz(n);
            const TArkuszPamieci& b = *odczytany->Arkusz(n);
            const std::string arkusz = t.Nazwa.toStdString() + " " + std::to_string(n);
            EXPECT_EQ(b.Komentarze(), a.Komentarze()) << arkusz;
            EXPECT_EQ(b.Walidacje(), a.Walidacje()) << arkusz;
            EXPECT_EQ(b.ZamrozoneWiersze(), a.ZamrozoneWiersze()) << arkusz;
            EXPECT_EQ(b.WysokosciWierszy(), a.WysokosciWierszy()) << arkusz;
            // Only the widths set in the source are compared, so the workbook read back may hold
            // more. A missing column makes at() throw, which fails the test.
            for (const auto& [kolumna, szerokosc] : a.SzerokosciKolumn())
                EXPECT_EQ(b.SzerokosciKolumn().at(kolumna), szerokosc) << arkusz << " " << kolumna;
            // Goes one row and one column past the used area, to catch a fill or font that spreads
            // too far.
            for (int w = 1; w <= a.OstatniWiersz() + 1; ++w)
                for (int k = 1; k <= a.OstatniaKolumna() + 1; ++k)
                    EXPECT_EQ(Wyglad(b.StylKomorki(w, k)), Wyglad(a.StylKomorki(w, k))) << arkusz << " " << w << "," << k;
        }
    }
}

TEST_F(ZapisXlsxTest, CommentsComeWithTheShapesThatShowThemAndAListIsCommaSeparated)
{
    const QString plik = Plik(QStringLiteral("k.xlsx"));
    ASSERT_TRUE(ZapiszXlsx(*Testowy(QStringLiteral("trzy_arkusze")), plik));
    const TZipOdczyt zip(plik);
    const QString typy = QString::fromUtf8(zip.Czytaj(QStringLiteral("[Content_Types].xml")));
    // Comment parts carry the number of their sheet: the second and third sheets have comments,
    // and the first has none, hence no comments1.xml.
    EXPECT_TRUE(typy.contains(QStringLiteral("<Override PartName=\"/xl/comments2.xml\"")));
    EXPECT_TRUE(typy.contains(QStringLiteral("<Override PartName=\"/xl/comments3.xml\"")));
    EXPECT_FALSE(zip.Jest(QStringLiteral("xl/comments1.xml")));
    const QString arkusz = QString::fromUtf8(zip.Czytaj(QStringLiteral("xl/worksheets/sheet2.xml")));
    EXPECT_TRUE(arkusz.contains(QStringLiteral("<legacyDrawing r:id=\"rId2\"/>")));
    // The choices form one quoted string separated by commas, with the quotes escaped as XML
    // entities.
    EXPECT_TRUE(arkusz.contains(QStringLiteral("<formula1>&quot;tak,nie&quot;</formula1>")));
    EXPECT_TRUE(arkusz.contains(QStringLiteral("state=\"frozen\"")));
    const QString rysunek = QString::fromUtf8(zip.Czytaj(QStringLiteral("xl/drawings/vmlDrawing2.vml")));
    // Two notes and two hidden shapes: the notes stay out of sight until the reader points at
    // their cells.
    EXPECT_EQ(rysunek.count(QStringLiteral("ObjectType=\"Note\"")), 2);
    EXPECT_EQ(rysunek.count(QStringLiteral("visibility:hidden")), 2);
    EXPECT_TRUE(rysunek.contains(QStringLiteral("mso-fit-shape-to-text:t")));
    EXPECT_TRUE(zip.Jest(QStringLiteral("xl/worksheets/_rels/sheet3.xml.rels")));
}
