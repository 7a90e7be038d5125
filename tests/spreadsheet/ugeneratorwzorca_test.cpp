/*
 * Generates the Excel import template into a temporary folder, reads the file back and compares
 * the workbook with expectations written out here. The columns of the six data sheets are held as
 * a table, which one test walks cell by cell; notes, example rows and the _INFO_ sheet are checked
 * against lists and values of their own. The fixture builds a fresh file for each test and sets
 * the template clock to a fixed date before generating, since the date goes into the workbook.
 * What is tested is therefore the file as the reader sees it, not the generator's calls.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/czytnikxlsx.h"
#include "spreadsheet/UGeneratorWzorca.h"

namespace {

// The kind of entry check a column carries: none, a list of "tak" and "nie", or a whole number.
enum class W { Brak, TakNie, Liczba };

// One expected column. It holds no column number, because its place in the list gives it.
struct TKol {
    const char* Naglowek;
    const char* Typ; // "" for columns A and B
    const char* Komentarz;
    W Walidacja;
    double Szerokosc; // 0: not set
};

struct TArk {
    const char* Nazwa;
    std::vector<TKol> Kolumny;
};

// These two texts are shared by all six sheets, as the header comments of columns A and B.
const char* kZnacznik = "Znacznik sekcji — nie zmieniaj.";
const char* kWczytywana = "Wpisz \"tak\" żeby wiersz był wczytany, \"nie\" żeby go pominąć.";

// The order of columns within a sheet is part of the expectation: the entry at index i stands in
// column i + 1, so Pojemnosc at index 7 belongs in column 8, which is H. An entry inserted in the
// middle moves all those after it. Sheets are looked up by name, so their order here does not
// matter; the order in the workbook has a test of its own. The _INFO_ sheet has no such columns
// and is left out.
std::vector<TArk> Arkusze()
{
    return {
        {"Stanowiska",
         {{"#ZASOBY#", "", kZnacznik, W::Brak, 12},
          {"Wczytywana", "", kWczytywana, W::TakNie, 12},
          {"Id", "string", "Unikalny identyfikator stanowiska (wymagany).", W::Brak, 10},
          {"Nazwa", "string", "Nazwa wyświetlana stanowiska (wymagana).", W::Brak, 20},
          {"Kod", "string", "Kod stanowiska (opcjonalny).", W::Brak, 0},
          {"Workcenter", "string", "Identyfikator gniazda roboczego (opcjonalny).", W::Brak, 0},
          {"Kalendarz_Id", "string", "Identyfikator kalendarza (opcjonalny).", W::Brak, 14},
          {"Pojemnosc", "integer", "Pojemność stanowiska — liczba całkowita. Domyślnie: 1.", W::Liczba, 12}}},
        {"Grupy Prac",
         {{"#GRUPY_P#", "", kZnacznik, W::Brak, 0},
          {"Wczytywana", "", kWczytywana, W::TakNie, 12},
          {"Id", "string", "Unikalny identyfikator grupy pracowników (wymagany).", W::Brak, 10},
          {"Nazwa", "string", "Nazwa grupy (wymagana).", W::Brak, 20},
          {"Symbol", "string", "Symbol grupy (wymagany).", W::Brak, 12}}},
        {"Pracownicy",
         {{"#PRACOWNICY#", "", kZnacznik, W::Brak, 0},
          {"Wczytywana", "", kWczytywana, W::TakNie, 12},
          {"Id", "string", "Unikalny identyfikator pracownika (wymagany).", W::Brak, 10},
          {"Nazwa", "string", "Imię i nazwisko pracownika (wymagane).", W::Brak, 22},
          {"Symbol", "string", "Symbol pracownika (wymagany).", W::Brak, 12},
          {"Gniazdo", "string", "Identyfikator gniazda roboczego (opcjonalny).", W::Brak, 0},
          {"Kalendarz_Id", "string", "Identyfikator kalendarza (opcjonalny).", W::Brak, 14},
          {"Grupa_Id", "string",
           "Identyfikator grupy pracowników — musi istnieć w zakładce \"Grupy Prac\" (opcjonalny).", W::Brak, 12},
          {"Wartosc", "integer", "Wartość/wydajność pracownika — liczba całkowita (opcjonalna).", W::Liczba, 10}}},
        {"Operacje",
         {{"#OPERACJE#", "", kZnacznik, W::Brak, 0},
          {"Wczytywana", "", kWczytywana, W::TakNie, 12},
          {"Id", "string", "Identyfikator operacji (wymagany).", W::Brak, 8},
          {"Kod_Operacji", "string", "Kod operacji (wymagany).", W::Brak, 16},
          {"Nazwa_Operacji", "string", "Nazwa operacji (opcjonalna).", W::Brak, 20},
          {"Zasob_Id", "string",
           "Identyfikator zasobu lub grupy (wymagany — musi istnieć w zakładce \"Stanowiska\").", W::Brak, 12},
          {"Tj", "integer", "Czas operacji — liczba całkowita (wymagany).", W::Liczba, 16},
          {"Lprac", "integer", "Liczba zasobów — liczba całkowita (wymagana).", W::Liczba, 16}}},
        {"Relacje",
         {{"#RELACJE#", "", kZnacznik, W::Brak, 0},
          {"Wczytywana", "", kWczytywana, W::TakNie, 12},
          {"Id", "string", "Identyfikator relacji (opcjonalny).", W::Brak, 8},
          {"ID_Poprzednia", "string", "ID operacji poprzedniej (Początek relacji) — wymagany.", W::Brak, 16},
          {"ID_Nastepna", "string", "ID operacji następnej (Koniec relacji) — wymagany.", W::Brak, 14},
          {"TypRelacji", "integer", "Typ relacji jako liczba całkowita (opcjonalny).", W::Liczba, 12},
          {"Opoznienie", "integer", "Opóźnienie jako liczba całkowita (opcjonalne).", W::Liczba, 14}}},
        {"Zlecenia",
         {{"#ZLECENIA#", "", kZnacznik, W::Brak, 0},
          {"Wczytywana", "", kWczytywana, W::TakNie, 12},
          {"Liczba_Zlecen", "integer", "Liczba zleceń tego typu — liczba całkowita (wymagana gdy wczytywana=tak).",
           W::Liczba, 16},
          {"Id", "string", "Identyfikator zlecenia (wymagany).", W::Brak, 10},
          {"Nazwa", "string", "Nazwa zlecenia (opcjonalna).", W::Brak, 18},
          {"Symbol", "string", "Symbol zlecenia (opcjonalny).", W::Brak, 0},
          {"Proces_Gl", "string", "Identyfikator głównego procesu (opcjonalny).", W::Brak, 0},
          {"Last_Oper", "string", "ID ostatniej operacji procesu, na który ma być zlecenie (wymagana).", W::Brak, 20},
          {"Strategia", "string", "Strategia planowania (opcjonalna).", W::Brak, 14},
          {"Liczba_Szt", "integer", "Liczba sztuk — liczba całkowita (opcjonalna).", W::Liczba, 12},
          {"Szt_w_partii", "integer", "Sztuki w partii — liczba całkowita (opcjonalna).", W::Liczba, 14},
          {"Przeplyw", "string", "Przepływ (opcjonalny).", W::Brak, 0},
          {"Rozp_int", "integer", "Rozplanowanie int — liczba całkowita (opcjonalna).", W::Liczba, 0},
          {"Termin_int", "integer", "Termin int — liczba całkowita (opcjonalna).", W::Liczba, 0},
          {"Priorytet", "integer", "Priorytet — liczba całkowita (opcjonalna).", W::Liczba, 0},
          {"Kara", "integer", "Kara — liczba całkowita (opcjonalna).", W::Liczba, 0}}},
    };
}

// The literals contain Polish letters, so they are decoded as UTF-8 before being compared with
// cell texts.
QString U(const char* t)
{
    return QString::fromUtf8(t);
}

// Finds the first validation whose range starts in the given column, or nullptr if there is none.
// The pointer leads into the sheet's own list, so it is good only while the workbook lives. A
// second validation on the same column is not seen here; the count in the column test catches it.
const TWalidacja* WalidacjaKolumny(const TArkuszPamieci& a, int kolumna)
{
    for (const TWalidacja& w : a.Walidacje())
        if (w.Zakres.Kolumna1 == kolumna)
            return &w;
    return nullptr;
}

// Cells besides the header rows, (row, column, text): notes in the note
// style, the rest plain unless listed in the header style.
struct TKomorkaWzorca {
    int Wiersz;
    int Kolumna;
    const char* Tekst;
};

// Holds the generated workbook for one test. The folder is declared first, so it is removed last,
// after the workbook read from it is gone.
class GeneratorWzorca : public ::testing::Test {
protected:
    void SetUp() override
    {
        TemplateClock() = [] { return QDate(2026, 3, 7); };
        plik = QDir(folder.path()).filePath(QStringLiteral("wzorzec.xlsx"));
        GenerateExcelImportTemplate(plik);
        // The tests look at this copy read from disk, so a value lost in writing or in reading
        // fails them alike.
        wzorzec = CzytajXlsx(plik);
    }
    // The clock outlives the test, so without this later tests in the same program would go on
    // seeing the fixed date.
    void TearDown() override { TemplateClock() = [] { return QDate::currentDate(); }; }
    // The name must be that of an existing sheet, since the result of the lookup is dereferenced
    // unchecked.
    const TArkuszPamieci& Arkusz(const char* nazwa) const { return *wzorzec->Arkusz(U(nazwa)); }

    QTemporaryDir folder;
    QString plik;
    std::unique_ptr<TSkoroszyt> wzorzec;
};

// The colours are compared as exact numbers, and the same four serve all the sheets.
const TColor kTloNaglowka = 13037518;
const TColor kCzcionkaNaglowka = 24832;
const TColor kTloNotatki = 16775885;
const TColor kCzcionkaNotatki = 6710784;

// Checks the style alone, leaving the text to the caller, because header style is also used on
// cells that are not headers, such as H3 of Stanowiska. Italics may be either unset or switched
// off.
void SprawdzNaglowek(const TArkuszPamieci& a, int w, int k, const std::string& gdzie)
{
    const TStylKomorki s = a.StylKomorki(w, k);
    EXPECT_EQ(s.Wypelnienie, kTloNaglowka) << gdzie;
    EXPECT_EQ(s.KolorCzcionki, kCzcionkaNaglowka) << gdzie;
    EXPECT_FALSE(s.Kursywa.value_or(false)) << gdzie;
}

// Checks text and style together. Unlike in a header, italics must be set here: an unset value
// does not equal true and fails.
void SprawdzNotatke(const TArkuszPamieci& a, int w, int k, const char* tekst, const std::string& gdzie)
{
    EXPECT_EQ(a.Komorka(w, k), U(tekst)) << gdzie;
    const TStylKomorki s = a.StylKomorki(w, k);
    EXPECT_EQ(s.Wypelnienie, kTloNotatki) << gdzie;
    EXPECT_EQ(s.KolorCzcionki, kCzcionkaNotatki) << gdzie;
    EXPECT_EQ(s.Kursywa, true) << gdzie;
}

} // namespace

TEST_F(GeneratorWzorca, SheetsComeInTheirOrderWithTheFirstActive)
{
    QStringList nazwy;
    // Sheets are numbered from 1, hence the start at 1 and the inclusive end.
    for (int n = 1; n <= wzorzec->LiczbaArkuszy(); ++n)
        nazwy << wzorzec->NazwaArkusza(n);
    // _INFO_ stands before Zlecenia, not at the end.
    EXPECT_EQ(nazwy, QStringList({U("Stanowiska"), U("Grupy Prac"), U("Pracownicy"), U("Operacje"), U("Relacje"),
                                  U("_INFO_"), U("Zlecenia")}));
    EXPECT_EQ(wzorzec->AktywnyArkusz(), 1);
}

TEST_F(GeneratorWzorca, EveryColumnHasItsHeaderTypeCommentValidationAndWidth)
{
    for (const TArk& ark : Arkusze()) {
        const TArkuszPamieci& a = Arkusz(ark.Nazwa);
        // The two frozen rows are the headers and the types below them.
        EXPECT_EQ(a.ZamrozoneWiersze(), 2) << ark.Nazwa;
        int walidacje = 0;
        for (size_t i = 0; i < ark.Kolumny.size(); ++i) {
            const TKol& kol = ark.Kolumny[i];
            // Columns are numbered from 1 while the list starts at 0.
            const int k = static_cast<int>(i) + 1;
            // Added to each failure message, since the same checks run for dozens of cells and the
            // line alone would not tell which one failed.
            const std::string gdzie = std::string(ark.Nazwa) + " " + kol.Naglowek;
            EXPECT_EQ(a.Komorka(1, k), U(kol.Naglowek)) << gdzie;
            SprawdzNaglowek(a, 1, k, gdzie);
            EXPECT_EQ(a.Komorka(2, k), U(kol.Typ)) << gdzie;
            // Columns A and B have no type, so their second cell must be empty and its style is
            // left unchecked.
            if (*kol.Typ)
                SprawdzNaglowek(a, 2, k, gdzie);
            EXPECT_EQ(a.Komentarz(1, k), U(kol.Komentarz)) << gdzie;
            // The map holds an entry for a column only if a width was set. A 0 in the table
            // therefore asks for no entry at all, not for a width of 0.
            const auto szerokosc = a.SzerokosciKolumn().find(k);
            if (kol.Szerokosc > 0)
                EXPECT_TRUE(szerokosc != a.SzerokosciKolumn().end() && szerokosc->second == kol.Szerokosc) << gdzie;
            else
                EXPECT_TRUE(szerokosc == a.SzerokosciKolumn().end()) << gdzie;
            const TWalidacja* w = WalidacjaKolumny(a, k);
            // Compares both ways: a missing validation fails, and so does one on a column that
            // should have none. Being an ASSERT, it ends the test before a missing one could be
            // passed over below.
            ASSERT_EQ(w != nullptr, kol.Walidacja != W::Brak) << gdzie;
            if (!w)
                continue;
            ++walidacje;
            // One column wide, rows 5 to 500. For Tj in column 7 of Operacje that is {5, 7, 500,
            // 7}.
            EXPECT_EQ(w->Zakres, (TZakresKomorek{5, k, 500, k})) << gdzie;
            EXPECT_EQ(w->TytulBledu, U("Nieprawidłowa wartość")) << gdzie;
            if (kol.Walidacja == W::TakNie) {
                EXPECT_EQ(w->Rodzaj, TWalidacja::TRodzaj::Lista) << gdzie;
                EXPECT_EQ(w->Elementy, QStringList({U("tak"), U("nie")})) << gdzie;
                EXPECT_EQ(w->KomunikatBledu, U("Wpisz \"tak\" lub \"nie\".")) << gdzie;
            } else {
                EXPECT_EQ(w->Rodzaj, TWalidacja::TRodzaj::Calkowita) << gdzie;
                // The limits are the full range of a signed 32-bit integer.
                EXPECT_EQ(w->Minimum, -2147483648LL) << gdzie;
                EXPECT_EQ(w->Maksimum, 2147483647LL) << gdzie;
                EXPECT_EQ(w->KomunikatBledu,
                          U("Kolumna \"") + U(kol.Naglowek) + U("\" przyjmuje tylko liczby całkowite.")) << gdzie;
            }
        }
        // Catches validations that the lookup by column cannot show: a second one on the same
        // column, or one beyond the last listed column.
        EXPECT_EQ(static_cast<int>(a.Walidacje().size()), walidacje) << ark.Nazwa;
    }
    // The loop above builds its expected message from the header. This spells one out in full, so
    // a mistake in the way it is put together would show.
    EXPECT_EQ(WalidacjaKolumny(Arkusz("Stanowiska"), 8)->KomunikatBledu,
              U("Kolumna \"Pojemnosc\" przyjmuje tylko liczby całkowite."));
}

TEST_F(GeneratorWzorca, NotesLegendsAndExampleRowsStandWhereTheyBelong)
{
    // The legend's column is listed for each sheet because its distance from the last column
    // varies: Stanowiska has 8 columns and the legend in 11, Grupy Prac 5 and 9, Zlecenia 16 and
    // 18.
    const std::vector<std::pair<const char*, int>> legendy = {{"Stanowiska", 11}, {"Grupy Prac", 9}, {"Pracownicy", 12},
                                                               {"Operacje", 11},   {"Relacje", 9},    {"Zlecenia", 18}};
    for (const auto& [nazwa, kolumna] : legendy) {
        SprawdzNotatke(Arkusz(nazwa), 4, kolumna, "obowiązkowe", nazwa);
        SprawdzNotatke(Arkusz(nazwa), 5, kolumna, "mogą być pominięte — program przydzieli wartości domyślne", nazwa);
    }
    SprawdzNotatke(Arkusz("Stanowiska"), 3, 10, "wartości przyjmowane domyślnie", "J3");
    // The default for Pojemnosc, the same 1 that the column's comment names. It has header style,
    // and the note in J3 explains it.
    EXPECT_EQ(Arkusz("Stanowiska").Komorka(3, 8), U("1"));
    SprawdzNaglowek(Arkusz("Stanowiska"), 3, 8, "H3");
    EXPECT_EQ(Arkusz("Stanowiska").SzerokosciKolumn().at(10), 32);
    EXPECT_EQ(Arkusz("Stanowiska").SzerokosciKolumn().at(11), 52);
    SprawdzNotatke(Arkusz("Operacje"), 6, 7, "Czas operacji", "G6");
    SprawdzNotatke(Arkusz("Operacje"), 6, 8, "Liczba zasobów", "H6");
    // The text serves as the failure label too, being different for each of the four cells.
    for (const auto& [w, k, t] : std::vector<TKomorkaWzorca>{{5, 4, "Początek"}, {5, 5, "Koniec"}, {7, 4, "Poprzednik"},
                                                             {7, 5, "Następnik"}})
        SprawdzNotatke(Arkusz("Relacje"), w, k, t, t);
    // Column 8 of Zlecenia is Last_Oper, so this hint stands directly under the header and type it
    // explains.
    EXPECT_EQ(Arkusz("Zlecenia").Komorka(3, 8), U("ostatnia operacja procesu, na który ma być zlecenie"));
    SprawdzNaglowek(Arkusz("Zlecenia"), 3, 8, "Zlecenia H3");
    // Belongs to the example row that has "nie" in column B, the first one in the Pracownicy list
    // below.
    EXPECT_EQ(Arkusz("Pracownicy").Komentarz(5, 2), U("Ten wiersz ma \"nie\" — zostanie zignorowany podczas importu."));

    // A selection of cells, not whole rows. An empty text is a check as well: the cell must have
    // been left blank. The examples start at different rows, as in Operacje, where row 6 is taken
    // by notes and the data begins in row 7.
    const std::vector<std::pair<const char*, std::vector<TKomorkaWzorca>>> przyklady = {
        {"Stanowiska", {{6, 2, "tak"}, {6, 3, "A"}, {6, 4, "St.A"}, {6, 7, "K1"}, {6, 8, "5"}, {7, 3, "B"}, {7, 8, "3"},
                        {8, 3, "C"}, {8, 4, "St.C"}, {8, 8, "1"}, {6, 5, ""}, {6, 6, ""}}},
        {"Grupy Prac", {{5, 2, "tak"}, {5, 3, "GrPA"}, {5, 5, "SGR1"}, {7, 3, "GrPC"}, {7, 4, "GrPC"}, {7, 5, "SGR3"}}},
        {"Pracownicy", {{5, 2, "nie"}, {5, 3, "GrPA"}, {6, 4, "Pracownik A1"}, {6, 6, ""}, {6, 7, "K1"}, {6, 8, "GrPA"},
                        {6, 9, "1"}, {7, 3, "PrA2"}}},
        {"Operacje", {{7, 2, "tak"}, {7, 3, "1"}, {7, 4, "OpA1"}, {7, 5, ""}, {7, 6, "A"}, {7, 7, "1"}, {7, 8, "1"},
                      {8, 2, "tak"}, {8, 3, ""}, {8, 6, "GrPA"}, {8, 7, ""}, {8, 8, "3"}}},
        {"Relacje", {{9, 2, "tak"}, {9, 4, "1"}, {9, 5, "2"}, {11, 4, "3"}, {11, 5, "4"}, {9, 3, ""}}},
        {"Zlecenia", {{6, 2, "tak"}, {6, 3, "5"}, {6, 4, "Z1"}, {6, 8, "17"}, {7, 2, ""}, {7, 4, "Z2"}, {8, 3, "1"},
                      {9, 3, ""}, {9, 4, "Z4"}, {9, 8, "5"}}},
    };
    for (const auto& [nazwa, komorki] : przyklady)
        for (const auto& [w, k, t] : komorki) {
            EXPECT_EQ(Arkusz(nazwa).Komorka(w, k), U(t)) << nazwa << " " << w << "," << k;
            // Compares the whole style with a default one, so fill, font colour or italics
            // spilling over from headers and notes would fail.
            EXPECT_EQ(Arkusz(nazwa).StylKomorki(w, k), TStylKomorki()) << nazwa << " " << w << "," << k;
        }
}

TEST_F(GeneratorWzorca, TheInformationSheetCarriesTheVersionAndTheInjectedDate)
{
    const TArkuszPamieci& a = Arkusz("_INFO_");
    EXPECT_EQ(a.Komorka(1, 1), U("WERSJA WZORCA"));
    EXPECT_EQ(a.StylKomorki(1, 1).Pogrubienie, true);
    EXPECT_EQ(a.Komorka(1, 2), U("2.1"));
    EXPECT_EQ(a.StylKomorki(1, 2).KolorCzcionki, TColor(13369344));
    EXPECT_EQ(a.Komorka(2, 1), U("DATA GENERACJI"));
    // The date set by the fixture, 7 March 2026. Month and day both have one digit, so the leading
    // zeros are checked too.
    EXPECT_EQ(a.Komorka(2, 2), U("2026-03-07"));
    EXPECT_EQ(a.Komorka(3, 1), U("WYGENEROWANO PRZEZ"));
    EXPECT_EQ(a.Komorka(3, 2), U("MójProgram"));
    EXPECT_EQ(a.Komorka(5, 1), U("UWAGA"));
    // Only the beginning is fixed, so the rest of the warning may be reworded without touching
    // this test.
    EXPECT_TRUE(a.Komorka(5, 2).startsWith(U("Nie zmieniaj wartości WERSJA WZORCA")));
    EXPECT_EQ(a.StylKomorki(5, 2).Zawijanie, true);
    // at() throws when the row has no height of its own, which also fails the test.
    EXPECT_EQ(a.WysokosciWierszy().at(5), 50);
    EXPECT_EQ(a.SzerokosciKolumn().at(1), 22);
    EXPECT_EQ(a.SzerokosciKolumn().at(2), 80);
    EXPECT_TRUE(a.Komentarze().empty());
    EXPECT_TRUE(a.Walidacje().empty());
}

TEST_F(GeneratorWzorca, AFolderThatCannotBeWrittenRaisesAndLeavesNoFile)
{
    // The folder "brak" does not exist, and the generator is expected to raise rather than create
    // it. The file made in SetUp lies elsewhere and does not affect the check.
    const QString zly = QDir(folder.path()).filePath(QStringLiteral("brak/wzorzec.xlsx"));
    EXPECT_THROW(GenerateExcelImportTemplate(zly), std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(zly));
}
