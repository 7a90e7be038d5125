/*
 * Draws the marks that lie over the Gantt chart: frames, ellipses and links for selected slots,
 * the line of the current time and the box of the displayed schedule's validity.
 * RysujNakladkiGantta runs these in turn on one canvas. Marks on bars go through BarPiksele, which
 * turns a series index and a bar id into pixels and refuses what the chart does not hold, so such
 * a mark is simply not drawn. OpiszOstatnieZaznaczenie stands apart from the drawing and puts the
 * last selection into words.
 */
#include "views/zaznaczeniagantta.h"

#include <algorithm>
#include <cmath>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stringgridroutines.h"
#include "model/ttermin.h"
#include "model/tzlecenieprod.h"
#include "platform/pump.h"
#include "schedule/opisyhpol.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "schedule/ttablicazdarzen.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/uzupelnieniahpola.h"
#include "views/sg_cechy.h"

namespace {

// Reads O_S without a test, so the settings object must exist before anything here draws.
const Ustawienia_INI_wykresy& Wykresy() { return O_S->UstawieniaINI_wykresy; }

TChartPen Pioro(TColor kolor, int szerokosc, TChartPenStyle styl = TChartPenStyle::Solid)
{
    return {kolor, szerokosc, styl};
}

int SzerokoscZaznaczenia() { return Wykresy().Edit_SelectionPenWidth; }

// A bar's pixels: start, row, width and half height.
struct TBarPiksele {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Returns false, with b unchanged, when there is no chart or when the series index or bar id is
// out of range. The callers rely on this instead of checking ids themselves.
bool BarPiksele(int k, int id, TBarPiksele& b)
{
    TChart* chart = GanttChart();
    if (!chart || k < 0 || k >= chart->SeriesCount())
        return false;
    TChartSeries& s = chart->Series(k);
    if (id < 0 || id >= s.Count())
        return false;
    const TChartAxis& poz = chart->Axis(s.HorizAxis);
    const TChartValue& v = s.Value(id);
    b.x = poz.CalcPosValue(v.X);
    // The width is the difference of two converted positions, so it follows the axis scale: ends
    // at pixels 100 and 160 give 60.
    b.w = poz.CalcPosValue(v.EndX) - b.x;
    b.y = chart->Axis(s.VertAxis).CalcPosValue(v.Y);
    b.h = GanttBarHalfHeight(s, id);
    return true;
}

// Gives the time in the unit of the bottom axis: the plain number, or with date format on, the
// zero time moved on by t time units.
double NaOsi(int32_t t)
{
    if (!Wykresy().DateTimeFormat)
        return t;
    return O_S->IncJednostkeCzasu(O_S->CzasZero(), t).Value();
}

// A vertical line over the chart area at the time t.
int XCzasu(const TChart& chart, int32_t t) { return chart.BottomAxis().CalcPosValue(NaOsi(t)); }

void RysujObramowaniePola(const THarm_RS& wh, const THPole& pole, TColor kolor, TChartCanvas& canvas)
{
    // Generic because workstations and workers are lists of different types. For each resource it
    // frames the slots of those complements that belong to the field.
    auto ramki = [&](const auto& lista, int NrSerii) {
        for (const auto& zasob : lista)
            for (const TUzupelnienieHPola* wuz : ZnajdzUzupelnienieHPola(*zasob, pole))
                for (const TTermin* wt : wuz->ListaZajmowanychTerminow)
                    RysujObramowanieTerminuNaGancie(*wt, kolor, NrSerii, canvas);
    };
    // With -1 the series is chosen from the slot's type; workers' slots are looked up in series 3
    // whatever their type.
    ramki(wh.ListaHStanowisk, -1);
    ramki(wh.ListaHPracownikow, 3);
}

// Searches from the chosen end for a slot of type 1: for types 2, 1, 1, 2 it gives the third slot
// from the end and the second from the start. When there is none, it returns the slot at which the
// search stopped, the first or the last one. The list must not be empty.
const TTermin* PierwszyTypu1(const TUzupelnienieHPola& wuz, bool odKonca)
{
    const auto& t = wuz.ListaZajmowanychTerminow;
    if (odKonca) {
        for (auto it = t.rbegin(); it != t.rend(); ++it)
            if ((*it)->Typ == 1)
                return *it;
        return t.front();
    }
    for (const TTermin* wt : t)
        if (wt->Typ == 1)
            return wt;
    return t.back();
}

} // namespace

bool RysujObramowanieTerminuNaGancie(const TTermin& wt, TColor kolor, int NrSerii, TChartCanvas& canvas)
{
    // A series given by the caller wins; otherwise type 2 means series 3 and any other type series
    // 1.
    const int k = NrSerii >= 0 ? NrSerii : (wt.Typ == 2 ? 3 : 1);
    TBarPiksele b;
    if (!BarPiksele(k, wt.IdNaGancie, b))
        return false;
    canvas.SetPen(Pioro(kolor, SzerokoscZaznaczenia()));
    // b.h is half the height, so y = 50 and h = 8 give a frame from 42 to 58.
    canvas.Rectangle(QRect(QPoint(b.x, b.y - b.h), QPoint(b.x + b.w, b.y + b.h)));
    return true;
}

bool RysujElipseHPolaNaGancie(const TTermin& wt, TColor kolor, int k, TChartCanvas& canvas)
{
    TBarPiksele b;
    if (!BarPiksele(k, wt.IdNaGancie, b))
        return false;
    canvas.SetPen(Pioro(kolor, SzerokoscZaznaczenia()));
    // The ellipse's bounding box reaches 15 pixels beyond the bar on each side.
    canvas.Ellipse(QRect(QPoint(b.x - 15, b.y - b.h - 15), QPoint(b.x + b.w + 15, b.y + b.h + 15)));
    return true;
}

bool RysujPolaczenieHPolaNaGancie(const THarm_RS& wh, const THPole& whpo1, const THPole& whpo2, TChartCanvas& canvas)
{
    const TUzupelnienieHPola* c1 = ZnajdzUzupelnienieHPola(wh, whpo1);
    const TUzupelnienieHPola* c2 = ZnajdzUzupelnienieHPola(wh, whpo2);
    // The emptiness tests protect PierwszyTypu1 and the front() call further down.
    if (!c1 || !c2 || c1->ListaZajmowanychTerminow.empty() || c2->ListaZajmowanychTerminow.empty())
        return false;
    TBarPiksele p;
    TBarPiksele q;
    // The link leaves the last type 1 slot of the first field and enters the first one of the
    // second field; if either bar is absent, nothing is drawn.
    if (!BarPiksele(1, PierwszyTypu1(*c1, true)->IdNaGancie, p) ||
        !BarPiksele(1, PierwszyTypu1(*c2, false)->IdNaGancie, q))
        return false;
    const int x1 = p.x + p.w;
    // y is the bar's centre and h its half height, so the line joins halfway between the centre
    // and the lower edge.
    const int y1 = p.y + p.h / 2;
    const int x2 = q.x;
    const int y2 = q.y + q.h / 2;
    const THZlecenie* hz = whpo2.wHProcesu ? whpo2.wHProcesu->wHZlecenia : nullptr;
    const TZlecenieProd* z = hz ? hz->wZleceniaP : nullptr;
    if (z && z->RodzajPrzeplywu == 3) {
        // One line per transfer batch; a quantity or batch left at 0 gives one.
        int n = 1;
        // Division rounded up: 10 pieces in batches of 4 give (10 + 4 - 1) / 4 = 3. As n is at
        // least 1, the divisions by n below cannot fail.
        if (z->LiczbaSztuk_wZleceniu > 0 && z->LiczbaSztuk_wPartii > 0)
            n = std::max(1, (z->LiczbaSztuk_wZleceniu + z->LiczbaSztuk_wPartii - 1) / z->LiczbaSztuk_wPartii);
        const TTermin& pierwszy = *c2->ListaZajmowanychTerminow.front();
        const double w2 =
            GanttChart()->BottomAxis().CalcSizeValue(std::round(NaOsi(pierwszy.Tzak)) - std::round(NaOsi(pierwszy.Trozp)));
        const int step1 = p.w / n;
        const int step2 = static_cast<int>(w2) / n;
        canvas.SetPen(Pioro(clBlack, 1, TChartPenStyle::Dash));
        // Line i runs from the end of batch i in the first bar to its start in the second. With a
        // width of 90 and 3 batches, the lines leave 30, 60 and 90 pixels after the first bar's
        // start.
        for (int i = 0; i < n; ++i)
            canvas.Line(x1 - p.w + (i + 1) * step1, y1, x2 + i * step2, y2);
        return true;
    }
    canvas.SetPen(Pioro(clBlack, SzerokoscZaznaczenia(), TChartPenStyle::Dash));
    canvas.Line(x1, y1, x2, y2);
    return true;
}

void RysujObramowanieHPolNaGancie(const THZlecenie& hz, TChartCanvas& canvas)
{
    const bool polaczenia = Wykresy().ZaznaczajPolaczeniaPol;
    for (const auto& hp : hz.ListaHProcesow) {
        const THarm_RS& wh = *hp->wh;
        // Links between processes join the last field of each predecessor to the first field of
        // this process; the emptiness tests guard back() and front().
        if (polaczenia && !hp->ListaHPol.empty())
            for (const THProces* poprzedni : hp->ListaPoprzednikowHProcesu)
                if (!poprzedni->ListaHPol.empty())
                    RysujPolaczenieHPolaNaGancie(wh, *poprzedni->ListaHPol.back(), *hp->ListaHPol.front(), canvas);
        for (std::size_t k = 0; k < hp->ListaHPol.size(); ++k) {
            // Within a process each field is linked to the one before it, so the first has no link
            // here.
            if (k > 0 && polaczenia)
                RysujPolaczenieHPolaNaGancie(wh, *hp->ListaHPol[k - 1], *hp->ListaHPol[k], canvas);
            if (Wykresy().ZaznaczajObramowaniePol)
                RysujObramowaniePola(wh, *hp->ListaHPol[k], clBlack, canvas);
        }
    }
}

void RysujZaznaczeniaNaGancie(const THarm_RS& wh, TChartCanvas& canvas)
{
    TChart* chart = GanttChart();
    if (!chart)
        return;
    // Turns the series pointer kept in the mark into an index. Should the index be out of range,
    // BarPiksele rejects it and no ellipse appears.
    auto seria = [chart](const TWhpoWuzTermin& m) {
        return chart->SeriesIndex(static_cast<const TChartSeries*>(m.SeriaDanychNaGancie));
    };
    for (const auto& m : wh.ListaZaznaczonychNaGancie_Whut) {
        const THPole* pole = m->whpo;
        if (!pole || !m->wt)
            continue;
        // A break gets its ellipse whatever the ellipse setting says, and no outline of an order.
        if (pole->JestPrzerwa()) {
            RysujElipseHPolaNaGancie(*m->wt, clRed, seria(*m), canvas);
            continue;
        }
        const THZlecenie* hz = pole->wHProcesu ? pole->wHProcesu->wHZlecenia : nullptr;
        if (!pole->wWariantu || !hz || !hz->PokazNaGancie)
            continue;
        // One selected field outlines its whole order, with the links and frames that the settings
        // allow.
        RysujObramowanieHPolNaGancie(*hz, canvas);
        if (Wykresy().ZaznaczajPoleElipsa)
            RysujElipseHPolaNaGancie(*m->wt, clRed, seria(*m), canvas);
    }
}

void OpiszOstatnieZaznaczenie(const THarm_RS& wh)
{
    if (wh.ListaZaznaczonychNaGancie_Whut.empty())
        return;
    // A description is short work: it lets no events in.
    const TPumpSuspend bezPompy;
    const TWhpoWuzTermin& ostatni = *wh.ListaZaznaczonychNaGancie_Whut.back();
    OpisDoSG_Cechy(ostatni);
    // Without a field the status text stays as it was, though the feature grid has been filled.
    if (ostatni.whpo)
        SetScheduleStatusText(OpisShort(*ostatni.whpo, ostatni.wuz));
}

void ZaznaczBiezacyCzasNaGancie(TChartCanvas& canvas)
{
    TChart* chart = GanttChart();
    const TTablicaZdarzen* tz = TablicaZdarzen();
    // No line is drawn for times below 1, so none appears at time 0.
    if (!chart || !tz || tz->Czas() < 1 || !Wykresy().DrawTimeLine)
        return;
    const QRect r = chart->PlotRect();
    const int x = XCzasu(*chart, tz->Czas());
    canvas.SetPen(Pioro(clBlue, 3));
    canvas.Line(x, r.bottom(), x, r.top());
}

void ZaznaczPrzedzialNaGancie(TChartCanvas& canvas)
{
    TChart* chart = GanttChart();
    const THistoriaRS* historia = HistoriaRS();
    const THarm_RS* wh = historia ? historia->WyswietlanyHarmonogram : nullptr;
    if (!chart || !wh || !Wykresy().DrawTimeLine)
        return;
    const QRect r = chart->PlotRect();
    const int x1 = XCzasu(*chart, wh->ObowiazujeOd);
    const int x2 = XCzasu(*chart, wh->ObowiazujeDo);
    canvas.SetPen(Pioro(clLime, 3));
    // Four lines form a box over the full plot height, from ObowiazujeOd on the left to
    // ObowiazujeDo on the right.
    canvas.Line(x1, r.bottom(), x1, r.top());
    canvas.Line(x1, r.top(), x2, r.top());
    canvas.Line(x2, r.top(), x2, r.bottom());
    canvas.Line(x2, r.bottom(), x1, r.bottom());
}

void RysujNakladkiGantta(TChartCanvas& canvas)
{
    const THistoriaRS* historia = HistoriaRS();
    // The selections need a displayed schedule, while the current time below does not. They are
    // drawn first, so the time line and the box lie on top of them.
    if (const THarm_RS* wh = historia ? historia->WyswietlanyHarmonogram : nullptr)
        RysujZaznaczeniaNaGancie(*wh, canvas);
    ZaznaczBiezacyCzasNaGancie(canvas);
    ZaznaczPrzedzialNaGancie(canvas);
}
