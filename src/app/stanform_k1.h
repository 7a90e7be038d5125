// The programme window ("Procesy i zlecenia"): the grids, labels, list box,
// combo box and radio group that the programme's grid views fill and read.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "app/stanykontrolek.h"
#include "app/stanyokien.h"

class TProgramProdukcji;
class TSystemProdukcyjny;

class TStanForm_k1 : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TForm_k1";

    TStanForm_k1();

    TStringGrid SG_ZleceniaP{QStringLiteral("SG_ZleceniaP")};
    TStringGrid SG_ZleceniaPodprocesy{QStringLiteral("SG_ZleceniaPodprocesy")};
    TStringGrid SG_ProcesyT{QStringLiteral("SG_ProcesyT")};
    TStringGrid SG_ProcessesStructure{QStringLiteral("SG_ProcessesStructure")};
    TStringGrid SG_OpisProcesow_ListaOperacji{QStringLiteral("SG_OpisProcesow_ListaOperacji")};
    TStringGrid SG_OperationsStaff{QStringLiteral("SG_OperationsStaff")};
    TStringGrid SG_OpisProcesow_t{QStringLiteral("SG_OpisProcesow_t")};
    TStringGrid SG_OpisProcesow_tpz{QStringLiteral("SG_OpisProcesow_tpz")};
    TStringGrid SG_OpisProcesow_koszt{QStringLiteral("SG_OpisProcesow_koszt")};
    TStringGrid SG_OpisProcesow_ZachodzenieOperacji{QStringLiteral("SG_OpisProcesow_ZachodzenieOperacji")};
    TStringGrid SG_OpisProcesow_OpoznienieNastepnejOp{QStringLiteral("SG_OpisProcesow_OpoznienieNastepnejOp")};
    TStringGrid SG_NoAlternatives{QStringLiteral("SG_NoAlternatives")};

    TStanTekstu LabeL_ZleceniaProdukcyjne;
    TStanTekstu Label14;
    TStanTekstu Label_Procesy;
    TStanTekstu Label_operacje;
    TStanTekstu Label_NazwaProcesu_w_tj;
    TStanTekstu Label_NazwaProcesu_w_tpz;
    TStanTekstu Label_NazwaProcesu_w_kosztyOp;
    TStanListy ComboBox_ListaProcesow;
    // Its item index is the index of the process shown.
    TStanListy ListBox_ProcesyT;
    // How the list box names processes: 0 Id, 1 name, 2 symbol.
    int32_t RadioGroup_ProcesyWListBox = 0;
    // "Aut. aktualizacja (reset czasów rozp.)" of the orders page: while
    // ticked, a generation first rebuilds the orders' process instances.
    TStanPolaWyboru CheckBox1;

    // The list box's click: with processes and list items, the process of
    // the selected index is shown in the operation grids (ProcesDoSG_A,
    // given by the programme's views), the combo selects the same index and
    // the processes grid its row.
    void ListBox_ProcesyTClick(int32_t liczbaProcesow, const std::function<void(int32_t)>& ProcesDoSG_A);

    // The five operation matrices, in page order.
    std::vector<TStringGrid*> MacierzeOperacji();
    // Rows and columns of every operation matrix of the list box's process
    // (its first when none is selected) named by the naming settings, for
    // the matrices that have one row per workstation and one column per
    // operation; nothing without such a process or operations.
    void OdswiezOpisyMacierzyOperacji(const TProgramProdukcji& pp, const TSystemProdukcyjny& sp);
    // The structure matrix named by its setting, when it has one row and
    // one column per process.
    void OdswiezOpisyStrukturyProcesow(const TProgramProdukcji& pp);
};
