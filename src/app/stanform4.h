// The evaluation window ("Ocena wielokryterialna"): the grids and lists the
// criteria base's views fill and read, and the state of the controls that
// the expert editing and the rating read (decimal places, weighted
// ratings, the importance-matrix page).
#pragma once
#include <cstdint>

#include "app/stanykontrolek.h"
#include "app/stanyokien.h"

class TStanForm4 : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TForm4";

    // The pages of PageControl2.
    static constexpr int32_t kTabSh_Oceny = 0;
    static constexpr int32_t kTabSh_Eksperci = 1;
    static constexpr int32_t kTabSh_KryteriaOcen = 2;
    static constexpr int32_t kTabSheet_GrupyKryteriowOceny = 3;
    static constexpr int32_t kCompare_Criteria = 4;

    // The importance-matrix page follows the criteria base's
    // WeightByCompareCriteria from the start.
    TStanForm4();

    int32_t PageControl2_ActivePageIndex = kTabSh_KryteriaOcen;

    TStringGrid SG_Eksperci{QStringLiteral("SG_Eksperci")};
    TStringGrid SG_KryteriaOceny{QStringLiteral("SG_KryteriaOceny")};
    TStringGrid SG_StopnieWaznosci{QStringLiteral("SG_StopnieWaznosci")};
    TStringGrid SG_OcenioneWariantyH{QStringLiteral("SG_OcenioneWariantyH")};
    TStringGrid SG_GrupyKryteriow{QStringLiteral("SG_GrupyKryteriow")};

    // The expert edited on the criteria page, and the expert whose ratings
    // are shown.
    TStanListy ComboBox_Eksperci;
    TStanListy Combo_Oceny;
    TStanListy ComboBox_SortowanieOcen;
    TStanListy ComboBox_StopnieWaznosci;
    // "Uwzgl. wag": weighted ratings shown.
    TStanPolaWyboru CheckBox_ZWagami;
    // "wagi przez porównanie kryteriów".
    TStanPolaWyboru CheckBox2;
    // "miejsca po przecinku " of the ratings grid, 0 to 10.
    int32_t SpinEdit_MiejscPoPrzec = 4;

    // The importance-matrix page's grid, degree combo and buttons "Losowo"
    // and "Równe": usable only while weights come from the matrix.
    bool ComboBox_StopnieWaznosciEnabled = false;
    bool Button_DStopnieWaznosciEnabled = false;
    bool Button_SetStopnieWaznosciEnabled = false;
    void UstawPorownanieKryteriow(bool wlaczone);
};
