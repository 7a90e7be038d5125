/*
 * Fills a grid with generated data, choosing what to generate by which grid object was passed in.
 * The stations grid is tried first, then the grids of the TStanForm_k1 window. Most branches
 * change the model and then refresh the views, while the operation list is filled in the grid
 * first and then passed on to ProcesZeSG_A. The result tells whether the grid was recognised and
 * its window and model were there.
 */
#include "views/fillingriddata.h"

#include <array>

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanformzasoby.h"
#include "model/danelosowe.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "views/odswiezanieokien.h"
#include "views/sg_operacje.h"

namespace {

void NazwijProcesy(TProgramProdukcji& pp)
{
    // Existing names and symbols are overwritten, and numbering starts at 1: index 0 becomes
    // "Proces 1" and "Proc. 1".
    for (std::size_t i = 0; i < pp.ListaProcesowT.size(); ++i) {
        const QString n = QString::number(i + 1);
        pp.ListaProcesowT[i]->Nazwa = QStringLiteral("Proces ") + n;
        pp.ListaProcesowT[i]->Symbol = QStringLiteral("Proc. ") + n;
    }
}

// The matrix's flag among unit time, set-up time, cost and overlap; -1
// for another grid.
int32_t Macierz(const TStanForm_k1& k1, const TStringGrid& grid)
{
    // The order fixes the numbers that LosujDaneOperacji turns into flags, so the two must change
    // together. Grids are compared by address, not by content.
    const std::array<const TStringGrid*, 4> macierze = {&k1.SG_OpisProcesow_t, &k1.SG_OpisProcesow_tpz,
                                                         &k1.SG_OpisProcesow_koszt,
                                                         &k1.SG_OpisProcesow_ZachodzenieOperacji};
    for (std::size_t i = 0; i < macierze.size(); ++i)
        if (macierze[i] == &grid)
            return static_cast<int32_t>(i);
    return -1;
}

void LosujDaneOperacji(TProgramProdukcji& pp, const TStanForm_k1& k1, int32_t macierz)
{
    const int32_t p = k1.ListBox_ProcesyT.ItemIndex();
    // With no valid process selected nothing is drawn at all, as there would be no process to show
    // afterwards.
    if (p < 0 || p >= static_cast<int32_t>(pp.ListaProcesowT.size()))
        return;
    // Exactly one flag is true, since macierz is 0 to 3 here.
    WypiszLosowoDaneOperacji(pp, macierz == 0, macierz == 1, macierz == 2, macierz == 3);
    ProcesT_DaneDoSG(pp, pp.ListaProcesowT[static_cast<std::size_t>(p)].get());
}

// Empty number, name and code cells of the operation list by the row.
void FillDefaultOperationNames(TStringGrid& sg)
{
    // Row 0 is skipped. Row 3 offers "3", "Operacja 3" and "Op3" for columns 1 to 3, and cells
    // already filled in are kept.
    for (int32_t r = 1; r < sg.RowCount(); ++r) {
        const QString n = QString::number(r);
        const QString domyslne[] = {n, QStringLiteral("Operacja ") + n, QStringLiteral("Op") + n};
        for (int32_t c = 1; c <= 3 && c < sg.ColCount(); ++c)
            if (sg.Cells(c, r).isEmpty())
                sg.SetCells(c, r, domyslne[c - 1]);
    }
}

bool WypelnijDaneProgramu(TStringGrid& grid)
{
    // Both the window and the program are required, because the comparisons below take addresses
    // of the window's members.
    const TStanForm_k1* k1 = Okno<TStanForm_k1>();
    TProgramProdukcji* pp = ProgramProdukcji();
    if (!k1 || !pp)
        return false;
    if (&grid == &k1->SG_ProcesyT) {
        NazwijProcesy(*pp);
        OdswiezOkna(TWidokModelu::Procesy, -1);
    } else if (&grid == &k1->SG_ZleceniaP) {
        WypiszZleceniaP(*pp);
        OdswiezOkna(TWidokModelu::Zlecenia, -1);
    } else if (&grid == &k1->SG_OpisProcesow_ListaOperacji) {
        FillDefaultOperationNames(grid);
        // Called after the defaults are in the cells, so they are already there when it runs.
        ProcesZeSG_A(*pp, k1->ListBox_ProcesyT.ItemIndex());
    } else if (const int32_t macierz = Macierz(*k1, grid); macierz >= 0) {
        // Still counts as handled when no process is selected and nothing was drawn.
        LosujDaneOperacji(*pp, *k1, macierz);
    } else {
        return false;
    }
    return true;
}

} // namespace

bool FillInGridData(TStringGrid& grid)
{
    const TStanFormZasoby* zasoby = Okno<TStanFormZasoby>();
    TSystemProdukcyjny* sp = SystemProdukcyjny();
    // The null tests come first, since the address comparison reaches into the window. If this
    // fails, the grid may still belong to the other window.
    if (zasoby && sp && &grid == &zasoby->SG_Stanowiska) {
        sp->WypiszStanowiska();
        OdswiezOkna(TWidokModelu::Stanowiska, -1);
        return true;
    }
    return WypelnijDaneProgramu(grid);
}
