/*
 * Builds the import template in memory and saves it as an xlsx file. On a data sheet one table of
 * columns drives the header, type and comment cells first and the validations and widths last. The
 * notes and example rows in between are placed by column number and must be moved by hand when
 * columns shift. The tag in A1 and the header names are what TObslugaXLS looks for, so a change to
 * them has to be made there too. The save command passes the chosen name to the generator, which
 * shows progress through an optional hook.
 */
#include "spreadsheet/UGeneratorWzorca.h"

#include <QStringList>
#include <stdexcept>

#include "platform/dialogservice.h"
#include "platform/skoroszyt.h"
#include "platform/zapisxlsx.h"

namespace {

// Validations cover these rows of their column.
constexpr int kPierwszyWierszDanych = 5;
// Rows 1 and 2 hold headers and types, rows 3 and 4 at most notes or a default, so the checks
// start at row 5. Rows past 500 get no check in the spreadsheet, yet the import reads them.
constexpr int kOstatniWierszDanych = 500;

TStylKomorki StylNaglowka()
{
    TStylKomorki s;
    s.Wypelnienie = 13037518;
    s.KolorCzcionki = 24832;
    return s;
}

TStylKomorki StylNotatki()
{
    TStylKomorki s;
    s.Wypelnienie = 16775885;
    s.KolorCzcionki = 6710784;
    s.Kursywa = true;
    return s;
}

void WriteTextCell(TArkuszPamieci& sheet, int row, int col, const QString& text)
{
    sheet.UstawKomorke(row, col, text);
}

void WriteIntegerCell(TArkuszPamieci& sheet, int row, int col, int value)
{
    sheet.UstawLiczbe(row, col, value);
}

void WriteHeaderCell(TArkuszPamieci& sheet, int row, int col, const QString& text)
{
    WriteTextCell(sheet, row, col, text);
    sheet.UstawStyl({row, col, row, col}, StylNaglowka());
}

void WriteNoteCell(TArkuszPamieci& sheet, int row, int col, const QString& text)
{
    WriteTextCell(sheet, row, col, text);
    sheet.UstawStyl({row, col, row, col}, StylNotatki());
}

void SetCellComment(TArkuszPamieci& sheet, int row, int col, const QString& text)
{
    sheet.UstawKomentarz(row, col, text);
}

const QString kNieprawidlowa = QStringLiteral("Nieprawidłowa wartość");

// A list is written as its two items: the file separates items by commas.
void AddYesNoValidation(TArkuszPamieci& sheet, int col)
{
    // The import takes a row whose mark reads "tak" in upper or lower case, so the first item is
    // tied to the test in Importuj. The two zeros stand in the place of the number bounds, which a
    // list does not need.
    sheet.DodajWalidacje({{kPierwszyWierszDanych, col, kOstatniWierszDanych, col},
                          TWalidacja::TRodzaj::Lista,
                          {QStringLiteral("tak"), QStringLiteral("nie")},
                          0,
                          0,
                          kNieprawidlowa,
                          QStringLiteral("Wpisz \"tak\" lub \"nie\".")});
}

void AddIntegerValidation(TArkuszPamieci& sheet, int col, const QString& header)
{
    // The bounds are those of a signed 32-bit integer, the type in which the import keeps its
    // defaults.
    sheet.DodajWalidacje({{kPierwszyWierszDanych, col, kOstatniWierszDanych, col},
                          TWalidacja::TRodzaj::Calkowita,
                          {},
                          -2147483648LL,
                          2147483647LL,
                          kNieprawidlowa,
                          QStringLiteral("Kolumna \"") + header + QStringLiteral("\" przyjmuje tylko liczby całkowite.")});
}

// col must lie to the right of the sheet's last column. The import looks up columns by their
// header in row 1, so a note without one is not read, and row 5 can hold example data beside it,
// as on the groups sheet.
void WriteLegend(TArkuszPamieci& sheet, int col)
{
    WriteNoteCell(sheet, 4, col, QStringLiteral("obowiązkowe"));
    WriteNoteCell(sheet, 5, col, QStringLiteral("mogą być pominięte — program przydzieli wartości domyślne"));
}

void SetColumnWidth(TArkuszPamieci& sheet, int col, double width)
{
    sheet.UstawSzerokoscKolumny(col, width);
}

void FreezeHeaderRows(TArkuszPamieci& sheet)
{
    sheet.ZamrozWiersze(2);
}

// Headers from column A; types and comments run parallel to them.
void WriteHeaderRows(TArkuszPamieci& sheet, const QStringList& headers, const QStringList& comments, const QStringList& types)
{
    // Cells count from 1, so item 0 goes to column A. An empty text leaves its cell untouched, and
    // the parallel lists may be shorter than the headers.
    for (int i = 0; i < headers.size(); ++i) {
        if (!headers[i].isEmpty())
            WriteHeaderCell(sheet, 1, i + 1, headers[i]);
        // The type stays empty for columns A and B. That matters to the import, which starts at
        // row 2 and passes over the type row because its mark is not "tak".
        if (i < types.size() && !types[i].isEmpty())
            WriteHeaderCell(sheet, 2, i + 1, types[i]);
        if (i < comments.size() && !comments[i].isEmpty())
            SetCellComment(sheet, 1, i + 1, comments[i]);
    }
}

const QString kKomentarzZnacznika = QStringLiteral("Znacznik sekcji — nie zmieniaj.");
const QString kKomentarzWczytywania = QStringLiteral("Wpisz \"tak\" żeby wiersz był wczytany, \"nie\" żeby go pominąć.");

// One sheet's columns from C on: header, type, comment, width (0 for
// none). An "integer" column gets a whole-number validation.
struct TKolumna {
    // Must match the field name in the importer's lists, apart from case: "Lprac" here is found as
    // "LPrac" there.
    const char* Naglowek;
    // Shown in row 2; the exact text "integer" also brings the number check.
    const char* Typ;
    QString Komentarz;
    double Szerokosc;
};

// Puts the tag and the load mark before the given columns, so kolumny[0] lands in column C.
// WalidacjeISzerokosci must get the same list, or checks and widths fall on other columns.
void Kolumny(TArkuszPamieci& sheet, const QString& tag, const std::vector<TKolumna>& kolumny)
{
    QStringList headers = {tag, QStringLiteral("Wczytywana")};
    QStringList comments = {kKomentarzZnacznika, kKomentarzWczytywania};
    QStringList types = {QString(), QString()};
    for (const TKolumna& k : kolumny) {
        headers << QString::fromUtf8(k.Naglowek);
        comments << k.Komentarz;
        types << QString::fromUtf8(k.Typ);
    }
    WriteHeaderRows(sheet, headers, comments, types);
}

// Yes/no first, then the integer columns from left to right; then widths.
void WalidacjeISzerokosci(TArkuszPamieci& sheet, const std::vector<TKolumna>& kolumny, double szerokoscA)
{
    AddYesNoValidation(sheet, 2);
    // Index 0 is column 3: on the workstations sheet Pojemnosc has index 5 and so gets its check
    // in column 8 (H).
    for (size_t i = 0; i < kolumny.size(); ++i)
        if (QLatin1String(kolumny[i].Typ) == QLatin1String("integer"))
            AddIntegerValidation(sheet, static_cast<int>(i) + 3, QString::fromUtf8(kolumny[i].Naglowek));
    if (szerokoscA > 0)
        SetColumnWidth(sheet, 1, szerokoscA);
    SetColumnWidth(sheet, 2, 12);
    for (size_t i = 0; i < kolumny.size(); ++i)
        if (kolumny[i].Szerokosc > 0)
            SetColumnWidth(sheet, static_cast<int>(i) + 3, kolumny[i].Szerokosc);
}

const char* kS = "string";
const char* kI = "integer";

// Writes one example row from pairs of column and value; columns not named stay empty, and numbers
// have their own list so that they are not stored as text.
void Wiersz(TArkuszPamieci& sheet, int row, const std::vector<std::pair<int, QString>>& teksty,
            const std::vector<std::pair<int, int>>& liczby = {})
{
    for (const auto& [col, tekst] : teksty)
        WriteTextCell(sheet, row, col, tekst);
    for (const auto& [col, liczba] : liczby)
        WriteIntegerCell(sheet, row, col, liczba);
}

QString Q(const char* tekst)
{
    return QString::fromUtf8(tekst);
}

void BuildSheetStanowiska(TArkuszPamieci& sheet)
{
    const std::vector<TKolumna> kolumny = {
        {"Id", kS, Q("Unikalny identyfikator stanowiska (wymagany)."), 10},
        {"Nazwa", kS, Q("Nazwa wyświetlana stanowiska (wymagana)."), 20},
        {"Kod", kS, Q("Kod stanowiska (opcjonalny)."), 0},
        {"Workcenter", kS, Q("Identyfikator gniazda roboczego (opcjonalny)."), 0},
        {"Kalendarz_Id", kS, Q("Identyfikator kalendarza (opcjonalny)."), 14},
        {"Pojemnosc", kI, Q("Pojemność stanowiska — liczba całkowita. Domyślnie: 1."), 12},
    };
    Kolumny(sheet, QStringLiteral("#ZASOBY#"), kolumny);
    // Stands under Pojemnosc and shows its default, so it has to agree with the 1 that
    // ImportujZasoby falls back on. Row 3 has no load mark and is not imported.
    WriteHeaderCell(sheet, 3, 8, QStringLiteral("1"));
    WriteNoteCell(sheet, 3, 10, QStringLiteral("wartości przyjmowane domyślnie"));
    WriteLegend(sheet, 11);
    Wiersz(sheet, 6, {{2, Q("tak")}, {3, Q("A")}, {4, Q("St.A")}, {7, Q("K1")}}, {{8, 5}});
    Wiersz(sheet, 7, {{2, Q("tak")}, {3, Q("B")}, {4, Q("St.B")}, {7, Q("K1")}}, {{8, 3}});
    Wiersz(sheet, 8, {{2, Q("tak")}, {3, Q("C")}, {4, Q("St.C")}, {7, Q("K1")}}, {{8, 1}});
    WalidacjeISzerokosci(sheet, kolumny, 12);
    SetColumnWidth(sheet, 10, 32);
    SetColumnWidth(sheet, 11, 52);
    FreezeHeaderRows(sheet);
}

void BuildSheetGrupyPrac(TArkuszPamieci& sheet)
{
    const std::vector<TKolumna> kolumny = {
        {"Id", kS, Q("Unikalny identyfikator grupy pracowników (wymagany)."), 10},
        {"Nazwa", kS, Q("Nazwa grupy (wymagana)."), 20},
        {"Symbol", kS, Q("Symbol grupy (wymagany)."), 12},
    };
    Kolumny(sheet, QStringLiteral("#GRUPY_P#"), kolumny);
    WriteLegend(sheet, 9);
    // The examples start in row 5 here, beside the legend's second note in column 9. GrPA is the
    // group that the workers and operations sheets refer to.
    Wiersz(sheet, 5, {{2, Q("tak")}, {3, Q("GrPA")}, {4, Q("GrPA")}, {5, Q("SGR1")}});
    Wiersz(sheet, 6, {{2, Q("tak")}, {3, Q("GrPB")}, {4, Q("GrPB")}, {5, Q("SGR2")}});
    Wiersz(sheet, 7, {{2, Q("tak")}, {3, Q("GrPC")}, {4, Q("GrPC")}, {5, Q("SGR3")}});
    WalidacjeISzerokosci(sheet, kolumny, 0);
    FreezeHeaderRows(sheet);
}

void BuildSheetPracownicy(TArkuszPamieci& sheet)
{
    const std::vector<TKolumna> kolumny = {
        {"Id", kS, Q("Unikalny identyfikator pracownika (wymagany)."), 10},
        {"Nazwa", kS, Q("Imię i nazwisko pracownika (wymagane)."), 22},
        {"Symbol", kS, Q("Symbol pracownika (wymagany)."), 12},
        {"Gniazdo", kS, Q("Identyfikator gniazda roboczego (opcjonalny)."), 0},
        {"Kalendarz_Id", kS, Q("Identyfikator kalendarza (opcjonalny)."), 14},
        {"Grupa_Id", kS,
         Q("Identyfikator grupy pracowników — musi istnieć w zakładce \"Grupy Prac\" (opcjonalny)."), 12},
        {"Wartosc", kI, Q("Wartość/wydajność pracownika — liczba całkowita (opcjonalna)."), 10},
    };
    Kolumny(sheet, QStringLiteral("#PRACOWNICY#"), kolumny);
    WriteLegend(sheet, 12);
    // Marked "nie" to show how a row is left out; the next two rows are imported as workers of
    // GrPA.
    Wiersz(sheet, 5, {{2, Q("nie")}, {3, Q("GrPA")}});
    SetCellComment(sheet, 5, 2, Q("Ten wiersz ma \"nie\" — zostanie zignorowany podczas importu."));
    Wiersz(sheet, 6, {{2, Q("tak")}, {3, Q("PrA1")}, {4, Q("Pracownik A1")}, {5, Q("PrA1")}, {7, Q("K1")}, {8, Q("GrPA")}},
           {{9, 1}});
    Wiersz(sheet, 7, {{2, Q("tak")}, {3, Q("PrA2")}, {4, Q("Pracownik A2")}, {5, Q("PrA2")}, {7, Q("K1")}, {8, Q("GrPA")}},
           {{9, 1}});
    WalidacjeISzerokosci(sheet, kolumny, 0);
    FreezeHeaderRows(sheet);
}

void BuildSheetOperacje(TArkuszPamieci& sheet)
{
    const std::vector<TKolumna> kolumny = {
        {"Id", kS, Q("Identyfikator operacji (wymagany)."), 8},
        {"Kod_Operacji", kS, Q("Kod operacji (wymagany)."), 16},
        {"Nazwa_Operacji", kS, Q("Nazwa operacji (opcjonalna)."), 20},
        {"Zasob_Id", kS, Q("Identyfikator zasobu lub grupy (wymagany — musi istnieć w zakładce \"Stanowiska\")."), 12},
        {"Tj", kI, Q("Czas operacji — liczba całkowita (wymagany)."), 16},
        {"Lprac", kI, Q("Liczba zasobów — liczba całkowita (wymagana)."), 16},
    };
    Kolumny(sheet, QStringLiteral("#OPERACJE#"), kolumny);
    WriteLegend(sheet, 11);
    // Notes may stand within the data columns here, since column B of row 6 is empty and the
    // import skips the row.
    WriteNoteCell(sheet, 6, 7, Q("Czas operacji"));
    WriteNoteCell(sheet, 6, 8, Q("Liczba zasobów"));
    Wiersz(sheet, 7, {{2, Q("tak")}, {3, Q("1")}, {4, Q("OpA1")}, {6, Q("A")}}, {{7, 1}, {8, 1}});
    Wiersz(sheet, 8, {{2, Q("tak")}, {6, Q("GrPA")}}, {{8, 3}});
    // Gives just a resource, the group GrPA, and a count of 3. With Tj left empty the import
    // stores -1 for it.
    WalidacjeISzerokosci(sheet, kolumny, 0);
    FreezeHeaderRows(sheet);
}

void BuildSheetRelacje(TArkuszPamieci& sheet)
{
    const std::vector<TKolumna> kolumny = {
        {"Id", kS, Q("Identyfikator relacji (opcjonalny)."), 8},
        {"ID_Poprzednia", kS, Q("ID operacji poprzedniej (Początek relacji) — wymagany."), 16},
        {"ID_Nastepna", kS, Q("ID operacji następnej (Koniec relacji) — wymagany."), 14},
        {"TypRelacji", kI, Q("Typ relacji jako liczba całkowita (opcjonalny)."), 12},
        {"Opoznienie", kI, Q("Opóźnienie jako liczba całkowita (opcjonalne)."), 14},
    };
    Kolumny(sheet, QStringLiteral("#RELACJE#"), kolumny);
    WriteLegend(sheet, 9);
    // Rows 5 and 7 explain the two columns and carry no mark, so the examples start further down
    // than on the other sheets, in row 9.
    WriteNoteCell(sheet, 5, 4, Q("Początek"));
    WriteNoteCell(sheet, 5, 5, Q("Koniec"));
    WriteNoteCell(sheet, 7, 4, Q("Poprzednik"));
    WriteNoteCell(sheet, 7, 5, Q("Następnik"));
    // Three links that chain operations 1, 2, 3 and 4. Type and delay are left empty, which the
    // import stores as 0.
    Wiersz(sheet, 9, {{2, Q("tak")}, {4, Q("1")}, {5, Q("2")}});
    Wiersz(sheet, 10, {{2, Q("tak")}, {4, Q("2")}, {5, Q("3")}});
    Wiersz(sheet, 11, {{2, Q("tak")}, {4, Q("3")}, {5, Q("4")}});
    WalidacjeISzerokosci(sheet, kolumny, 0);
    FreezeHeaderRows(sheet);
}

void BuildSheetZlecenia(TArkuszPamieci& sheet)
{
    // The number of orders comes first, so Id is column 4 here and not column 3 as on the other
    // data sheets.
    const std::vector<TKolumna> kolumny = {
        {"Liczba_Zlecen", kI, Q("Liczba zleceń tego typu — liczba całkowita (wymagana gdy wczytywana=tak)."), 16},
        {"Id", kS, Q("Identyfikator zlecenia (wymagany)."), 10},
        {"Nazwa", kS, Q("Nazwa zlecenia (opcjonalna)."), 18},
        {"Symbol", kS, Q("Symbol zlecenia (opcjonalny)."), 0},
        {"Proces_Gl", kS, Q("Identyfikator głównego procesu (opcjonalny)."), 0},
        {"Last_Oper", kS, Q("ID ostatniej operacji procesu, na który ma być zlecenie (wymagana)."), 20},
        {"Strategia", kS, Q("Strategia planowania (opcjonalna)."), 14},
        {"Liczba_Szt", kI, Q("Liczba sztuk — liczba całkowita (opcjonalna)."), 12},
        {"Szt_w_partii", kI, Q("Sztuki w partii — liczba całkowita (opcjonalna)."), 14},
        {"Przeplyw", kS, Q("Przepływ (opcjonalny)."), 0},
        {"Rozp_int", kI, Q("Rozplanowanie int — liczba całkowita (opcjonalna)."), 0},
        {"Termin_int", kI, Q("Termin int — liczba całkowita (opcjonalna)."), 0},
        {"Priorytet", kI, Q("Priorytet — liczba całkowita (opcjonalna)."), 0},
        {"Kara", kI, Q("Kara — liczba całkowita (opcjonalna)."), 0},
    };
    Kolumny(sheet, QStringLiteral("#ZLECENIA#"), kolumny);
    WriteHeaderCell(sheet, 3, 8, Q("ostatnia operacja procesu, na który ma być zlecenie"));
    WriteLegend(sheet, 18);
    // Five orders of Z1 with 17 as the last operation. Last_Oper is a string column although the
    // examples give it as a number; the import reads the cell as text.
    Wiersz(sheet, 6, {{2, Q("tak")}, {4, Q("Z1")}}, {{3, 5}, {8, 17}});
    // Rows 7 to 9 leave the mark empty, so importing the template as generated takes Z1 alone.
    Wiersz(sheet, 7, {{4, Q("Z2")}}, {{3, 2}, {8, 2}});
    Wiersz(sheet, 8, {{4, Q("Z3")}}, {{3, 1}, {8, 10}});
    Wiersz(sheet, 9, {{4, Q("Z4")}}, {{8, 5}});
    WalidacjeISzerokosci(sheet, kolumny, 0);
    FreezeHeaderRows(sheet);
}

// A1 holds a caption instead of a tag, so the import matches this sheet with no kind of data and
// passes it by.
void BuildInfoSheet(TArkuszPamieci& sheet)
{
    TStylKomorki pogrubiony;
    pogrubiony.Pogrubienie = true;
    TStylKomorki wersja = pogrubiony;
    wersja.KolorCzcionki = 13369344;
    TStylKomorki zawijany;
    zawijany.Zawijanie = true;
    WriteTextCell(sheet, 1, 1, Q("WERSJA WZORCA"));
    sheet.UstawStyl({1, 1, 1, 1}, pogrubiony);
    WriteTextCell(sheet, 1, 2, Q("2.1"));
    sheet.UstawStyl({1, 2, 1, 2}, wersja);
    WriteTextCell(sheet, 2, 1, Q("DATA GENERACJI"));
    // The first call fetches the clock, the second asks it for the date; the clock must hold a
    // function, as an empty one would throw.
    WriteTextCell(sheet, 2, 2, TemplateClock()().toString(QStringLiteral("yyyy-MM-dd")));
    WriteTextCell(sheet, 3, 1, Q("WYGENEROWANO PRZEZ"));
    WriteTextCell(sheet, 3, 2, Q("MójProgram"));
    WriteTextCell(sheet, 5, 1, Q("UWAGA"));
    sheet.UstawStyl({5, 1, 5, 1}, pogrubiony);
    WriteTextCell(sheet, 5, 2,
                  Q("Nie zmieniaj wartości WERSJA WZORCA — program używa jej do sprawdzenia zgodności pliku przed "
                    "importem. Jeśli masz starszy plik wzorcowy, wygeneruj nowy przez: Plik → Generuj wzorzec XLS."));
    sheet.UstawStyl({5, 2, 5, 2}, zawijany);
    sheet.UstawWysokoscWiersza(5, 50);
    SetColumnWidth(sheet, 1, 22);
    SetColumnWidth(sheet, 2, 80);
}

} // namespace

TTemplateProgress::~TTemplateProgress() = default;

// The function-local static exists from the first call on, whatever order the program's static
// objects start in. The caller gets a reference and installs the window by assigning to it.
TShowTemplateProgress& ShowTemplateProgressHook()
{
    static TShowTemplateProgress hak;
    return hak;
}

std::function<QDate()>& TemplateClock()
{
    static std::function<QDate()> zegar = [] { return QDate::currentDate(); };
    return zegar;
}

// The information sheet stands before the orders: the order a spreadsheet
// program gives a sheet added without a position while the last is active.
std::unique_ptr<TSkoroszyt> BudujWzorzec()
{
    // Each sheet is filled before the next is added, so no sheet reference is held across a later
    // call of DodajArkusz.
    auto wzorzec = std::make_unique<TSkoroszyt>();
    BuildSheetStanowiska(wzorzec->DodajArkusz(Q("Stanowiska")));
    BuildSheetGrupyPrac(wzorzec->DodajArkusz(Q("Grupy Prac")));
    BuildSheetPracownicy(wzorzec->DodajArkusz(Q("Pracownicy")));
    BuildSheetOperacje(wzorzec->DodajArkusz(Q("Operacje")));
    BuildSheetRelacje(wzorzec->DodajArkusz(Q("Relacje")));
    BuildInfoSheet(wzorzec->DodajArkusz(Q("_INFO_")));
    BuildSheetZlecenia(wzorzec->DodajArkusz(Q("Zlecenia")));
    wzorzec->UstawAktywnyArkusz(1);
    return wzorzec;
}

// Progress is optional at two points: the hook may be empty, and a hook that is set may still
// return no window. The workbook is built whole before saving begins.
void GenerateExcelImportTemplate(const QString& FileName)
{
    // Lives to the end of the function, so the window is also taken down when saving throws.
    std::unique_ptr<TTemplateProgress> postep;
    if (ShowTemplateProgressHook())
        postep = ShowTemplateProgressHook()();
    if (postep)
        postep->TemplateProgressStep(Q("Uruchamianie Excela..."));
    const std::unique_ptr<TSkoroszyt> wzorzec = BudujWzorzec();
    QString blad;
    // The reason arrives in blad and leaves as UTF-8 in the exception, so a catcher has to read
    // what() as UTF-8.
    if (!ZapiszXlsx(*wzorzec, FileName, &blad))
        throw std::runtime_error(blad.toStdString());
}

void ZapiszWzorzecXls(TFileDialogRequest& dialog)
{
    dialog.Title = Q("Zapisz plik wzorcowy");
    dialog.FileName = Q("wzorzec_xlsToZorv_v2.12.1.xlsx");
    dialog.DefaultExt = Q("xlsx");
    dialog.Filter = Q("Plik Excel (*.xlsx)|*.xlsx");
    const TFileDialogResult wybor = Dialogs().SaveFile(dialog);
    // Cancelling, or confirming without a name, ends the command with no file and no message.
    if (!wybor.Accepted || wybor.FileName().isEmpty())
        return;
    GenerateExcelImportTemplate(wybor.FileName());
}
