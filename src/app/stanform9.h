// The progress window ("Obliczenia"): the statistics of a generation run
// with its convergence chart, its progress bar and gauge, the layout it is
// shown in, and its field panel, where a field's parameters are shown (its
// description, its lock and the workstations its operation may run on).
#pragma once
#include <QString>

#include "app/stanykontrolek.h"
#include "app/stanyokien.h"

enum class TRamkaOkna { Brak, Dialog };

// What a layout of the window shows (O_S.ShowForm9_Wersja). The panel of
// the layout's height is moved to the top and the client height becomes
// its height.
struct TUkladForm9 {
    TRamkaOkna BorderStyle = TRamkaOkna::Dialog;
    // White parts of the window see-through.
    bool TransparentColor = false;
    QString Caption = QStringLiteral("Obliczenia");
    bool Panel1Visible = true;
    bool Panel2Visible = true;
    bool Panel3Visible = true;
    bool PanelProgressBarVisible = true;
    QString PanelWysokosci;
};

class TStanForm9 : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TForm9";

    TStanForm9() : TStanOkna(QString::fromLatin1(kKlasa)) {}

    TUkladForm9 Uklad;
    // The progress bar with its text, and the gauge with its label.
    TStanPozycji ProgressBar1;
    TStanTekstu Label1;
    TStanPozycji Gauge1;
    TStanTekstu Label5;
    // The counts with the best and the worst schedule.
    TStanTekstu Label2;
    // The elapsed time and the solutions per second.
    TStanTekstu Label3;
    // The current stage.
    TStanTekstu Label_CoJestGrane;
    // "Random alg." (the results chart), "wyniki bieżące" (bars), "wyniki
    // maksymalne" and "wyniki minimalne" (lines).
    TStanSerii Series1;
    TStanSerii Series2;
    TStanSerii Series3;
    TStanSerii Series4;
    TStanTekstu Label4;
    // "block process up to this operation"
    TStanPolaWyboru CheckBox1;
    TStanListy ComboBox1;
};
