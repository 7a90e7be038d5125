/*
 * Runs the evaluation window's pages by moving data between its grids and the criteria base. For a
 * rating, the edited expert's data are taken from the grids, the list of chosen criteria is built,
 * and the base rates the current schedules; OcenyWyznaczone then marks the ratings as done, so
 * later changes of the combo just show them. The importance matrix lives in its grid: its weights
 * reach the criteria grid through UstawWagiZMacierzy, and the base when the expert's data are next
 * applied. Sorting moves grid rows, so a schedule is found by the number in column 0.
 */
#include "app/stronyoceny.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "app/stanform4.h"
#include "app/stanform_k3.h"
#include "app/stringgridroutines.h"
#include "app/wariantyharmonogramu.h"
#include "generation/tbaza_kryteriow.h"
#include "platform/dialogservice.h"
#include "platform/formatfloat.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "schedule/thistoriars.h"
#include "views/sg_eksperci.h"
#include "views/sg_grupykryteriow.h"
#include "views/sg_kryteriaoceny.h"
#include "views/sg_ocenywariantow.h"

namespace {

// The ratings grid: the schedule number, "harmonogram", "Całkowita",
// "Eksperta", then one column per criterion the shown expert selected.
constexpr int32_t kKolumnaOpisu = 1;
constexpr int32_t kKolumnaCalkowitej = 2;
constexpr int32_t kPierwszaKolumnaKryteriow = 4;

void UstawEdycje(TStringGrid& sg, bool edycja)
{
    // Only the goEditing bit changes; the grid's other options are carried over.
    const TGridOptions opcje = sg.Options();
    sg.SetOptions(edycja ? (opcje | goEditing) : (opcje & ~TGridOptions{goEditing}));
}

bool MaListeHarmonogramow()
{
    const THistoriaRS* historia = HistoriaRS();
    return historia && !historia->BiezacaListaHarmonogramow().empty();
}

// The sort combo names the ratings grid's columns from "Całkowita" on.
void WypelnijSortowanie(TStanForm4& okno)
{
    TStanListy& combo = okno.ComboBox_SortowanieOcen;
    const TStringGrid& sg = okno.SG_OcenioneWariantyH;
    combo.Clear();
    combo.Add(QStringLiteral("Total"));
    combo.Add(QStringLiteral("Expert"));
    // The two fixed entries stand for columns 2 and 3, so the loop must begin at column 4 for the
    // third entry to match its column.
    for (int32_t c = kPierwszaKolumnaKryteriow; c < sg.ColCount(); ++c)
        combo.Add(sg.Cells(c, 0));
}

// The criteria columns of the matrix: all but the two sums.
int32_t KolumnyKryteriowMacierzy(const TStringGrid& sg) { return sg.ColCount() - 3; }

void PrzeliczWagi(TStanForm4& okno)
{
    // Normalising comes first, because the row sums must be taken from completed pairs. Its result
    // is not needed: cells that are not numbers stay, and the weight step then writes no weights.
    CheckImportanceDegrees(okno.SG_StopnieWaznosci);
    ComputeImportanceWeights(okno.SG_StopnieWaznosci);
}

void PokazGrupy(const TBaza_Kryteriow& baza, TStanForm4& okno)
{
    GrupyKryteriowOcenyDoSG(baza, okno.SG_GrupyKryteriow);
}

} // namespace

void Form4Utworzenie(const TBaza_Kryteriow& baza, TStanForm4& okno)
{
    okno.PageControl2_ActivePageIndex = TStanForm4::kTabSh_KryteriaOcen;
    RefreshExpertLists(baza, okno);
}

void Form4Pokazanie(const TBaza_Kryteriow& baza, TStanForm4& okno)
{
    EksperciDoSG(baza, okno);
    EksperciDoCombo(baza, okno.Combo_Oceny);
    PokazParametryKryteriow(baza, okno, okno.ComboBox_Eksperci);
    // Fitted last, since the widths follow the texts just written.
    AutoFitGridColumns(okno.SG_KryteriaOceny);
}

void PrzeliczOceny(TBaza_Kryteriow& baza, TStanForm4& okno)
{
    // Without this reset Combo_OcenyChange would show the old ratings again and compute nothing.
    baza.OcenyWyznaczone = false;
    Combo_OcenyChange(baza, okno);
}

void Combo_OcenyChange(TBaza_Kryteriow& baza, TStanForm4& okno)
{
    // Rating needs a current list and at least one expert. The list test also ensures that
    // HistoriaRS() is not null where it is dereferenced below.
    if (!baza.OcenyWyznaczone && MaListeHarmonogramow() && !baza.ListaEkspertow.empty()) {
        if (Ekspert_AktualizujDane(baza, okno, okno.ComboBox_Eksperci.ItemIndex())) {
            ListaWybranychKryteriow_Tworzenie(baza, okno);
            baza.OcenianieZbioruHarmonogramow(&HistoriaRS()->BiezacaListaHarmonogramow());
            // Set only after a completed rating, so when the expert's data are refused the next
            // change of the combo tries again.
            baza.OcenyWyznaczone = true;
        } else {
            ShowMessage(ResStr("Sprawdź parametry eksperta"));
        }
    }
    // Reached on every path, so the grid and the sort combo are refreshed even when nothing was
    // rated.
    PokazOcenyEksperta(baza, okno);
}

void PokazOcenyEksperta(const TBaza_Kryteriow& baza, TStanForm4& okno)
{
    OcenyEkspertaDoSG(baza, okno, okno.Combo_Oceny.ItemIndex());
    // Must follow the filling of the grid, because it reads the criteria headings from row 0.
    WypelnijSortowanie(okno);
}

void ComboBox_SortowanieOcenChange(TStanForm4& okno)
{
    const int32_t wpis = okno.ComboBox_SortowanieOcen.ItemIndex();
    // No choice gives -1 and sorts nothing. Entry 2, the first criterion, sorts column 4.
    if (wpis >= 0)
        SortGridRows(okno.SG_OcenioneWariantyH, static_cast<uint16_t>(wpis + kKolumnaCalkowitej), 0, 0);
}

void SG_OcenioneWariantyHMouseDown(TBaza_Kryteriow& baza, TStanForm4& okno, int32_t col, int32_t row)
{
    baza.KolumnaSortowanie = col;
    // Flips on every press, also on a data cell, so the direction depends on all presses and not
    // just on those in the heading. If topMax was false, a heading press sorts descending.
    baza.topMax = !baza.topMax;
    if (row == 0 && col != kKolumnaOpisu && col >= 0)
        SortGridRows(okno.SG_OcenioneWariantyH, static_cast<uint16_t>(col), 0, baza.topMax ? 1 : 0);
}

bool WybierzOcenionyHarmonogram(const TStanForm4& okno)
{
    TStanForm_k3* harmonogram = Okno<TStanForm_k3>();
    if (!harmonogram)
        return false;
    // The page changes even when the function then returns false for lack of a list or a usable
    // number.
    harmonogram->PageControl1_ActivePageIndex = 0;
    if (!MaListeHarmonogramow())
        return false;
    const TStringGrid& sg = okno.SG_OcenioneWariantyH;
    int32_t numer = 0;
    // The number is used directly as the combo index, so it must be below Count(): with 4 entries,
    // 1 to 3 are accepted. Entry 0 is refused.
    if (!TryStrToInt(sg.Cells(0, sg.Row()), numer) || numer < 1 || numer >= harmonogram->ComboBox_Warianty.Count())
        return false;
    harmonogram->ComboBox_Warianty.SetItemIndex(numer);
    ComboBox_WariantyChange();
    return true;
}

void DodajEksperta(TBaza_Kryteriow& baza, TStanForm4& okno)
{
    baza.DodajEksperta();
    RefreshExpertLists(baza, okno);
}

void SG_KryteriaOcenySelectCell(TStanForm4& okno, int32_t col, int32_t /*row*/)
{
    UstawEdycje(okno.SG_KryteriaOceny, col == 2);
}

bool SG_KryteriaOcenyZastosuj(TBaza_Kryteriow& baza, TStanForm4& okno)
{
    const bool wynik = Ekspert_AktualizujDane(baza, okno, okno.ComboBox_Eksperci.ItemIndex());
    // The criteria are shown again after a refusal too, so the grid then displays what the base
    // holds.
    PokazParametryKryteriow(baza, okno, okno.ComboBox_Eksperci);
    return wynik;
}

void ComboBox_EksperciChange(const TBaza_Kryteriow& baza, TStanForm4& okno)
{
    PokazParametryKryteriow(baza, okno, okno.ComboBox_Eksperci);
}

void DodajGrupeKryteriow(TBaza_Kryteriow& baza, TStanForm4& okno)
{
    TGrupaKryteriowOceny::TPrzelaczniki wszystkie;
    wszystkie.fill(true);
    baza.DodajGrupeKryteriowOceny(ResStr("Grupa kryteriów "),
                                  static_cast<int32_t>(baza.ListaGrupKryteriowOceny.size()), wszystkie);
    PokazGrupy(baza, okno);
}

void UsunGrupeKryteriow(TBaza_Kryteriow& baza, TStanForm4& okno)
{
    // Row 0 holds the headings, so grid row 3 is list index 2.
    baza.UsunGrupeKryteriowOceny(okno.SG_GrupyKryteriow.Row() - 1);
    PokazGrupy(baza, okno);
}

void PrzywrocGrupyKryteriow(TBaza_Kryteriow& baza, TStanForm4& okno)
{
    baza.PrzywrocDomyslneGrupyKryteriow();
    PokazGrupy(baza, okno);
}

void SG_GrupyKryteriowSelectCell(TStanForm4& okno, int32_t /*col*/, int32_t row)
{
    // Rows 1 and 2 are the two fixed groups; editing starts with row 3.
    UstawEdycje(okno.SG_GrupyKryteriow, row >= 3);
}

void CheckBox2Click(TBaza_Kryteriow& baza, bool zaznaczony)
{
    baza.SetWeightByCompareCriteria(zaznaczony);
}

void LosoweStopnieWaznosci(TStanForm4& okno)
{
    const int32_t zbior = okno.ComboBox_StopnieWaznosci.ItemIndex();
    // With nothing chosen the index is -1, which would become 65535 as a uint16_t; max turns it
    // into mode 0.
    RandomImportanceDegrees(okno.SG_StopnieWaznosci, static_cast<uint16_t>(std::max(zbior, 0)));
    ComputeImportanceWeights(okno.SG_StopnieWaznosci);
}

void RowneStopnieWaznosci(TStanForm4& okno)
{
    TStringGrid& sg = okno.SG_StopnieWaznosci;
    const QString polowa = FormatFloat(QStringLiteral("0.##"), 0.5);
    const int32_t k = KolumnyKryteriowMacierzy(sg);
    for (int32_t r = 1; r < sg.RowCount(); ++r)
        for (int32_t c = 1; c <= k; ++c)
            if (c != r)
                sg.SetCells(c, r, polowa);
    ComputeImportanceWeights(sg);
}

void UstawWagiZMacierzy(TStanForm4& okno)
{
    const TStringGrid& macierz = okno.SG_StopnieWaznosci;
    TStringGrid& kryteria = okno.SG_KryteriaOceny;
    // The shorter grid sets the limit, so no row is read or written past the end of either. Row r
    // must mean the same criterion in both.
    const int32_t wiersze = std::min(macierz.RowCount(), kryteria.RowCount());
    for (int32_t r = 1; r < wiersze; ++r)
        kryteria.SetCells(kryteria.ColCount() - 1, r, macierz.Cells(macierz.ColCount() - 1, r));
}

void SG_StopnieWaznosciSelectCell(TStanForm4& okno, int32_t col, int32_t row)
{
    TStringGrid& sg = okno.SG_StopnieWaznosci;
    // "suma" lies to the right of the whole diagonal, so row < col alone would open it for
    // editing. With 3 criteria there are 6 columns and "suma" is column 4.
    UstawEdycje(sg, row < col && col != sg.ColCount() - 2);
    // Runs at each selection, so a value typed in the cell just left is normalised when the user
    // moves on.
    PrzeliczWagi(okno);
}

void NormalizujStopnieWaznosci(TStanForm4& okno)
{
    PrzeliczWagi(okno);
}

TColor TloGrupyKryteriow(const TStringGrid& sg, int32_t col, int32_t row)
{
    constexpr int32_t kPierwszyPrzelacznik = 3;
    // Switches are decided before the row is looked at, so those of the fixed groups turn green as
    // well.
    if (col >= kPierwszyPrzelacznik)
        return sg.Cells(col, row) == QLatin1String("Tak") ? kKolorTak : clBtnFace;
    return row <= 2 ? clBtnFace : clWindow;
}

TColor TloStopniWaznosci(const TStringGrid& sg, int32_t col, int32_t row)
{
    // With 3 criteria, cell (2, 1) is above the diagonal and gets the window colour, while columns
    // 4 and 5 are sums in every row.
    return row >= col || col > KolumnyKryteriowMacierzy(sg) ? clBtnFace : clWindow;
}
