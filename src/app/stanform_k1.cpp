/*
 * Keeps the programme window's grids in step with the selected process. A click on the list box
 * passes the choice on to the operation grids, the combo and the processes grid; the two refresh
 * methods rewrite only the row and column headings of matrices already filled, and leave the inner
 * cells alone.
 */
#include "app/stanform_k1.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "app/stringgridroutines.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"

TStanForm_k1::TStanForm_k1() : TStanOkna(QString::fromLatin1(kKlasa))
{
    DodajSiatki({&SG_ZleceniaP, &SG_ZleceniaPodprocesy, &SG_ProcesyT, &SG_ProcessesStructure,
                 &SG_OpisProcesow_ListaOperacji, &SG_OperationsStaff, &SG_OpisProcesow_t, &SG_OpisProcesow_tpz,
                 &SG_OpisProcesow_koszt, &SG_OpisProcesow_ZachodzenieOperacji,
                 &SG_OpisProcesow_OpoznienieNastepnejOp, &SG_NoAlternatives});
    // Only registered grids are reached here, so the loop has to follow DodajSiatki.
    for (TStringGrid* sg : Siatki())
        sg->SetOptions(sg->Options() | goEditing);
    CheckBox1.SetChecked(true);
}

void TStanForm_k1::ListBox_ProcesyTClick(int32_t liczbaProcesow,
                                         const std::function<void(int32_t)>& ProcesDoSG_A)
{
    const int32_t indeks = ListBox_ProcesyT.ItemIndex();
    // An index of -1, or one past the programme's processes when the list box is out of date,
    // changes nothing.
    if (liczbaProcesow <= 0 || ListBox_ProcesyT.Count() == 0 || indeks < 0 || indeks >= liczbaProcesow)
        return;
    if (ProcesDoSG_A)
        ProcesDoSG_A(indeks);
    ComboBox_ListaProcesow.SetItemIndex(indeks);
    // Row 0 holds the headings, so process 2 stands in row 3.
    SG_ProcesyT.SetRow(indeks + 1);
}

std::vector<TStringGrid*> TStanForm_k1::MacierzeOperacji()
{
    return {&SG_OpisProcesow_t, &SG_OpisProcesow_tpz, &SG_OpisProcesow_koszt, &SG_OpisProcesow_ZachodzenieOperacji,
            &SG_OpisProcesow_OpoznienieNastepnejOp};
}

void TStanForm_k1::OdswiezOpisyMacierzyOperacji(const TProgramProdukcji& pp, const TSystemProdukcyjny& sp)
{
    const auto liczbaProcesow = static_cast<int32_t>(pp.ListaProcesowT.size());
    // With nothing selected, -1 becomes 0 and the first process is used; with no processes the
    // check below then stops, as 0 >= 0.
    const int32_t indeks = std::max(ListBox_ProcesyT.ItemIndex(), 0);
    if (indeks >= liczbaProcesow)
        return;
    const TProcesTech& pt = *pp.ListaProcesowT[static_cast<std::size_t>(indeks)];
    const auto operacji = static_cast<int32_t>(pt.ListaOperacjiTechnol.size());
    const auto stanowisk = static_cast<int32_t>(sp.ListaStanowisk.size());
    if (operacji == 0)
        return;
    const int32_t nazwaWiersza = O_S ? O_S->UstawieniaINI.iWybranejNazwyStanowiska_Operacje_TjTpzKoszt : 0;
    for (TStringGrid* sg : MacierzeOperacji()) {
        // A matrix of another size belongs to other data or is not filled yet, so its headings are
        // left. With 3 operations and 4 workstations it must have 4 columns and 5 rows.
        if (sg->ColCount() != operacji + 1 || sg->RowCount() != stanowisk + 1)
            continue;
        for (int32_t i = 0; i < stanowisk; ++i)
            sg->SetCells(0, i + 1, sp.WybranaNazwaStanowiska(nazwaWiersza, i));
        for (int32_t j = 0; j < operacji; ++j)
            sg->SetCells(j + 1, 0, pt.WybranaNazwaOperacji(j));
        AutoFitGridColumns(*sg);
    }
}

void TStanForm_k1::OdswiezOpisyStrukturyProcesow(const TProgramProdukcji& pp)
{
    const auto n = static_cast<int32_t>(pp.ListaProcesowT.size());
    TStringGrid& sg = SG_ProcessesStructure;
    if (sg.RowCount() != n + 1 || sg.ColCount() != n + 1)
        return;
    const int32_t nazwa = O_S ? O_S->UstawieniaINI.iWybranejNazwyProcesow_StrukturyProcesow : 0;
    for (int32_t i = 0; i < n; ++i) {
        const QString tekst = pp.WybranaNazwaProcesuT(nazwa, i);
        sg.SetCells(0, i + 1, tekst);
        sg.SetCells(i + 1, 0, tekst);
    }
    AutoFitGridColumns(sg);
}
