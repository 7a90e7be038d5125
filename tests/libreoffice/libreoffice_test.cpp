// The outside check of the workbook writer: another spreadsheet program
// opens every workbook the writer's tests make and shows the same texts.
// All workbooks go through one call of the program, each sheet into a CSV
// file of its own, shown as formatted with a decimal point. The import
// template also goes into a flat spreadsheet document, which shows whether
// its drop-downs, validations and comments were understood.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

#include "app/obslugaT.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "lines/zapissekwencjimm.h"
#include "model/ksiegarezerwacji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/zapisxlsx.h"
#include "spreadsheet/UGeneratorWzorca.h"
#include "spreadsheet/kartypracy.h"
#include "spreadsheet/rejestryzasobow.h"
#include "spreadsheet/skoroszytflexsim.h"
#include "support/harmonogramskoroszytow.h"
#include "skoroszytytestowe.h"

namespace {

// Quotes a field by the rule the CSV output follows: quotation marks go round a text that holds
// the separator, a quotation mark or a line break, and marks inside are doubled. So a;b becomes
// "a;b" in quotes, 5" becomes "5""", and a plain text stays bare. Quoting more than this would
// make equal sheets compare as different.
QString PoleCsv(const QString& tekst)
{
    if (!tekst.contains(u';') && !tekst.contains(u'"') && !tekst.contains(u'\n'))
        return tekst;
    // The copy is needed because replace changes the string it is called on, and tekst is const.
    return u'"' + QString(tekst).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// Builds the CSV lines the other program should write, one entry for each row from 1 to the last
// used one.
QStringList OczekiwaneWiersze(const TArkuszPamieci& arkusz)
{
    QStringList wiersze;
    for (int w = 1; w <= arkusz.OstatniWiersz(); ++w) {
        QStringList pola;
        // Empty cells are written too, so each row has the same number of separators: a sheet
        // three columns wide with only its first cell filled gives x;; for that row.
        for (int k = 1; k <= arkusz.OstatniaKolumna(); ++k)
            pola << PoleCsv(TekstWyswietlany(arkusz, w, k));
        wiersze << pola.join(u';');
    }
    return wiersze;
}

// Reads one CSV file back as a list of lines. A file that is missing yields one line with its
// path, so the comparison in SprawdzArkusze fails and shows which sheet was not written.
QStringList WierszeCsv(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("(brak pliku %1)").arg(plik)};
    QString tekst = QString::fromUtf8(f.readAll());
    // Carriage returns go first, so the lines match whatever line ending the program wrote.
    tekst.remove(u'\r');
    // One closing line break ends the last row; left in, split would add an empty row after it.
    // Just one is cut, so rows that are really empty at the end still count.
    if (tekst.endsWith(u'\n'))
        tekst.chop(1);
    return tekst.split(u'\n');
}

// Runs the program on the files with one conversion; the output lands in
// the folder "wynik". An empty text when it went well, else what it said.
QString Konwertuj(const QDir& dir, const QString& format, const QStringList& pliki)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return QStringLiteral("soffice is missing: scripts/install-deps.sh installs libreoffice-calc-nogui");
    // The profile lies in the test's own folder, so the run neither reads nor locks the profile of
    // the user's own installation. The option expects a URL, hence the conversion of the local
    // path.
    QStringList argumenty = {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profil"))).toString(),
                             QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
                             QStringLiteral("--outdir"), dir.filePath(QStringLiteral("wynik"))};
    QProcess program;
    // Error output is merged into the normal output, so readAll below returns both for the failure
    // message.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(soffice, argumenty + pliki);
    // The limit is in milliseconds, four minutes for all the files together. waitForFinished also
    // returns false when the program could not be started, and errorString covers both cases.
    if (!program.waitForFinished(240000))
        return program.errorString();
    const QString wyjscie = QString::fromLocal8Bit(program.readAll());
    return program.exitCode() == 0 ? QString() : wyjscie;
}

// 59 and 34 are the character codes of the semicolon and the quotation mark, the pair PoleCsv
// works with, and the files come out as UTF-8, as WierszeCsv reads them. The closing -1 asks for
// all sheets, each in its own file. A change here has to be matched in those two functions.
const QString kCsvWszystkichArkuszy =
    QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,1033,false,true,true,false,false,-1");

// Compares every sheet of one workbook with its CSV file. nazwa must be the base name of the
// converted file, because the converter names its output after the workbook and the sheet: sheet
// Cykl of cykl.xlsx is looked for in wynik/cykl-Cykl.csv.
void SprawdzArkusze(const QDir& dir, const QString& nazwa, const TSkoroszyt& s)
{
    for (int n = 1; n <= s.LiczbaArkuszy(); ++n) {
        // Both names go into one arg call, so a percent sign with a digit inside the first name is
        // not taken for a place to fill.
        const QString csv = dir.filePath(QStringLiteral("wynik/%1-%2.csv").arg(nazwa, s.NazwaArkusza(n)));
        EXPECT_EQ(WierszeCsv(csv), OczekiwaneWiersze(*s.Arkusz(n))) << csv.toStdString();
    }
}

// What a flat spreadsheet document says of the cells of its first 1,000
// rows and 64 columns: the condition of their validation and whether they
// carry a comment, by sheet and (row, column).
struct TKomorkaOds {
    // The text of the condition as the document states it; empty when the cell has no validation.
    QString Warunek;
    bool Komentarz = false;
};
using TArkuszOds = std::map<std::pair<int, int>, TKomorkaOds>;

// Reads the document as a stream and keeps a current position: the start of a row or cell sets how
// often it repeats, its end moves the position on. What is nested in a cell, such as its comment,
// therefore still finds the position of that cell. The state is not reset between files, so use a
// new object for each.
class TCzytnikOds {
public:
    // Returns the cells by sheet name. A file that cannot be opened gives an empty map; malformed
    // XML ends the loop, and what was read up to there is returned.
    std::map<QString, TArkuszOds> Czytaj(const QString& plik)
    {
        QFile f(plik);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QXmlStreamReader x(&f);
        while (!x.atEnd()) {
            x.readNext();
            const QString nazwa = x.qualifiedName().toString();
            if (x.isStartElement())
                Poczatek(nazwa, x.attributes());
            else if (x.isEndElement())
                Koniec(nazwa);
        }
        return FArkusze;
    }

private:
    // An absent attribute converts to 0, and the lower bound of 1 makes that a single row or cell.
    // Without it the position would stand still at elements that are not repeated.
    static int Powtorzen(const QXmlStreamAttributes& a, const char* nazwa)
    {
        return std::max(1, a.value(QLatin1String(nazwa)).toInt());
    }
    void Poczatek(const QString& nazwa, const QXmlStreamAttributes& a)
    {
        // The document lists its validations ahead of its tables, so the conditions are known by
        // the time a cell refers to one by name.
        if (nazwa == QStringLiteral("table:content-validation")) {
            FWarunki[a.value(QStringLiteral("table:name")).toString()] = a.value(QStringLiteral("table:condition")).toString();
        } else if (nazwa == QStringLiteral("table:table")) {
            // The address of a map element stays valid while further sheets are added, so the
            // pointer can be kept until the next table starts.
            FArkusz = &FArkusze[a.value(QStringLiteral("table:name")).toString()];
            FWiersz = 1;
        } else if (nazwa == QStringLiteral("table:table-row")) {
            FWierszy = Powtorzen(a, "table:number-rows-repeated");
            FKolumna = 1;
        } else if (nazwa == QStringLiteral("table:table-cell") || nazwa == QStringLiteral("table:covered-table-cell")) {
            // Cells hidden under a merged one count as columns too; skipping them would shift all
            // later cells of the row to the left.
            FKolumn = Powtorzen(a, "table:number-columns-repeated");
            const QString walidacja = a.value(QStringLiteral("table:content-validation-name")).toString();
            if (!walidacja.isEmpty())
                Ustaw([&](TKomorkaOds& k) { k.Warunek = FWarunki[walidacja]; });
        } else if (nazwa == QStringLiteral("office:annotation")) {
            // A comment in a cell that stands for several marks all of them, since the repeat
            // counts of the open cell still apply.
            Ustaw([](TKomorkaOds& k) { k.Komentarz = true; });
        }
    }
    // Moves past a finished row or cell by its repeat count. A row that starts at 5 and is
    // repeated 496 times puts the next one at 501.
    void Koniec(const QString& nazwa)
    {
        if (nazwa == QStringLiteral("table:table-row"))
            FWiersz += FWierszy;
        else if (nazwa == QStringLiteral("table:table-cell") || nazwa == QStringLiteral("table:covered-table-cell"))
            FKolumna += FKolumn;
    }
    // Applies the change to all the cells that the open element stands for: the repeated rows
    // times the repeated columns. Touched cells get an entry in the map, the others stay absent
    // from it.
    template <class F>
    void Ustaw(F zmiana)
    {
        // Before the first table there is no sheet to write to.
        if (!FArkusz)
            return;
        // The caps matter because a repeat count can run to the end of the sheet, which would fill
        // the map with over a million rows.
        for (int w = FWiersz; w < FWiersz + FWierszy && w <= 1000; ++w)
            for (int k = FKolumna; k < FKolumna + FKolumn && k <= 64; ++k)
                zmiana((*FArkusz)[{w, k}]);
    }

    // Conditions by the name of the validation, as the cells refer to them.
    std::map<QString, QString> FWarunki;
    std::map<QString, TArkuszOds> FArkusze;
    // Points into FArkusze, so a copy of the reader would still write to the sheets of the first
    // one.
    TArkuszOds* FArkusz = nullptr;
    // Position and repeat counts of the open row and cell; both positions count from 1, as in
    // TArkuszPamieci.
    int FWiersz = 1;
    int FWierszy = 1;
    int FKolumna = 1;
    int FKolumn = 1;
};

} // namespace

TEST(LibreOffice, ShowsEveryWorkbookOfTheWriterAsWritten)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QStringList pliki;
    // The workbooks stay in memory beside their names, since the expected texts are computed from
    // them after the conversion.
    std::vector<std::pair<QString, std::unique_ptr<TSkoroszyt>>> skoroszyty;
    for (const TSkoroszytTestowy& t : SkoroszytyTestowe()) {
        auto s = t.Buduj();
        const QString plik = dir.filePath(t.Nazwa + QStringLiteral(".xlsx"));
        QString blad;
        // A workbook that was not written ends the test here, before the conversion is given a
        // path that does not exist.
        ASSERT_TRUE(ZapiszXlsx(*s, plik, &blad)) << blad.toStdString();
        pliki << plik;
        skoroszyty.emplace_back(t.Nazwa, std::move(s));
    }
    const QString blad = Konwertuj(dir, kCsvWszystkichArkuszy, pliki);
    ASSERT_TRUE(blad.isEmpty()) << blad.toStdString();
    for (const auto& [nazwa, s] : skoroszyty)
        SprawdzArkusze(dir, nazwa, *s);
}

TEST(LibreOffice, ReadsTheImportTemplateWithItsDropDownsValidationsAndComments)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const auto wzorzec = BudujWzorzec();
    const QString plik = dir.filePath(QStringLiteral("wzorzec.xlsx"));
    ASSERT_TRUE(ZapiszXlsx(*wzorzec, plik));
    QString blad = Konwertuj(dir, kCsvWszystkichArkuszy, {plik});
    ASSERT_TRUE(blad.isEmpty()) << blad.toStdString();
    SprawdzArkusze(dir, QStringLiteral("wzorzec"), *wzorzec);
    // The second conversion writes into the same folder; wzorzec.fods does not collide with the
    // CSV files, which carry a sheet name and another extension.
    blad = Konwertuj(dir, QStringLiteral("fods"), {plik});
    ASSERT_TRUE(blad.isEmpty()) << blad.toStdString();
    const std::map<QString, TArkuszOds> ods = TCzytnikOds().Czytaj(dir.filePath(QStringLiteral("wynik/wzorzec.fods")));
    // The validation is compared in the document's own formula notation, not in the form the
    // workbook stores.
    const QString lista = QStringLiteral("of:cell-content-is-in-list(\"tak\";\"nie\")");
    for (int n = 1; n <= wzorzec->LiczbaArkuszy(); ++n) {
        const QString nazwa = wzorzec->NazwaArkusza(n);
        if (nazwa == QStringLiteral("_INFO_"))
            continue;
        // Stops before at, which would throw for a sheet that is not there.
        ASSERT_TRUE(ods.count(nazwa)) << nazwa.toStdString();
        const TArkuszOds& a = ods.at(nazwa);
        // Looks a cell up without adding it. A cell missing from the map counts as one with
        // neither validation nor comment, so the checks for empty conditions also hold where the
        // document says nothing.
        const auto komorka = [&](int w, int k) {
            const auto it = a.find({w, k});
            return it != a.end() ? it->second : TKomorkaOds();
        };
        // Column B must offer the list in each of the 496 rows from 5 to 500. ASSERT stops at the
        // first wrong row instead of reporting hundreds.
        for (int w = 5; w <= 500; ++w)
            ASSERT_EQ(komorka(w, 2).Warunek, lista) << nazwa.toStdString() << " B" << w;
        // The rows just outside the range, 4 and 501, prove that the list starts and ends where it
        // should.
        EXPECT_TRUE(komorka(4, 2).Warunek.isEmpty()) << nazwa.toStdString();
        EXPECT_TRUE(komorka(501, 2).Warunek.isEmpty()) << nazwa.toStdString();
        // A heading cell with text in row 1 must carry a comment; blank ones are passed over.
        for (int k = 1; k <= wzorzec->Arkusz(n)->OstatniaKolumna(); ++k) {
            if (!wzorzec->Arkusz(n)->Komorka(1, k).isEmpty()) {
                EXPECT_TRUE(komorka(1, k).Komentarz) << nazwa.toStdString() << " kolumna " << k;
            }
        }
        // This sheet also restricts column H to whole numbers within the range of a 32-bit signed
        // integer, over the same rows as the list in column B.
        if (nazwa == QStringLiteral("Stanowiska")) {
            for (int w = 5; w <= 500; ++w)
                ASSERT_TRUE(komorka(w, 8).Warunek.startsWith(QStringLiteral("of:cell-content-is-whole-number()"))
                            && komorka(w, 8).Warunek.contains(QStringLiteral("-2147483648,2147483647")))
                    << "H" << w << " " << komorka(w, 8).Warunek.toStdString();
            EXPECT_TRUE(komorka(501, 8).Warunek.isEmpty());
        }
    }
}

class LibreOfficeEksporty : public zorv::test::HarmonogramSkoroszytowTest {
protected:
    // Each workbook written under its name, all converted in one call, and
    // every sheet compared.
    static void SprawdzWLibreOffice(const std::vector<std::pair<QString, std::unique_ptr<TSkoroszyt>>>& skoroszyty)
    {
        // The folder is deleted on return, so conversion and comparison both have to happen inside
        // this method.
        QTemporaryDir folder;
        const QDir dir(folder.path());
        QStringList pliki;
        for (const auto& [nazwa, s] : skoroszyty) {
            pliki << dir.filePath(nazwa + QStringLiteral(".xlsx"));
            ASSERT_TRUE(ZapiszXlsx(*s, pliki.last()));
        }
        const QString blad = Konwertuj(dir, kCsvWszystkichArkuszy, pliki);
        // ASSERT leaves just this method, not the test that called it; code put after the call in
        // a test would still run.
        ASSERT_TRUE(blad.isEmpty()) << blad.toStdString();
        for (const auto& [nazwa, s] : skoroszyty)
            SprawdzArkusze(dir, nazwa, *s);
    }
};

TEST_F(LibreOfficeEksporty, ShowsTheJobCardsTheSimulatorWorkbookAndTheRegistersAsWritten)
{
    THarm_RS& wh = Zaplanuj();
    TStanowisko* ws = SystemProdukcyjny()->ListaStanowisk.front().get();
    // The block is placed in the station's history before the builders run, so the workbooks are
    // made with an entry from 100 to 400 and a fractional value, 2.5, in the data.
    TBC_Block* b = DodajBC_Blok(nullptr, ws->ListaBC_Historia);
    b->Block_Id = 3;
    b->Block_typeInt = TBC_Block::Ocena;
    b->Value = 2.5f;
    b->wOkresu->SetPoczatekInt(100);
    b->wOkresu->SetKoniecInt(400);
    O_S->BC_RangeT2 = 1000;
    std::vector<std::pair<QString, std::unique_ptr<TSkoroszyt>>> skoroszyty;
    // The order of the names fixes the indexes 0, 1 and 2 used by the builders below, and each
    // name becomes that of the file.
    for (const char* nazwa : {"karty", "flexsim", "rejestry"})
        skoroszyty.emplace_back(QString::fromLatin1(nazwa), std::make_unique<TSkoroszyt>());
    QStringList uwagi;
    BudujKartyPracy(wh, *skoroszyty[0].second, uwagi);
    BudujSkoroszytFlexSim(wh, *skoroszyty[1].second);
    BudujRejestryZasobow(*skoroszyty[2].second);
    SprawdzWLibreOffice(skoroszyty);
}

TEST_F(LibreOfficeEksporty, ShowsTheLinesOrderTableAndCycleDescriptionAsWritten)
{
    THarm_RS& wh = Zaplanuj();
    std::vector<std::pair<QString, std::unique_ptr<TSkoroszyt>>> skoroszyty;
    for (const char* nazwa : {"perla", "cykl"})
        skoroszyty.emplace_back(QString::fromLatin1(nazwa), std::make_unique<TSkoroszyt>());
    WriteOrderTableSheet(wh, skoroszyty[0].second->DodajArkusz(QString::fromUtf8("Obciążenie stanowisk")));
    ObslugaMM().OpisCyklu_ko_DoArkuszaXLS(skoroszyty[1].second->DodajArkusz(QStringLiteral("Cykl")));
    // These two cells are checked directly because an empty sheet would agree with its own empty
    // CSV file.
    EXPECT_EQ(skoroszyty[0].second->Arkusz(1)->Komorka(2, 2), QStringLiteral("1"));
    EXPECT_EQ(skoroszyty[1].second->Arkusz(1)->Komorka(2, 6), QStringLiteral("A/B,"));
    SprawdzWLibreOffice(skoroszyty);
}
