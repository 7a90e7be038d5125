/*
 * Ties the scheduling settings page to the settings record held by O_S. Rules and options are
 * tables of entries whose functions read and write that record directly, so no copy is kept here.
 * Variant weights go from the grid to the record in OdczytajWagi and come back through
 * FillVariantWeightsGrid, which also refreshes the normalisation box and the formula. The
 * remaining functions pair lists of captions with setters for the chosen position. Apart from
 * FillVariantWeightsGrid, which checks, code that touches a setting needs O_S to exist already.
 */
#include "app/stanform_ustawieniaharm.h"

#include "app/obslugaT.h"
#include "app/stringgridroutines.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"

namespace {

Ustawienia_INI& Ini()
{
    return O_S->UstawieniaINI;
}

// Builds an entry for a plain yes/no field. The lambdas keep the member pointer and call Ini()
// each time, so an entry built once still acts on the record of the moment. The value of
// poczatkowo is only stored in the entry; neither lambda looks at it.
TPoleUstawieniaHarm Pole(const char* nazwa, const char* napis, bool Ustawienia_INI::*pole, bool poczatkowo = false)
{
    return {nazwa, napis, poczatkowo, [pole] { return Ini().*pole; }, [pole](bool on) { Ini().*pole = on; }};
}

// The weights as the grid shows them, with the symbol of each.
struct TWaga {
    const char* Parametr;
    const char* Symbol;
    int32_t Ustawienia_INI::*Pole;
    int32_t Zastepcza;
};

// Entry i fills grid row i + 1. The loops run to 3 and the grid has 4 rows, so another weight
// means changing those numbers too. The last field replaces text that is not a number.
constexpr TWaga kWagi[] = {
    {"Czas jednostkowy (t)", "wt = ", &Ustawienia_INI::WyborWariantu_t, 1},
    {"tpz", "ws = ", &Ustawienia_INI::WyborWariantu_tpz, 0},
    {"Koszt operacji", "wk = ", &Ustawienia_INI::WyborWariantu_koszt, 0},
};

// The setting stores these texts, not positions. Each must stand at the position of its caption in
// PozycjeKolejnosciProcesow: position 2 is "Losowo" here and "losowo" there.
const QStringList kMetodySortowania{QStringLiteral("ListaProc"), QStringLiteral("MaxTOstOp"),
                                    QStringLiteral("Losowo"), QStringLiteral("PriorytetOp"),
                                    QStringLiteral("LuzCPM")};

QStringList Pozycje(std::initializer_list<const char*> napisy)
{
    QStringList wynik;
    for (const char* napis : napisy)
        wynik << ResStr(napis);
    return wynik;
}

bool WZakresie(int32_t pozycja, const QStringList& pozycje)
{
    return pozycja >= 0 && pozycja < pozycje.size();
}

} // namespace

TStanForm_UstawieniaHarm::TStanForm_UstawieniaHarm() : TStanOkna(QString::fromLatin1(kKlasa))
{
    DodajSiatki({&SG_VariantsWeights});
    SG_VariantsWeights.SetColCount(3);
    SG_VariantsWeights.SetRowCount(4);
    // The parameter and symbol columns are fixed, which leaves only the weight column, the one
    // OdczytajWagi reads, open to editing.
    SG_VariantsWeights.SetFixedCols(2);
    SG_VariantsWeights.SetFixedRows(1);
    SG_VariantsWeights.SetOptions(SG_VariantsWeights.Options() | goEditing);
}

void TStanForm_UstawieniaHarm::NormalizacjaClick(bool zaznaczone)
{
    Ini().WyborWariantow_Normalizacja = zaznaczone;
    // The record is changed first, because the refresh takes the flag and the formula from there.
    FillVariantWeightsGrid();
}

void TStanForm_UstawieniaHarm::OdczytajWagi()
{
    // "abc" in the first weight row is stored as 1, in the other two as 0. The grid is then
    // written again, so that row shows "wt = 1" and "1" in place of the typed text.
    for (int32_t i = 0; i < 3; ++i)
        Ini().*kWagi[i].Pole = StrToIntDef(SG_VariantsWeights.Cells(2, i + 1), kWagi[i].Zastepcza);
    FillVariantWeightsGrid();
}

// Does nothing while the window's state or O_S is absent, so it may be called at any time. The
// record is the source: text typed into the grid but not yet read by OdczytajWagi is lost.
void FillVariantWeightsGrid()
{
    TStanForm_UstawieniaHarm* okno = Okno<TStanForm_UstawieniaHarm>();
    if (!okno || !O_S)
        return;
    TStringGrid& sg = okno->SG_VariantsWeights;
    sg.SetRowCount(4);
    sg.SetColCount(3);
    sg.SetRows(0, {ResStr("Parametr operacji"), ResStr("Symbol"), ResStr("Waga")});
    for (int32_t i = 0; i < 3; ++i) {
        const QString waga = QString::number(Ini().*kWagi[i].Pole);
        sg.SetRows(i + 1, {ResStr(kWagi[i].Parametr), QString::fromLatin1(kWagi[i].Symbol) + waga, waga});
    }
    AutoFitGridColumns(sg);
    const bool normalizacja = Ini().WyborWariantow_Normalizacja;
    // Written only when it differs, so a refresh started by NormalizacjaClick does not set a box
    // that already shows the flag.
    if (okno->CheckBox_wyborWariantu_normalizacja.Checked() != normalizacja)
        okno->CheckBox_wyborWariantu_normalizacja.SetChecked(normalizacja);
    okno->Label_wzorWyboruWariantu.SetText(
        normalizacja ? QStringLiteral("W = wt * t/t_max + ws * tpz/tpz_max + wk * k/k_max ")
                     : QStringLiteral("W = wt * t + ws * tpz + wk * k "));
}

const std::vector<TPoleUstawieniaHarm>& RegulyHarmonogramowania()
{
    using U = Ustawienia_INI;
    // Built on the first call and shared afterwards, so callers may keep the reference.
    static const std::vector<TPoleUstawieniaHarm> reguly{
        Pole("CheckBox_Alg_list", "List - wg listy zleceń", &U::Algorithm_List, true),
        Pole("CheckBox_Alg_list_OP", "Op - równoległy, wg dostępnych operacji", &U::Algorithm_List_OP, true),
        Pole("CheckBox_Alg_RevList", "RevList - wg listy zleceń od końca", &U::Algorithm_revList, true),
        Pole("CheckBox_Alg_MinPrior", "minPrior - min. priorytetu", &U::Algorithm_minPR, true),
        Pole("CheckBox_Alg_MaxPrior", "maxPrior - maks. priorytetu", &U::Algorithm_maxPR, true),
        Pole("CheckBox_Alg_EDD", "EDD - najwcz. termin dyrektywny", &U::Algorithm_EDD, true),
        Pole("CheckBox_Alg_LDD", "LDD - najpóźń. termin dyrektywny", &U::Algorithm_LDD, true),
        Pole("CheckBox_Alg_ERD", "ERD - najwcz. termin rozpoczęcia", &U::Algorithm_ERD, true),
        Pole("CheckBox_Alg_LRD", "LRD - najpóźn. termin rozpoczęcia", &U::Algorithm_LRD, true),
        Pole("CheckBox_Alg_LPT", "LPT - najdłuższy czas trwania", &U::Algorithm_LPT, true),
        Pole("CheckBox_Alg_SPT", "SPT - najkrótszy czas trwania", &U::Algorithm_SPT, true),
        Pole("CheckBox_Alg_Gupta", "Gupta - reguła Gupty", &U::Algorithm_Gupta, true),
        Pole("CheckBox_Alg_Palmer", "Palmer - regula Palmera", &U::Algorithm_Palmer, true),
        Pole("CheckBox_Alg_Random", "Random - szeregowanie losowe", &U::Algorithm_Random, true),
    };
    return reguly;
}

const std::vector<TPoleUstawieniaHarm>& OpcjeHarmonogramowania()
{
    using U = Ustawienia_INI;
    static const std::vector<TPoleUstawieniaHarm> opcje{
        Pole("CheckBox_RandomOperations", "na poziomie operacji (harm. w przód)", &U::Random_Operacje),
        Pole("CheckBox_RemoveIdentical", "usuwanie identycznych rozwiązań", &U::RandomUsunIdentyczneRozwiazania),
        Pole("CheckBox_PrzydzialOsobnychZasobow", "Min. liczba zasobów = liczba różnych zasobów",
             &U::PrzydzialOsobnychZasobow),
        Pole("CheckBox_UseCalendars", "Planowanie z kalendarzem", &U::UseCalendars, true),
        {"CheckBox_tpz", "Planowanie z tpz", false, [] { return Ini().UseSetupTimes; },
         [](bool on) {
             // One box drives two fields: planning with set-up times also shows them. Its state is
             // read back from UseSetupTimes alone.
             Ini().UseSetupTimes = on;
             O_S->ShowSetupTimes = on;
         }},
        {"CheckBox_ForceBackward", "Korekta terminów operacji z relacją typu 1", false,
         [] { return O_S->ForceBackward(); }, [](bool on) { O_S->SetForceBackward(on); }},
        {"CheckBox_Pracownicy", "Planowanie zasobów ludzkich", false, [] { return Ini().UseHRPlanning; },
         [](bool on) {
             // This box also sets two fields: planning people puts all resources on one Gantt
             // chart, and unticking clears both.
             Ini().UseHRPlanning = on;
             O_S->UstawieniaINI_wykresy.WszystkieZasobyNa1Gancie = on;
         }},
        // Shown like the others, so that the box never hides a search that
        // is going to run.
        Pole("CheckBox_Alg_Mrowkowy", "ANT Mrówkowy", &U::Algorithm_Mrowkowy),
    };
    return opcje;
}

// Text that is not a number is stored as 0. The stored number is returned as text, so that the
// caller can show what was really taken.
QString UstawLiczbeIteracji(const QString& tekst)
{
    const int32_t liczba = StrToIntDef(tekst, 0);
    Ini().RandomLiczbaIteracji = liczba;
    return QString::number(liczba);
}

// UstawWyborWariantu stores the position itself, so the order of these captions gives the stored
// numbers their meaning; a caption inserted in the middle would shift the later ones.
QStringList PozycjeWyboruWariantu()
{
    return Pozycje({"wg przew. czasu rozp./zakończ., min. wskaźnika (W)",
                    "wg min. wskaźnika (W), przew. czasu rozp./zakończ.", "losowy", "równomierne obciążenie",
                    "min. liczba zasobów, wg listy globalnej", "pozycja rankingowa w grupie"});
}

QStringList PozycjePriorytetuKontynuacji()
{
    return Pozycje({"brak", "dowolna operacja", "bezpośredni poprzednik/następnik"});
}

QStringList PozycjeKolejnosciProcesow()
{
    return Pozycje({"wg przyjętej reguły", "wg min. czasu pierwszej/ostatniej operacji", "losowo",
                    "priorytet operacji", "luz CPM"});
}

void UstawWyborWariantu(int32_t pozycja)
{
    Ini().SposobWyboruWariantuOperacji = pozycja;
}

// As with the variant choice, the stored number is the position, here within
// PozycjePriorytetuKontynuacji.
void UstawPriorytetKontynuacji(int32_t pozycja)
{
    Ini().OpcjaPriorytetuZasobuKtoryByl = pozycja;
}

void UstawKolejnoscProcesow(int32_t pozycja)
{
    // A position outside the list, such as -1 for no selection, keeps the previous method.
    if (WZakresie(pozycja, kMetodySortowania))
        Ini().MetodaSortowaniaProcesowPoprzednikow = kMetodySortowania[pozycja];
}

int32_t PozycjaKolejnosciProcesow(const QString& metoda)
{
    const auto i = kMetodySortowania.indexOf(metoda);
    return i >= 0 && i < kMetodySortowania.size() - 1 ? static_cast<int32_t>(i) : -1;
}
