#include "app/stanform_k1.h"

TStanForm_k1::TStanForm_k1() : TStanOkna(QString::fromLatin1(kKlasa))
{
    DodajSiatki({&SG_ZleceniaP, &SG_ZleceniaPodprocesy, &SG_ProcesyT, &SG_ProcessesStructure,
                 &SG_OpisProcesow_ListaOperacji, &SG_OperationsStaff, &SG_OpisProcesow_t, &SG_OpisProcesow_tpz,
                 &SG_OpisProcesow_koszt, &SG_OpisProcesow_ZachodzenieOperacji,
                 &SG_OpisProcesow_OpoznienieNastepnejOp, &SG_NoAlternatives});
    for (TStringGrid* sg : Siatki())
        sg->SetOptions(sg->Options() | goEditing);
    CheckBox1.SetChecked(true);
}

void TStanForm_k1::ListBox_ProcesyTClick(int32_t liczbaProcesow,
                                         const std::function<void(int32_t)>& ProcesDoSG_A)
{
    const int32_t indeks = ListBox_ProcesyT.ItemIndex();
    if (liczbaProcesow <= 0 || ListBox_ProcesyT.Count() == 0 || indeks < 0 || indeks >= liczbaProcesow)
        return;
    if (ProcesDoSG_A)
        ProcesDoSG_A(indeks);
    ComboBox_ListaProcesow.SetItemIndex(indeks);
    SG_ProcesyT.SetRow(indeks + 1);
}
