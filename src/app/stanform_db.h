// The external-data window ("ZoRV interfejs danych zewnętrznych"): the
// texts of the ledger settings that the central object shows in it, the
// shift length the client-firm reports read, and what the template read
// reports into.
#pragma once
#include <functional>

#include "app/stanykontrolek.h"
#include "app/stanyokien.h"
#include "spreadsheet/arkuszeklienta.h"
#include "spreadsheet/opcjewendax.h"
#include "app/tabeledb.h"
#include "spreadsheet/stanodczytuxls.h"

class TStanForm_db : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TForm_db";

    TStanForm_db();

    TStanTekstu Edit_BC_Owner;
    TStanTekstu Edit_BC_T1;
    TStanTekstu Edit_BC_T2;
    TStanTekstu Edit_BC_vT1;
    TStanTekstu Edit_BC_vT2;
    TStanTekstu Label_BC_LiczbaBlokow;
    TStanTekstu Label_BC_T1min;
    TStanTekstu Label_BC_T2max;
    // "Liczba minut na zmianę": minutes of a shift.
    TStanTekstu LabeledEdit3;
    // Disconnects the window's database connection when it is connected;
    // the window fills it while it lives. A stopped computation lets go of
    // the database through it.
    std::function<void()> RozlaczPolaczenie;
    // The ledger tab's grid, which the register import fills.
    TStringGrid SG_BC;
    // The rest of the ledger tab: the resources listed, the chosen one's
    // reservations and ratings, the operations panel and its check box,
    // the caption of the block panel and the page shown.
    TStringGrid SG_BC_Reservations;
    TStringGrid SG_BC_Rating;
    TStringGrid SG_BC_RatingSzczegoly;
    TStanListy ListBox_Zasoby;
    TStanListy ListBox_Operations;
    TStanPolaWyboru CheckBox18;
    TStanPolaWyboru Panel28Widoczny;
    TStanTekstu Panel31;
    TStanPozycji PageControl_BC;
    // The controls of the button "1. Wczytaj XLS".
    TStanOdczytuXLS OdczytXLS;
    // The client workbooks' grids and their progress.
    TStanArkuszyKlienta ArkuszeKlienta;
    // The tab "Tabele DB": the open database and the mapping grids.
    TTabeleDB TabeleDB;
    // The choices of the tab "Wendax".
    TOpcjeWendax Wendax;
};
