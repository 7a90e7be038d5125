/*
 * Sets up the Gantt chart and answers its events. Setting up binds the label and after-paint
 * callbacks; clicks then edit the list of marks kept in the displayed schedule, which the
 * after-paint callback reads back when it draws. The visible time range lives in the bottom axis,
 * the scroll bar and a stored range, and the scroll, zoom and drag handlers keep these in step.
 * The axis menus change the stored settings and trigger a redraw.
 */
#include "app/wykresharmonogramu.h"

#include <cmath>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanform_opcje.h"
#include "app/stanoknaglownego.h"
#include "app/wariantyharmonogramu.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/formatfloat.h"
#include "platform/pump.h"
#include "platform/regionalsettings.h"
#include "platform/resourcestrings.h"
#include "platform/rounding.h"
#include "platform/tchart.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/thistoriars.h"
#include "schedule/wyszukiwanie.h"
#include "views/zaznaczeniagantta.h"

namespace {

// Null both without a history and when no schedule is displayed, so callers need only one check.
THarm_RS* Wyswietlany()
{
    const THistoriaRS* historia = HistoriaRS();
    return historia ? historia->WyswietlanyHarmonogram : nullptr;
}

TStanForm_k3* OknoK3()
{
    return Okno<TStanForm_k3>();
}

void UstawSerieZnacznikow(TChartSeries& s)
{
    s.Marks.Visible = true;
    s.Marks.Transparent = false;
    s.Marks.BackColour = clWhite;
    s.Marks.Margin = 3;
    s.Marks.ArrowLength = 0;
    s.SeriesColour = clWhite;
}

// Tells the language from the resources: if the Polish key "Nazwa" comes back unchanged, the texts
// are Polish. A translation that kept this word would count as Polish.
bool Polski()
{
    return ResStr("Nazwa") == QStringLiteral("Nazwa");
}

QString Napis(const char* pl, const char* en)
{
    return Polski() ? QString::fromUtf8(pl) : QString::fromUtf8(en);
}

// Zooming back on; the wheel and drags zoom again.
bool zoomWlaczony = true;

} // namespace

// Needs series 0 to 4 to exist already, as it reaches them by index.
void UstawWykresHarmonogramu(TStanForm_k3& okno)
{
    TChart& c = okno.Chart1;
    const TChartRepaintHold hold(c);
    c.Title.Text = QStringList{ResStr("Wykres Gantta 1")};
    c.MarginTop = 5;
    c.MarginBottom = 5;
    c.MarginLeft = 0;
    c.MarginRight = 0;
    c.View3D.View3D = false;
    TChartAxis& dol = c.BottomAxis();
    dol.ValueFormat = QStringLiteral("0");
    dol.Increment = 1;
    dol.LabelsFontSize = 12;
    // The axis produces its label first and the callback rewrites that text, so ValueFormat still
    // matters to what Chart1GetAxisLabel has to read.
    dol.OnGetLabel = Chart1GetAxisLabel;
    dol.GridVisible = true;
    dol.GridStyle = TChartPenStyle::DashDotDot;
    TChartAxis& lewa = c.LeftAxis();
    lewa.ValueFormat = QStringLiteral("#");
    lewa.Increment = 1;
    lewa.GridVisible = true;
    lewa.GridCentered = true;
    TChartAxis& prawa = c.RightAxis();
    prawa.SetMinMax(-0.54, 8.46);
    prawa.LabelsVisible = false;
    c.TopAxis().Visible = false;
    c.ZoomDirection = TZoomDirection::Horizontal;
    c.AllowPanning = TChartPanning::None;
    // The row labels' points and series 2 only carry data: no bars.
    for (const int k : {0, 2}) {
        c.Series(k).Marks.Visible = false;
        c.Series(k).PointerVisible = false;
    }
    for (const int k : {1, 3, 4})
        UstawSerieZnacznikow(c.Series(k));
    c.OnAfterDraw = Chart1AfterDraw;
}

bool& ZoomWykresuWlaczony()
{
    return zoomWlaczony;
}

void Chart1ClickSeries(TChartSeries& series, int index, bool lewy, QPoint pixel)
{
    TChart* chart = GanttChart();
    if (!chart)
        return;
    // The reported index is only a starting point: the bar is looked up again from the pixel, and
    // a negative result counts as a click on no bar.
    if (index >= 0)
        index = GanttBarAt(series, pixel.x(), pixel.y(), index);
    THarm_RS* wh = Wyswietlany();
    if (lewy && index >= 0 && wh) {
        const TChartRepaintHold hold(*chart);
        zoomWlaczony = false;
        auto& znaki = wh->ListaZaznaczonychNaGancie_Whut;
        // A mark is identified by index and series together, since the same index occurs in
        // several series.
        auto it = std::find_if(znaki.begin(), znaki.end(), [&](const auto& z) {
            return z->ValueIndex == index && z->SeriaDanychNaGancie == static_cast<void*>(&series);
        });
        if (it != znaki.end())
            znaki.erase(it);
        else
            znaki.push_back(UzupelnienieByIdNaGancie(*wh, index, &series, series.Name()));
        // The field follows the last mark in the list, not the bar just clicked: with A and B
        // marked, clicking A again removes it and B's field is chosen. If no marks are left, or
        // the last one has no field, the earlier choice stays.
        if (!znaki.empty() && znaki.back()->whpo)
            wh->HPoleZmieniane = znaki.back()->whpo;
        // The colours are worked out from the list of marks, so this must come after the list has
        // changed.
        HighlightSelectedOrdersOnGantt();
        OpiszOstatnieZaznaczenie(*wh);
        chart->Repaint();
        return;
    }
    chart->Repaint();
}

// Clears the list before recolouring, because the highlighting reads it, then switches the main
// window to another tab and announces the change.
void Chart1DblClick()
{
    TChart* chart = GanttChart();
    THarm_RS* wh = Wyswietlany();
    if (!chart || !wh)
        return;
    const TChartRepaintHold hold(*chart);
    wh->ListaZaznaczonychNaGancie_Whut.clear();
    HighlightSelectedOrdersOnGantt();
    chart->Repaint();
    StanOknaGlownego().PageControl_PN_ActivePageIndex = TStanOknaGlownego::kTabSheet2;
    StanOknaGlownego().Changed();
}

void Chart1AfterDraw(TChartCanvas& canvas)
{
    if (O_S && !O_S->RPXZamkniety) {
        ZaznaczPrzedzialNaGancie(canvas);
        ZaznaczBiezacyCzasNaGancie(canvas);
    }
    // The marks are painted last and so lie over the validity interval and the current-time line.
    if (const THarm_RS* wh = Wyswietlany(); wh && OknoK3())
        RysujZaznaczeniaNaGancie(*wh, canvas);
}

void PasekZaOsiaCzasu(const THarm_RS& wh)
{
    TStanForm_k3* okno = OknoK3();
    if (!okno)
        return;
    const TChartAxis& os = okno->Chart1.BottomAxis();
    // A copy is changed and written back whole, which keeps the bar's other settings as they were.
    TUstawieniaPaska pasek = okno->ScrollBar1.Value();
    if (os.DateTime) {
        // A schedule without a horizon leaves nothing to scroll.
        const double jednostki = O_S ? O_S->JednostekCzasuBetween(O_S->CzasZero(), TDateTime(os.Minimum())) : 0;
        // With a horizon of 480 units, the axis starting 120 units after time zero and a bar
        // maximum of 1000, the position is 120 / 480 * 1000 = 250. Rounding sends halves to the
        // even neighbour, and the clamp keeps extreme values within 32 bits.
        pasek.Position = wh.ObowiazujeDo > 0
                             ? ClampToInt32(RoundHalfEven(jednostki / wh.ObowiazujeDo * pasek.Max))
                             : 0;
    } else {
        pasek.Position = ClampToInt32(RoundHalfEven(os.Minimum()));
    }
    // The bar is set only when the position really changes.
    if (pasek.Position != okno->ScrollBar1.Value().Position)
        okno->ScrollBar1.Set(pasek);
}

void PasekZaOsiaCzasu()
{
    if (const THarm_RS* wh = Wyswietlany())
        PasekZaOsiaCzasu(*wh);
}

std::vector<TPozycjaMenuOsi> MenuOsiGantta(TAxisKind os)
{
    std::vector<TPozycjaMenuOsi> menu;
    if (!O_S)
        return menu;
    // The last two digits of the code are the option's value: code 102 is ticked when the stored
    // choice is 2.
    const auto radio = [&menu](const QString& napis, int32_t kod, int32_t wybrany) {
        menu.push_back({napis, kod, kod % 100 == wybrany});
    };
    if (os == TAxisKind::Left || os == TAxisKind::Right) {
        const Ustawienia_INI& u = O_S->UstawieniaINI;
        menu.push_back({Napis("Opis wierszy - stanowiska", "Row labels - workstations")});
        // The order is part of the stored setting: the index becomes the tag's last digits and
        // MenuOsiGanttaClick saves it. Workers use the first three names only.
        const char* nazwy[] = {"Id", "Nazwa", "Kod", "Gniazdo"};
        for (int32_t i = 0; i < 4; ++i)
            radio(ResStr(nazwy[i]), 100 + i, u.iWybranejNazwyStanowiska_WykresGantta);
        // The worker entries appear only when the production system has workers.
        const TSystemProdukcyjny* sp = SystemProdukcyjny();
        if (sp && !sp->ListaPracownikow.empty()) {
            menu.push_back({QStringLiteral("-")});
            menu.push_back({Napis("Opis wierszy - pracownicy", "Row labels - workers")});
            for (int32_t i = 0; i < 3; ++i)
                radio(ResStr(nazwy[i]), 200 + i, u.iWybranejNazwyPracownika);
        }
    } else {
        menu.push_back({Napis("Oś czasu", "Time axis")});
        const int32_t daty = O_S->UstawieniaINI_wykresy.DateTimeFormat ? 1 : 0;
        radio(Napis("Jednostki czasu", "Time units"), 300, daty);
        radio(Napis("Daty", "Dates"), 301, daty);
    }
    return menu;
}

std::function<bool(bool daty)>& HakDatyWOknieOpcji()
{
    static std::function<bool(bool)> hak;
    return hak;
}

void MenuOsiGanttaClick(int32_t tag)
{
    // Also filters out headers and separators, whose tag is -1.
    if (!O_S || tag < 100)
        return;
    // Tag 203 would store 3 for the workers and tag 102 stores 2 for the workstations. Replaying
    // the variant choice then redraws the chart with the new row names.
    if (tag < 300) {
        (tag < 200 ? O_S->UstawieniaINI.iWybranejNazwyStanowiska_WykresGantta : O_S->UstawieniaINI.iWybranejNazwyPracownika) =
            tag % 100;
        ComboBox_WariantyChange();
        return;
    }
    const bool daty = tag == 301;
    // The hook is tried only while the options window exists and the value would change. If it
    // takes the change, this function stops, since that window does the redraw; otherwise the
    // setting is stored and the chart refreshed here.
    if (JestForma(QString::fromLatin1(TStanForm_Opcje::kKlasa)) && HakDatyWOknieOpcji() &&
        O_S->UstawieniaINI_wykresy.DateTimeFormat != daty && HakDatyWOknieOpcji()(daty))
        return;
    O_S->UstawieniaINI_wykresy.DateTimeFormat = daty;
    if (HistoriaRS())
        HistoriaRS()->OdswiezGantta();
}

QString FormatAxisNumber(double wartosc)
{
    QString t = FormatFloat(QStringLiteral("0.################"), wartosc);
    // The decimal separator is replaced before the grouping commas go in; in a region that writes
    // decimals with a comma, the later order would turn the groups into points too.
    t.replace(FormatSettings().DecimalSeparator, QLatin1Char('.'));
    const int kropka = t.indexOf(QLatin1Char('.'));
    const int koniec = kropka < 0 ? static_cast<int>(t.size()) : kropka;
    const int poczatek = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Works from right to left, so an insertion does not shift the places still to come. For
    // -1234567.5 commas go in at 5 and then 2, giving -1,234,567.5; stopping at the sign keeps
    // -123 from becoming -,123.
    for (int i = koniec - 3; i > poczatek; i -= 3)
        t.insert(i, QLatin1Char(','));
    return t;
}

void Chart1GetAxisLabel(const TChartAxis& os, QString& tekst)
{
    if (os.Kind() != TAxisKind::Bottom || (O_S && O_S->UstawieniaINI_wykresy.DateTimeFormat))
        return;
    QString liczba;
    const QChar separator = FormatSettings().DecimalSeparator;
    // Keeps digits and minus signs, turns the regional decimal separator into a point and drops
    // the rest, grouping characters included: with a decimal comma, "1 234,5" becomes 1234.5 and
    // is shown as 1,234.5.
    for (const QChar c : tekst) {
        if (c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            liczba += c;
        else if (c == separator)
            liczba += QLatin1Char('.');
    }
    bool ok = false;
    const double v = liczba.toDouble(&ok);
    if (ok && std::isfinite(v))
        tekst = FormatAxisNumber(v);
}

void ScrollBar1Scroll(int32_t p)
{
    TStanForm_k3* okno = OknoK3();
    if (!okno || !O_S)
        return;
    TChartAxis& os = okno->Chart1.BottomAxis();
    // The width is read before the axis moves, so scrolling shifts the view without zooming it.
    const double w = os.Maximum() - os.Minimum();
    TUstawieniaPaska pasek = okno->ScrollBar1.Value();
    pasek.LargeChange = ClampToInt32(RoundHalfEven(0.8 * w));
    pasek.PageSize = ClampToInt32(RoundHalfEven(w));
    pasek.Position = p;
    okno->ScrollBar1.Set(pasek);
    if (os.DateTime) {
        // On a date axis the width in time units differs from w, which is in days: if the unit is
        // an hour, a two-day view has w = 2 and szerokosc = 48. The stored range takes units, the
        // axis takes dates. Both axis ends must be read before SetMinMax moves them.
        const double szerokosc = O_S->JednostekOdCzasuZero(TDateTime(os.Maximum())) -
                                 O_S->JednostekOdCzasuZero(TDateTime(os.Minimum()));
        GanttStoredRange() = {static_cast<double>(p), p + szerokosc};
        const double od = O_S->IncJednostkeCzasu(O_S->CzasZero(), p).Value();
        os.SetMinMax(od, od + w);
    } else {
        os.SetMinMax(p, p + w);
        GanttStoredRange() = {static_cast<double>(p), p + w};
    }
}

QString ScrollBar1Opis()
{
    const TStanForm_k3* okno = OknoK3();
    if (!okno)
        return {};
    const TUstawieniaPaska& p = okno->ScrollBar1.Value();
    return QStringLiteral("Min:%1, pos: %2, Max:%3").arg(p.Min).arg(p.Position).arg(p.Max);
}

// The zoom comes first, because the bar's position is computed from the new axis minimum.
// ProcessMessages may run other handlers before this returns, so it stands last, when no window
// pointer is in use.
void Chart1MouseWheel(bool up)
{
    if (TChart* chart = GanttChart())
        chart->ZoomPercent(up ? 100.5 : 99.5);
    PasekZaOsiaCzasu();
    ProcessMessages();
}

void Chart1Zoom()
{
    PasekZaOsiaCzasu();
    Chart1EndDrag();
}

void Chart1EndDrag()
{
    TStanForm_k3* okno = OknoK3();
    if (!okno)
        return;
    // Uses the stored range rather than the axis, so that range must be up to date by now. A width
    // of 250 units gives a page of 250 and a large step of 200, which leaves a fifth of the old
    // view visible after a jump.
    const double w = GanttStoredRange().Maximum - GanttStoredRange().Minimum;
    TUstawieniaPaska pasek = okno->ScrollBar1.Value();
    pasek.LargeChange = ClampToInt32(RoundHalfEven(w * 0.8));
    pasek.PageSize = ClampToInt32(RoundHalfEven(w));
    okno->ScrollBar1.Set(pasek);
}
