/*
 * Applies the options window's drawing settings to the schedule chart. Most controls go through
 * NaWykresieGantta, which does nothing without a chart and calls PasekZaOsiaCzasu after the
 * action. The bar heights and the fixed view are also kept in O_S, whether or not a chart is open.
 * Settings that need more than a changed property are passed on as a TSkutekUstawienia, which
 * selects a repaint, a redraw or a new choice of variant.
 */
#include "app/opcjewykresu.h"

#include <algorithm>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/wariantyharmonogramu.h"
#include "app/wykresharmonogramu.h"
#include "platform/dialogservice.h"
#include "platform/econverterror.h"
#include "platform/tchart.h"
#include "platform/textparsing.h"
#include "schedule/thistoriars.h"

void PoZmianieUstawieniaWykresu(TSkutekUstawienia skutek)
{
    switch (skutek) {
    case TSkutekUstawienia::Nic:
        break;
    case TSkutekUstawienia::Odmaluj:
        NaWykresieGantta([](TChart& chart) { chart.Repaint(); });
        break;
    case TSkutekUstawienia::Przerysuj:
        if (HistoriaRS())
            HistoriaRS()->OdswiezGantta();
        break;
    case TSkutekUstawienia::PrzerysujCalosc:
        // The drawing hook may be empty, so it is tested along with the history and its displayed
        // schedule.
        if (HistoriaRS() && HistoriaRS()->WyswietlanyHarmonogram && HakRysujGantta())
            HakRysujGantta()(*HistoriaRS()->WyswietlanyHarmonogram, true);
        break;
    case TSkutekUstawienia::PokazWybrany:
        ComboBox_WariantyChange();
        break;
    }
}

void NaWykresieGantta(const std::function<void(TChart&)>& dzialanie)
{
    if (TChart* chart = GanttChart()) {
        dzialanie(*chart);
        // Needed after each action because some of them change the time axis range.
        PasekZaOsiaCzasu();
    }
}

void UstawWysokoscBara(int32_t wysokosc)
{
    if (O_S)
        O_S->UstawieniaINI_wykresy.WysokoscBara = wysokosc;
    NaWykresieGantta([wysokosc](TChart& chart) {
        chart.Series(1).PointerVertSize = wysokosc;
        // Integer halving: 15 gives 7, while 1 would give 0 and is raised to 1.
        chart.Series(3).PointerVertSize = std::max(wysokosc / 2, 1);
        chart.Invalidate();
    });
}

void UstawWysokoscBaraPrzerwy(int32_t wysokosc)
{
    if (O_S)
        O_S->UstawieniaINI_wykresy.WysokoscBaraPrzerwy = wysokosc;
    NaWykresieGantta([wysokosc](TChart& chart) {
        chart.Series(4).PointerVertSize = wysokosc;
        chart.Invalidate();
    });
}

void UstawFixView(bool wlaczony)
{
    if (O_S)
        O_S->UstawieniaINI_wykresy.FixView = wlaczony;
    NaWykresieGantta([wlaczony](TChart& chart) {
        TChartAxis& os = chart.BottomAxis();
        // The limits are read while the scaling is still as it was, so the range stored below is
        // the one shown before the switch.
        double lo = os.Minimum();
        double hi = os.Maximum();
        os.SetAutomatic(false);
        // Clearing the option does not turn automatic scaling back on, and the stored range is
        // left as it was.
        if (!wlaczony)
            return;
        // A date axis counts in days, so its limits are converted before storing; on any other
        // axis they are stored as they stand.
        if (os.DateTime && O_S) {
            lo = O_S->JednostekOdCzasuZero(TDateTime(lo));
            hi = O_S->JednostekOdCzasuZero(TDateTime(hi));
        }
        GanttStoredRange() = TGanttStoredRange{lo, hi};
    });
}

void UstawOknoCzasowe(const QString& tekst)
{
    UstawFixView(false);
    const int32_t dlugosc = StrToIntDef(tekst, 100);
    NaWykresieGantta([dlugosc](TChart& chart) {
        TChartAxis& os = chart.BottomAxis();
        const double lo = os.Minimum();
        os.SetAutomatic(false);
        // Only the maximum moves: with a minimum of 250, the text "80" makes the axis end at 330.
        os.SetMaximum(lo + dlugosc);
    });
}

void PrzesunZakresCzasu(const QString& procent, bool pozniej)
{
    const int32_t p = StrToIntDef(procent, 10);
    // The sign carries the direction: "25" with pozniej false passes -25. This path bypasses
    // NaWykresieGantta, so it calls PasekZaOsiaCzasu itself.
    PanGanttTimeAxes(pozniej ? p : -p);
    PasekZaOsiaCzasu();
}

void UstawPunktyNaStronie(const QString& tekst)
{
    NaWykresieGantta([&tekst](TChart& chart) {
        ShowMessage(QStringLiteral("form_k3.Chart1.MaxPointsPerPage = ") + QString::number(chart.MaxPointsPerPage()));
        chart.SetMaxPointsPerPage(StrToIntDef(tekst, 10));
    });
}

void NaWykresieLiczba(const QString& tekst, const std::function<void(TChart&, int32_t)>& dzialanie)
{
    // Tested before the conversion, so wrong text raises no message while there is no chart.
    if (!GanttChart())
        return;
    try {
        const int32_t liczba = StrToInt(tekst);
        // Inside the try block, so an EConvertError thrown by the action itself is shown in the
        // same way.
        NaWykresieGantta([&](TChart& chart) { dzialanie(chart, liczba); });
    } catch (const EConvertError& e) {
        ShowMessage(e.Message());
    }
}
