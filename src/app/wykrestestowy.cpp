/*
 * Prepares a Gantt chart's look, axes and empty series; no data points are added here.
 * UstawWykresTestowy sets the axes first, then replaces whatever series the chart had, passing
 * each new one to SeriaEtykiet or SeriaDanych for its style. The left axis then takes its labels
 * from one of these series, which ties the axis to that series' lifetime.
 */
#include "app/wykrestestowy.h"

#include "platform/tchart.h"

namespace {

constexpr int kPoczatkowychSerii = 4;

// A series of row labels: its marks hidden or shown without pointers.
void SeriaEtykiet(TChartSeries& seria, TAxisKind os)
{
    seria.VertAxis = os;
    seria.PointerVisible = false;
    seria.PointerVertSize = 11;
}

// A white series whose marks show on white without a frame.
void SeriaDanych(TChartSeries& seria)
{
    // Data series follow the right axis, so its fixed range, not the left axis, decides where
    // their bars stand.
    seria.VertAxis = TAxisKind::Right;
    seria.SeriesColour = clWhite;
    seria.Marks.Visible = true;
    seria.Marks.Frame = false;
    seria.Marks.ArrowLength = 0;
    seria.PointerVisible = true;
    seria.PointerVertSize = 11;
}

TChartSeries& Dodaj(TChart& chart, const char* tytul)
{
    TChartSeries& seria = chart.AddSeries(TSeriesKind::Gantt, QString::fromLatin1(tytul));
    // The title repeats the name the chart holds, so the two agree.
    seria.Title = seria.Name();
    return seria;
}

void UstawOsie(TChart& chart)
{
    TChartAxis& dol = chart.BottomAxis();
    dol.ValueFormat = QStringLiteral("0");
    dol.Increment = 1;
    dol.LabelsFontSize = 12;

    TChartAxis& lewa = chart.LeftAxis();
    lewa.SetInverted(true);
    lewa.ValueFormat = QStringLiteral("#.#");
    lewa.Increment = 1;

    TChartAxis& prawa = chart.RightAxis();
    // The range spans 9 units and takes in the nine whole positions 0 to 8, with 0.54 spare before
    // the first and 0.46 after the last. Inverting the axis puts 0 at the top.
    prawa.SetMinMax(-0.54, 8.46);
    prawa.SetInverted(true);
    prawa.LabelsVisible = false;
    prawa.Increment = 1;

    TChartAxis& gora = chart.TopAxis();
    gora.SetAutomatic(false);
    gora.Visible = false;
}

} // namespace

void DodajSeriePoczatkowe(TChart& chart)
{
    // The names count from 1: "Series1" to "Series4".
    for (int i = 0; i < kPoczatkowychSerii; ++i)
        chart.AddSeries(TSeriesKind::Gantt, QStringLiteral("Series") + QString::number(i + 1));
}

void UstawWykresTestowy(TChart& chart)
{
    // Holds repainting until the function returns, so the half-built chart is not drawn between
    // the steps.
    TChartRepaintHold wstrzymanie(chart);
    chart.Colour = clWhite;
    chart.View3D.View3D = false;
    chart.Title.Text = QStringList{QStringLiteral("Wykres Gantta")};
    chart.Title.Visible = true;
    UstawOsie(chart);

    chart.RemoveAllSeries();
    TChartSeries& prawe = Dodaj(chart, "Series_label_right");
    SeriaEtykiet(prawe, TAxisKind::Right);
    prawe.Marks.Visible = false;
    SeriaDanych(Dodaj(chart, "Series_Przerwy"));
    TChartSeries& lewe = Dodaj(chart, "Series_label_left");
    SeriaEtykiet(lewe, TAxisKind::Left);
    lewe.SetXValuesOrdered(true);
    // The axis keeps the address of this series while two more are added below, so the chart must
    // not move its series when it gains new ones.
    chart.LeftAxis().LabelsSource = &lewe;
    SeriaDanych(Dodaj(chart, "Series4_tpz"));
    SeriaDanych(Dodaj(chart, "Series2_dane"));
    chart.DataChanged();
}
