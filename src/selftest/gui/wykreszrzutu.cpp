/*
 * Draws the Gantt chart off screen at a size given by the entry and writes a text dump of what the
 * picture shows beside it. CaptureChart checks the parameters, the chart, the displayed schedule
 * and the traced order before it changes anything. It then saves the chart's settings, lets
 * Renderuj select, scale, dump and draw, and puts the settings back, on an exception too. The live
 * chart on the screen is used for this, so its repainting is held until it has been restored.
 */
#include "selftest/gui/wykreszrzutu.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <array>
#include <optional>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "model/tzlecenieprod.h"
#include "platform/gui/chartpainter.h"
#include "platform/gui/tchartwidget.h"
#include "platform/rounding.h"
#include "platform/safewrite.h"
#include "model/tpracownik.h"
#include "model/ttermin.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/thzlecenie.h"
#include "schedule/wyszukiwanie.h"
#include "selftest/gui/oknazrzutow.h"
#include "selftest/parametrywykresu.h"

namespace {

// The series whose bars are listed in the dump.
constexpr std::array<int, 3> kSerieZlecen = {1, 3, 4};
// The share of the traced order's span left free on each side of it.
constexpr double kMarginesSladu = 0.04;

// Min and Max carry a value only when Auto is false.
struct TZakres {
    double Min = 0;
    double Max = 0;
    bool Auto = true;
};

// What the picture changes on the chart, to be given back.
struct TUstawieniaWykresu {
    bool Tytul = true;
    bool Elipsa = false;
    std::array<int, kGanttSeriesCount> Znaczniki{};
    std::array<int, 3> EtykietyOsi{};
    // Holds the left and bottom axes only, since the picture does not change the title font of the
    // right one.
    std::array<int, 2> TytulyOsi{};
    std::array<TZakres, 3> Zakresy;

    // The order matters: the first two axes are the ones whose title fonts are kept in TytulyOsi.
    static constexpr std::array<TAxisKind, 3> kOsie = {TAxisKind::Left, TAxisKind::Bottom, TAxisKind::Right};

    void Zapamietaj(const TChart& c)
    {
        Tytul = c.Title.Visible;
        // This setting lives in the program's global options and not in the chart, so it would
        // outlast the picture if it were not given back.
        Elipsa = O_S->UstawieniaINI_wykresy.ZaznaczajPoleElipsa;
        // A series the chart does not have is stored as 0 and passed over when restoring.
        for (int s = 0; s < kGanttSeriesCount; ++s)
            Znaczniki[s] = s < c.SeriesCount() ? c.Series(s).Marks.FontSize : 0;
        for (std::size_t i = 0; i < kOsie.size(); ++i) {
            const TChartAxis& os = c.Axis(kOsie[i]);
            EtykietyOsi[i] = os.LabelsFontSize;
            if (i < TytulyOsi.size())
                TytulyOsi[i] = os.TitleFontSize;
            Zakresy[i] = {os.Automatic() ? 0 : os.Minimum(), os.Automatic() ? 0 : os.Maximum(), os.Automatic()};
        }
    }
    // Writes back what Zapamietaj stored. A setting that the drawing starts to change must be
    // added to both methods.
    void Przywroc(TChart& c) const
    {
        c.Title.Visible = Tytul;
        O_S->UstawieniaINI_wykresy.ZaznaczajPoleElipsa = Elipsa;
        for (int s = 0; s < kGanttSeriesCount && s < c.SeriesCount(); ++s)
            c.Series(s).Marks.FontSize = Znaczniki[s];
        for (std::size_t i = 0; i < kOsie.size(); ++i) {
            TChartAxis& os = c.Axis(kOsie[i]);
            os.LabelsFontSize = EtykietyOsi[i];
            if (i < TytulyOsi.size())
                os.TitleFontSize = TytulyOsi[i];
            // Fixed limits are written first and the automatic flag last, so the flag ends as it
            // was. For an automatic axis no limits are set.
            if (!Zakresy[i].Auto)
                os.SetMinMax(Zakresy[i].Min, Zakresy[i].Max);
            os.SetAutomatic(Zakresy[i].Auto);
        }
    }
};

// The font size whose pixel height is px.
int RozmiarCzcionki(int px)
{
    // Converts at 96 pixels and 72 points to the inch: 16 px gives 12 and 14 px gives 10.5, which
    // goes to the even 10. The result is at least 1.
    return std::max(1, static_cast<int>(RoundHalfEven(px * 72.0 / 96.0)));
}

// The order list runs parallel to the bars of the series, so a bar's index finds its order. An
// index past the end, an empty slot or an order without wZleceniaP gives an empty string. The
// index must not be negative.
QString IdZlecenia(int seria, int indeks)
{
    const auto& zlecenia = GanttBarOrders()[static_cast<std::size_t>(seria)];
    const THZlecenie* z = indeks < static_cast<int>(zlecenia.size()) ? zlecenia[static_cast<std::size_t>(indeks)] : nullptr;
    return z && z->wZleceniaP ? z->wZleceniaP->Id : QString();
}

QString Liczba(double v)
{
    // Twelve significant digits keep the time part of a date value: 45000.123456789 becomes
    // 45000.1234568, where the default six digits would leave 45000.1.
    return QString::number(v, 'g', 12);
}

// Sets one size for the marks, the axis labels and the left and bottom titles, the same places
// that TUstawieniaWykresu gives back.
void UstawCzcionki(TChart& c, int px)
{
    const int rozmiar = RozmiarCzcionki(px);
    for (int s = 0; s < kGanttSeriesCount && s < c.SeriesCount(); ++s)
        c.Series(s).Marks.FontSize = rozmiar;
    for (TAxisKind k : TUstawieniaWykresu::kOsie)
        c.Axis(k).LabelsFontSize = rozmiar;
    c.LeftAxis().TitleFontSize = rozmiar;
    c.BottomAxis().TitleFontSize = rozmiar;
}

// The traced order's span over its bars of series 1 and 3.
std::optional<std::pair<double, double>> ZakresSladu(TChart& c, const QString& slad)
{
    // Bars from 10 to 20 and from 35 to 50 give 10 to 50. The value stays empty when the order has
    // no bar in these series.
    std::optional<std::pair<double, double>> zakres;
    for (int s : {1, 3}) {
        if (s >= c.SeriesCount())
            continue;
        const TChartSeries& seria = c.Series(s);
        for (int i = 0; i < seria.Count(); ++i) {
            if (IdZlecenia(s, i).compare(slad, Qt::CaseInsensitive) != 0)
                continue;
            const TChartValue& v = seria.Value(i);
            zakres = zakres ? std::make_pair(std::min(zakres->first, v.X), std::max(zakres->second, v.EndX))
                            : std::make_pair(v.X, v.EndX);
        }
    }
    return zakres;
}

void UstawZakresy(TChart& c, const TParametryWykresu& p)
{
    // Half a row is added at both ends so that the outer rows show whole: rows 3 to 7 give 2.5 to
    // 7.5. Both vertical axes get the same limits to stay aligned.
    if (p.Wiersze()) {
        c.LeftAxis().SetMinMax(p.WierszOd - 0.5, p.WierszDo + 0.5);
        c.RightAxis().SetMinMax(p.WierszOd - 0.5, p.WierszDo + 0.5);
    }
    if (p.ZakresCzasu()) {
        // On a date axis the limits are counted in time units from CzasZero, and a fraction of a
        // unit is dropped by the cast. On a plain axis the numbers are used as they are.
        if (O_S->UstawieniaINI_wykresy.DateTimeFormat)
            c.BottomAxis().SetMinMax(O_S->IncJednostkeCzasu(O_S->CzasZero(), static_cast<int32_t>(p.CzasOd)),
                                     O_S->IncJednostkeCzasu(O_S->CzasZero(), static_cast<int32_t>(p.CzasDo)));
        else
            c.BottomAxis().SetMinMax(p.CzasOd, p.CzasDo);
    } else if (p.CzasSladu() && !p.Slad.isEmpty()) {
        // A span from 100 to 200 gets a margin of 4 and is shown as 96 to 204. With no bars or a
        // span of zero length the axis is left alone.
        if (const auto zakres = ZakresSladu(c, p.Slad); zakres && zakres->second > zakres->first) {
            const double margines = (zakres->second - zakres->first) * kMarginesSladu;
            c.BottomAxis().SetMinMax(zakres->first - margines, zakres->second + margines);
        }
    }
}

// "PRACOWNIK;id;operations;breaks;held;complements;slots;kinds" of one
// scheduled worker.
QString LiniaPracownika(const THPracownik& pr)
{
    int operacje = 0;
    int przerwy = 0;
    int wstrzymane = 0;
    for (const THPole* pole : pr.ListaHPol) {
        if (pole->JestPrzerwa()) {
            ++przerwy;
            continue;
        }
        // Breaks have been passed over above, so the held operations are a part of the operations
        // counted here.
        ++operacje;
        wstrzymane += pole->Wstrzymane;
    }
    int terminy = 0;
    QString typy;
    for (const auto& uz : pr.ListaUzupelnienHPol) {
        // Complements of breaks, or with no field, add no slots, although the number of
        // complements in the line is the size of the whole list.
        if (!uz->whPole || uz->whPole->JestPrzerwa())
            continue;
        for (const TTermin* t : uz->ListaZajmowanychTerminow) {
            ++terminy;
            // The list of types stops growing at 60 characters while the slots are still counted.
            // With one-digit types that is 30 entries.
            if (typy.size() < 60)
                typy += QString::number(t->Typ) + QLatin1Char(' ');
        }
    }
    return QStringLiteral("PRACOWNIK;%1;%2;%3;%4;%5;%6;%7")
        .arg(pr.wPracownika ? pr.wPracownika->Id : pr.Id)
        .arg(operacje)
        .arg(przerwy)
        .arg(wstrzymane)
        .arg(pr.ListaUzupelnienHPol.size())
        .arg(terminy)
        .arg(typy);
}

// Describes the chart as lines of fields separated by semicolons, positions in pixels. The chart
// must already have the size, fonts and ranges of the picture, since the plot area and the axis
// positions are read from it.
QStringList Zrzut(TChart& c, const THarm_RS& wh, const TParametryWykresu& p, const QString& plik)
{
    const QRect plot = c.PlotRect();
    const TChartAxis& dolna = c.BottomAxis();
    QStringList linie;
    linie << QStringLiteral("# %1 - %2x%3, font %4 px, slad %5, wiersze %6-%7, czas %8")
                 .arg(plik)
                 .arg(p.Szer)
                 .arg(p.Wys)
                 .arg(p.Font)
                 .arg(p.Slad)
                 .arg(p.Wiersze() ? p.WierszOd : 0)
                 .arg(p.Wiersze() ? p.WierszDo : 0)
                 .arg(p.Czas);
    linie << QStringLiteral("# os pozioma: %1 .. %2 (wartosci osi), x %3 .. %4")
                 .arg(Liczba(dolna.Minimum()), Liczba(dolna.Maximum()))
                 .arg(dolna.IStartPos())
                 .arg(dolna.IEndPos());
    linie << QStringLiteral("WIERSZ;nr;y;opis");
    if (c.SeriesCount() > 0) {
        // Series 0 supplies the row labels. A row whose height falls outside the plot is left out.
        const TChartSeries& wiersze = c.Series(0);
        for (int i = 0; i < wiersze.Count(); ++i) {
            const int y = c.Axis(wiersze.VertAxis).CalcPosValue(wiersze.Value(i).Y);
            if (y >= plot.top() && y <= plot.bottom())
                linie << QStringLiteral("WIERSZ;%1;%2;%3").arg(Liczba(wiersze.Value(i).Y)).arg(y).arg(wiersze.Value(i).Label);
        }
    }
    // These totals include the bars outside the plot, unlike the PASEK lines below.
    for (int s : kSerieZlecen) {
        if (s < c.SeriesCount())
            linie << QStringLiteral("SERIA;%1;punktow %2 (nizej tylko widoczne na obrazie)").arg(s).arg(c.Series(s).Count());
    }
    linie << QStringLiteral("PRACOWNIK;Id;operacje;przerwy;wstrzymane;uzupelnien;terminow;typy terminow operacji");
    for (const auto& pr : wh.ListaHPracownikow)
        linie << LiniaPracownika(*pr);
    linie << QStringLiteral("PASEK;seria;indeks;x1;x2;y;wysokosc;zlecenie;przygaszony;opis");
    for (int s : kSerieZlecen) {
        if (s >= c.SeriesCount())
            continue;
        TChartSeries& seria = c.Series(s);
        for (int i = 0; i < seria.Count(); ++i) {
            const QRect r = c.ValueRect(seria, i);
            const int y = r.center().y();
            // A bar that is partly inside from left to right is kept, but its middle must lie
            // within the plot's height. Its ends are then cut to the plot: a bar from 80 to 260 in
            // a plot starting at 100 is written as 100 to 260.
            if (r.right() < plot.left() || r.left() > plot.right() || y < plot.top() || y > plot.bottom())
                continue;
            const QString id = IdZlecenia(s, i);
            // With a traced order set, a bar without an order has an empty id and is marked as
            // dimmed too.
            const bool przygaszony = !p.Slad.isEmpty() && id.compare(p.Slad, Qt::CaseInsensitive) != 0;
            QString opis = seria.MarkText(i);
            // Line breaks and semicolons in the text would split the record, so they are replaced.
            opis.replace(QLatin1Char('\n'), QStringLiteral(" / ")).replace(QLatin1Char(';'), QLatin1Char(','));
            linie << QStringLiteral("PASEK;%1;%2;%3;%4;%5;%6;%7;%8;%9")
                         .arg(s)
                         .arg(i)
                         .arg(std::max(r.left(), plot.left()))
                         .arg(std::min(r.right(), plot.right()))
                         .arg(y)
                         .arg(2 * GanttBarHalfHeight(seria, i))
                         .arg(id)
                         .arg(przygaszony ? 1 : 0)
                         .arg(opis);
        }
    }
    return linie;
}

// Selects the traced order's first bar of series 1 (all other orders'
// bars dimmed), or clears the selection.
void Zaznacz(TChart& c, THarm_RS& wh, const QString& slad)
{
    // Emptied first, so an earlier selection does not show in the picture, with or without a
    // traced order.
    wh.ListaZaznaczonychNaGancie_Whut.clear();
    if (!slad.isEmpty() && c.SeriesCount() > 1) {
        // Switched off for the picture; TUstawieniaWykresu puts the old value back.
        O_S->UstawieniaINI_wykresy.ZaznaczajPoleElipsa = false;
        TChartSeries& seria = c.Series(1);
        for (int i = 0; i < seria.Count(); ++i) {
            if (IdZlecenia(1, i).compare(slad, Qt::CaseInsensitive) == 0) {
                // One bar is enough, as the highlighting works on whole orders.
                wh.ListaZaznaczonychNaGancie_Whut.push_back(UzupelnienieByIdNaGancie(wh, i, &seria, seria.Name()));
                break;
            }
        }
    }
    // Needed in both cases, because changing the list alone does not change the bars.
    HighlightSelectedOrdersOnGantt();
}

bool Renderuj(TChart& c, THarm_RS& wh, const TParametryWykresu& p, const QString& katalog, const QString& plik,
              QString& opis)
{
    Zaznacz(c, wh, p.Slad);
    c.Title.Visible = p.Tytul;
    UstawCzcionki(c, p.Font);
    UstawZakresy(c, p);
    // The client size is not part of TUstawieniaWykresu, so it is kept here and set back after the
    // drawing.
    const QSize przed = c.ClientSize();
    c.SetClientSize(QSize(p.Szer, p.Wys));
    // Taken while the chart has the picture's size, so the pixel positions in the dump agree with
    // the image.
    const QStringList zrzut = Zrzut(c, wh, p, plik);
    const QImage obraz = RenderChart(c, QSize(p.Szer, p.Wys));
    c.SetClientSize(przed);
    // When the picture cannot be saved no dump is written, and opis is left as ZapiszObraz set it.
    if (!ZapiszObraz(obraz, katalog + plik, opis))
        return false;
    // The dump takes the picture's name up to the last dot: gantt.v2.png gives gantt.v2.txt. It is
    // UTF-8 with a byte order mark.
    QByteArray bajty("\xEF\xBB\xBF");
    for (const QString& linia : zrzut)
        bajty += linia.toUtf8() + "\r\n";
    // The picture is what the entry is for; a dump that cannot be written
    // does not fail it.
    WriteFileSafely(katalog + QFileInfo(plik).completeBaseName() + QStringLiteral(".txt"), bajty);
    opis = QStringLiteral("%1x%2; wykres poza ekranem; font %3 px; slad %4").arg(p.Szer).arg(p.Wys).arg(p.Font).arg(p.Slad);
    return true;
}

} // namespace

// Returns false with the reason in opis when a check fails, and the chart is then unchanged.
// Otherwise the result is that of Renderuj.
bool CaptureChart(QObject* wykres, const QString& parametry, const QString& katalog, const QString& plik, QString& opis)
{
    const TParametryWykresu p = ParseChartParameters(parametry);
    if (!SprawdzRozmiarWykresu(p, parametry, opis))
        return false;
    // A null object or one that is not a chart widget gives null, which is reported together with
    // a missing schedule.
    auto* widok = dynamic_cast<TChartWidget*>(wykres);
    TChart* c = widok ? widok->Chart() : nullptr;
    THarm_RS* wh = HistoriaRS() ? HistoriaRS()->WyswietlanyHarmonogram : nullptr;
    if (!c || !wh) {
        opis = QStringLiteral("wykres: brak wyswietlanego harmonogramu (warunek harm)");
        return false;
    }
    if (!p.Slad.isEmpty()) {
        // Compares without regard to case, as the search among the bars does. An order without
        // wZleceniaP cannot match.
        const bool jest = std::any_of(wh->ListaHZlecen.begin(), wh->ListaHZlecen.end(), [&](const auto& z) {
            return z->wZleceniaP && z->wZleceniaP->Id.compare(p.Slad, Qt::CaseInsensitive) == 0;
        });
        if (!jest) {
            opis = QStringLiteral("wykres: brak zlecenia ") + p.Slad + QStringLiteral(" w harmonogramie");
            return false;
        }
    }
    TUstawieniaWykresu przed;
    // Must come before Renderuj, which overwrites these settings.
    przed.Zapamietaj(*c);
    bool ok = false;
    {
        // The block ends the hold before the Repaint below, so the screen is redrawn with the
        // settings already given back.
        const TChartRepaintHold wstrzymanie(*c);
        const auto przywroc = [&] {
            przed.Przywroc(*c);
            // The selection ends empty, and the highlighting is run again so that the dimmed bars
            // return to normal.
            wh->ListaZaznaczonychNaGancie_Whut.clear();
            HighlightSelectedOrdersOnGantt();
        };
        try {
            ok = Renderuj(*c, *wh, p, katalog, plik, opis);
        } catch (...) {
            przywroc();
            throw;
        }
        przywroc();
    }
    c->Repaint();
    return ok;
}
