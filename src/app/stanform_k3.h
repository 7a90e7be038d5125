// The schedule window ("Harmonogram"): what core code writes into it.
#pragma once
#include "app/stanykontrolek.h"
#include "app/stanyokien.h"
#include "platform/tchart.h"

class TStanForm_k3 : public TStanOkna {
public:
    static constexpr const char* kKlasa = "TForm_k3";

    TStanForm_k3()
        : TStanOkna(QString::fromLatin1(kKlasa))
    {
        DodajSiatki({&SG_ListaZaklocen, &SG_Szczegoly_Zasobow, &SG_Details, &SG_Szczegoly_GrupZlecen,
                     &SG_WskaznikiOcenyH});
        UtworzSerieWykresu();
    }

    // The schedule chart. Its five Gantt series, in this order, are
    // addressed by index: 0 the row labels of the left axis, 1 the operation
    // bars of workstation rows, 2 no bars (its date-time flag says whether
    // the time axis shows dates), 3 set-up bars and the bars of worker rows,
    // 4 breaks.
    TChart Chart1;
    // The scroll bar under the chart: positions in time units.
    TStanPaskaPrzewijania ScrollBar1;

    // Panel 0 carries the status text of core operations, panel 1 the
    // chart size.
    TStanPaskaStanu StatusBar1{2};
    // The menu item "nowe Zdarzenie": takes the next disturbance in.
    bool WprowadzZdarzenieEnabled = true;
    // The menu items "Select this variant" and "Wybierz ten harmonogram",
    // and the separator N1.
    bool ZastosujWariantEnabled = true;
    bool Wybranyharmonogram1Visible = true;
    bool N1Visible = true;
    // The page shown by PageControl1; page 0 holds the variant list.
    static constexpr int32_t kTabSheet_Disturbances = 1;
    int32_t PageControl1_ActivePageIndex = 0;
    // The variant list: "Wybierz harmonogram" (after a disturbance "the
    // schedule before the disturbance"), then one caption per schedule
    // listed, item i + 1 standing for schedule i.
    TStanListy ComboBox_Warianty;
    // The text the list shows: the drawn schedule's short description.
    QString ComboBox_WariantyText;
    bool ComboBox_WariantyEnabled = true;
    // The position in the history of changes shown, up to its last entry.
    int32_t SpinEdit_historiaH_MaxValue = 0;
    int32_t SpinEdit_historiaH_Value = 0;
    bool SpinEdit_historiaH_Enabled = true;
    // The disturbance page: the events of the event table.
    TStringGrid SG_ListaZaklocen{QStringLiteral("SG_ListaZaklocen")};
    // The pages of the displayed schedule's measures: per resource, per
    // order and per criteria group of orders, each under its caption.
    TStringGrid SG_Szczegoly_Zasobow{QStringLiteral("SG_Szczegoly_Zasobow")};
    TStringGrid SG_Details{QStringLiteral("SG_Details")};
    TStringGrid SG_Szczegoly_GrupZlecen{QStringLiteral("SG_Szczegoly_GrupZlecen")};
    TStanTekstu Label4;
    TStanTekstu Label3;
    TStanTekstu Label5;
    // The page "Wskaźniki oceny": the indicators of the schedules listed,
    // numbers with SpinEdit_MiejscPoPrzec decimals (0 to 10).
    TStringGrid SG_WskaznikiOcenyH{QStringLiteral("SG_WskaznikiOcenyH")};
    static constexpr int32_t kMiejscPoPrzecDomyslnie = 2;
    int32_t SpinEdit_MiejscPoPrzec = kMiejscPoPrzecDomyslnie;

private:
    void UtworzSerieWykresu();
};
