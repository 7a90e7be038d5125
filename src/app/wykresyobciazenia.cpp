/*
 * Builds area charts of resource load from the displayed schedule and keeps them in the window's
 * WykresyObciazenia, which owns them. BudujWykresyObciazenia first detaches the old charts, then
 * has the occupancy lists rebuilt, since every chart is drawn from them, and then adds the group
 * charts followed by the workstation charts. NowyWykres makes an empty chart styled from the
 * window's controls and DodajSerie fills it. UstawWykresyObciazenia later reapplies two of those
 * controls without rebuilding, and the remaining functions supply titles and file names for the
 * pictures.
 */
#include "app/wykresyobciazenia.h"

#include <QSet>

#include "app/obslugaT.h"
#include "app/stanformganttprac.h"
#include "coverage/budowalistzajetosci.h"
#include "model/paletytonow.h"
#include "model/tgrupakompetencji.h"
#include "model/tstanowisko.h"
#include "platform/pump.h"
#include "platform/resourcestrings.h"
#include "platform/safefilename.h"
#include "platform/tchart.h"
#include "schedule/tharm_rs.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thistoriars.h"
#include "schedule/thstanowisko.h"

namespace {

// The workstations' colours: one tone stepped through as many hues as there
// are workstations.
constexpr int32_t kTonacjaStanowisk = 2;

TChart& NowyWykres(TStanFormGanttPrac& okno, const QString& tytul, bool zbiorczy)
{
    auto wykres = std::make_unique<TChart>();
    // The reference stays valid after the move and when the vector grows, because the vector
    // stores pointers and the chart itself does not move.
    TChart& w = *wykres;
    okno.WykresyObciazenia.push_back(std::move(wykres));
    const TChartRepaintHold hold(w);
    w.View3D.View3D = zbiorczy;
    w.Legend.Visible = zbiorczy;
    w.BackGradient = true;
    w.Colour = clWhite;
    for (TChartAxis* os : {&w.LeftAxis(), &w.BottomAxis()}) {
        os->Increment = 1;
        os->LabelsFontSize = okno.SpinEdit_fontSize;
    }
    const TChartAxis& czas = okno.ChartPrac.BottomAxis();
    // The time range is copied once, when the chart is built; a later change of ChartPrac's axis
    // does not reach this chart by itself.
    w.BottomAxis().SetMinMax(czas.Minimum(), czas.Maximum());
    w.Title.Text = QStringList{tytul};
    w.Title.Visible = okno.CheckBox1;
    // Only the height comes from the window; the width the chart already has is kept.
    w.SetClientSize(QSize(w.ClientSize().width(), okno.ScrollBar1));
    return w;
}

void DodajSerie(TChart& wykres, const QString& nazwa, TColor kolor, const TListaZajetosci& lista)
{
    TChartSeries& seria = wykres.AddSeries(TSeriesKind::Area, nazwa);
    seria.Title = nazwa;
    // The colour must be set before the points are added, because DodajPunktyObciazenia reads it
    // from the series for each busy interval.
    seria.SeriesColour = kolor;
    seria.Marks.Visible = false;
    DodajPunktyObciazenia(seria, lista);
    wykres.DataChanged();
}

QString NazwaGrupy(const THGrupaKompetencji& g)
{
    // A group without its model object gets an empty name here and black in KolorGrupy, so it is
    // still charted.
    return g.wGrupyKompetencji ? g.wGrupyKompetencji->Nazwa : QString();
}

TColor KolorGrupy(const THGrupaKompetencji& g)
{
    return g.wGrupyKompetencji ? g.wGrupyKompetencji->KolorNaGancie : clBlack;
}

QString NazwaStanowiska(const THStanowisko& s)
{
    return s.wStanowiska ? s.wStanowiska->Nazwa : QString();
}

void BudujGrupy(TStanFormGanttPrac& okno, const THarm_RS& wh)
{
    for (const auto& g : wh.ListaHGrupKompetencji) {
        TChart& wykres = NowyWykres(okno, NazwaGrupy(*g), false);
        // Waiting events are handled here, in the middle of the loop, so their handlers must not
        // change the schedule's lists or the window's charts.
        ProcessMessages();
        DodajSerie(wykres, NazwaGrupy(*g), KolorGrupy(*g), g->ListaZajetosci);
    }
    // The summary is made after the single charts and so stands behind them in the list; it is
    // built even when there are no groups, then without series.
    TChart& suma = NowyWykres(okno, ResStr("wszystkie grupy"), true);
    for (const auto& g : wh.ListaHGrupKompetencji)
        DodajSerie(suma, NazwaGrupy(*g), KolorGrupy(*g), g->ListaZajetosci);
}

void BudujStanowiska(TStanFormGanttPrac& okno, const THarm_RS& wh)
{
    // The palette has one colour per workstation and is indexed by its position, so a workstation
    // has the same colour in its own chart and in the summary.
    const std::vector<TColor> paleta =
        GenerateTonePalette(kTonacjaStanowisk, static_cast<int32_t>(wh.ListaHStanowisk.size()), clBlack);
    for (std::size_t i = 0; i < wh.ListaHStanowisk.size(); ++i) {
        const THStanowisko& s = *wh.ListaHStanowisk[i];
        TChart& wykres = NowyWykres(okno, NazwaStanowiska(s), false);
        ProcessMessages();
        DodajSerie(wykres, NazwaStanowiska(s), paleta[i], s.ListaZajetosci);
    }
    TChart& suma = NowyWykres(okno, ResStr("wszystkie grupy"), true);
    for (std::size_t i = 0; i < wh.ListaHStanowisk.size(); ++i) {
        const THStanowisko& s = *wh.ListaHStanowisk[i];
        DodajSerie(suma, NazwaStanowiska(s), paleta[i], s.ListaZajetosci);
    }
}

} // namespace

void DodajPunktyObciazenia(TChartSeries& seria, const TListaZajetosci& lista)
{
    for (const auto& przedzial : lista) {
        // Calendar closure outranks the unit count: a closed interval is drawn at 0 even if
        // LiczbaZajPrzezOp is positive.
        const bool wolny = przedzial->OdKalendarza || przedzial->LiczbaZajPrzezOp < 1;
        const double y = wolny ? 0 : przedzial->LiczbaZajPrzezOp;
        const TColor kolor = wolny ? clWhite : seria.SeriesColour;
        // Two units from 0 to 10, then a closed interval from 10 to 15, give the points (0,2),
        // (10,2), (10,0) and (15,0); the two points at 10 make the vertical edge.
        seria.AddXY(przedzial->tRozp, y, QString(), kolor);
        seria.AddXY(przedzial->tZak, y, QString(), kolor);
    }
}

void BudujWykresyObciazenia(TStanFormGanttPrac& okno)
{
    // The window lets go of the old charts before they go.
    const std::vector<std::unique_ptr<TChart>> stare = std::move(okno.WykresyObciazenia);
    okno.WykresyObciazenia.clear();
    // Called with the list already empty, so the window can drop its references while the old
    // charts, held by stare until the function ends, still exist.
    if (okno.OnWykresyObciazenia)
        okno.OnWykresyObciazenia();
    THarm_RS* wh = HistoriaRS() ? HistoriaRS()->WyswietlanyHarmonogram : nullptr;
    if (wh) {
        // Must come before both builders, which only read the ListaZajetosci of each resource.
        BudujListyZajetosciZasobow_i_Grup(*wh);
        BudujGrupy(okno, *wh);
        BudujStanowiska(okno, *wh);
        if (okno.OnWykresyObciazenia)
            okno.OnWykresyObciazenia();
    }
}

void UstawWykresyObciazenia(TStanFormGanttPrac& okno)
{
    for (const auto& wykres : okno.WykresyObciazenia) {
        // Title and height are the same settings NowyWykres applies; the font size and time range
        // of existing charts stay as they were built.
        wykres->Title.Visible = okno.CheckBox1;
        wykres->SetClientSize(QSize(wykres->ClientSize().width(), okno.ScrollBar1));
    }
}

QStringList NazwyPlikowWykresow(const QString& folder, const QStringList& tytuly, const QString& stempel,
                                const QString& rozszerzenie)
{
    QStringList nazwy;
    QSet<QString> zajete;
    for (const QString& tytul : tytuly) {
        const QString rdzen = folder + QStringLiteral("ResourceLoad_") + SafeFileNamePart(tytul) + QLatin1Char('_')
            + stempel;
        QString nazwa = rdzen + rozszerzenie;
        // Names are compared in lower case because some file systems ignore case: if "A" and "a"
        // both pass SafeFileNamePart unchanged, the second still gets "_2". Only names from this
        // call are compared, not files on disk.
        for (int n = 2; zajete.contains(nazwa.toLower()); ++n)
            nazwa = rdzen + QLatin1Char('_') + QString::number(n) + rozszerzenie;
        zajete.insert(nazwa.toLower());
        nazwy << nazwa;
    }
    return nazwy;
}

QString PierwszaLiniaTytulu(const TChart& chart)
{
    return chart.Title.Text.isEmpty() ? QString() : chart.Title.Text.front();
}
