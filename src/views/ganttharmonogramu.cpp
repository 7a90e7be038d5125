/*
 * Turns a schedule into bars on the schedule window's chart and writes each drawn bar's index back
 * into its slot. RysujGantta sets the time-axis mode, resets the stored indexes and goes through
 * the resources row by row. The row functions pass slots to RysujPoleGantta or
 * RysujPoleGanttaPrac, and RysujTerminy stores what these return. They share the chart from
 * GanttChart(): series 2 holds the axis mode, 0 the row labels, 4 the breaks, 3 set-up parts and
 * worker operations, 1 workstation operations. The axis mode and the reset must precede the first
 * bar.
 */
#include "views/ganttharmonogramu.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/wykresharmonogramu.h"
#include "generation/miaryharmonogramu.h"
#include "model/tgrupakompetencji.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/opisyhpol.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/uzupelnieniahpola.h"
#include "schedule/zapytaniaharmonogramu.h"
#include "views/torygantta.h"
#include "views/zaznaczeniagantta.h"

namespace {

const Ustawienia_INI_wykresy& Wykresy() { return O_S->UstawieniaINI_wykresy; }

// A time in units as the chart's time axis takes it.
double NaOsi(const TChart& chart, int32_t t)
{
    // The flag of series 2 stands for the whole chart, whichever series the bar goes to. Without
    // it x is the bare unit count; with it x is the date t units after CzasZero().
    if (!chart.Series(2).XValuesDateTime)
        return t;
    return O_S->IncJednostkeCzasu(O_S->CzasZero(), t).Value();
}

// Null for a field without a process, which the drawing functions treat like a hidden order: no
// bar.
THZlecenie* ZleceniePola(const THPole& pole) { return pole.wHProcesu ? pole.wHProcesu->wHZlecenia : nullptr; }

// The colour of an operation and of its set-up part.
struct TKoloryPola {
    TColor Operacja = clWhite;
    TColor Tpz = clWhite;
};

// Dereferences wHProcesu, so call it only after ZleceniePola has returned an order. White is the
// fallback when the programme order or the process behind the field is not linked.
TColor KolorOperacji(const THPole& pole, const THZlecenie& hz)
{
    if (Wykresy().KoloryOperacjiWgZlecen)
        return hz.wZleceniaP ? hz.wZleceniaP->KolorNaGancie : clWhite;
    const TProcesZlec* pz = pole.wHProcesu->wProcesuZ;
    return pz && pz->wProcesuT ? pz->wProcesuT->KolorNaGancie : clWhite;
}

// The white rules: orders not in status "p" look like breaks when asked,
// set-up parts are coloured only when asked.
TKoloryPola KoloryPola(const THZlecenie& hz, TColor kolor)
{
    // The operation colour is whitened first and the set-up colour derived from it, so a whitened
    // order has a white set-up part even with KoloryTPZ on. An order without wZleceniaP keeps its
    // colour.
    if (Wykresy().WykresGantta_ZleceniaBjakPrzerwy && hz.wZleceniaP &&
        hz.wZleceniaP->Status != QLatin1Char('p'))
        kolor = clWhite;
    return {kolor, Wykresy().KoloryTPZ ? kolor : clWhite};
}

// Typ 2 marks a set-up slot and Typ 1 an operation slot, so for a given slot at most one of
// RysujTpz and RysujOperacje holds. A set-up needs a time above 0, while an operation of time 0
// still gets its bar.
bool RysujTpz(const THPole& pole, const TTermin& wT)
{
    return O_S->ShowSetupTimes && pole.wWariantu && pole.wWariantu->tpz > 0 && wT.Typ == 2;
}

bool RysujOperacje(const THPole& pole, const TTermin& wT)
{
    return pole.wWariantu && pole.wWariantu->t >= 0 && wT.Typ == 1;
}

// Adds a bar and records its order and colour for the highlighting.
int DodajBarZlecenia(TChart& chart, int seria, double od, double doo, double y, const QString& opis, TColor kolor,
                     THZlecenie* hz)
{
    // The bar index counts within its series, so the order and colour are recorded under the pair
    // of series and index.
    const int i = chart.Series(seria).AddGantt(od, doo, y, opis, kolor);
    SetGanttBarOrderColour(seria, i, hz, kolor);
    return i;
}

int DodajPrzerwe(TChart& chart, const THPole& pole, int32_t poczatek, int32_t koniec, double y)
{
    // Reads wPrzerwy without a check; callers test JestPrzerwa() first.
    return chart.Series(4).AddGantt(NaOsi(chart, poczatek), NaOsi(chart, koniec), y, pole.wPrzerwy->Opis,
                                    pole.wPrzerwy->KolorNaGancie);
}

// Stores the bar index in each slot drawn by rysuj(slot).
template <class F>
void RysujTerminy(TUzupelnienieHPola& wuz, F&& rysuj)
{
    // Goes by position because ZmienTermin changes a slot by its index in the list. A result of -1
    // is stored too, so a slot that drew nothing is marked as such. Slots are visited once each in
    // list order, which RysujWierszGanttaTory relies on for its lane counter.
    for (std::size_t i = 0; i < wuz.ListaZajmowanychTerminow.size(); ++i) {
        const int id = rysuj(*wuz.ListaZajmowanychTerminow[i]);
        wuz.ZmienTermin(i, [id](TTermin& t) { t.IdNaGancie = id; });
    }
}

void UstawIdTerminow(TUzupelnienieHPola& wuz, int id)
{
    RysujTerminy(wuz, [id](const TTermin&) { return id; });
}

// A slot's bar index holds until the next drawing, so every slot starts a
// drawing undrawn: one left out (worker rows off, a filtered field, a
// hidden order) never names a bar of another drawing.
template <class Lista>
void TerminyNieNarysowane(const Lista& zasoby)
{
    for (const auto& zasob : zasoby)
        for (const auto& wuz : zasob->ListaUzupelnienHPol) {
            // Slots already at -1 are passed over, so ZmienTermin is called just for those that
            // change.
            const auto& terminy = wuz->ListaZajmowanychTerminow;
            for (std::size_t i = 0; i < terminy.size(); ++i)
                if (terminy[i]->IdNaGancie != -1)
                    wuz->ZmienTermin(i, [](TTermin& t) { t.IdNaGancie = -1; });
        }
}

bool PomijanePrzezFiltrP(const THPole& pole)
{
    // Breaks always pass. With the setting on, a field without an order is left out and so is an
    // order of status "b"; other statuses pass, and so does an order without wZleceniaP.
    if (pole.JestPrzerwa() || !Wykresy().WykresGantta_PokazZleceniaTylkoZeStatusemP)
        return false;
    const THZlecenie* hz = ZleceniePola(pole);
    return !hz || (hz->wZleceniaP && hz->wZleceniaP->Status == QLatin1Char('b'));
}

// The complements of a lane row that are drawn: fields of shown orders
// with slots; the slots of hidden orders' complements get -1.
std::vector<TUzupelnienieHPola*> UzupelnieniaTorow(THStanowisko& whs)
{
    // The position in this result is the index by which UlozTory's answer refers back to a
    // complement, so the list must not be reordered between the two. The pointers are borrowed
    // from the workstation.
    std::vector<TUzupelnienieHPola*> wynik;
    for (THPole* pole : whs.ListaHPol) {
        // A field dropped here keeps the -1 that RysujGantta wrote beforehand; nothing is written
        // to its slots.
        if (pole->JestPrzerwa() || !pole->wHProcesu || PomijanePrzezFiltrP(*pole))
            continue;
        const THZlecenie* hz = ZleceniePola(*pole);
        for (TUzupelnienieHPola* wuz : ZnajdzUzupelnienieHPola(whs, *pole)) {
            if (wuz->ListaZajmowanychTerminow.empty())
                continue;
            if (hz && hz->PokazNaGancie)
                wynik.push_back(wuz);
            else
                UstawIdTerminow(*wuz, -1);
        }
    }
    return wynik;
}

// Breaks and the fields of a plain row, from the last to the first.
template <class F>
void DlaPolOdKonca(THStanowisko& whs, F&& f)
{
    for (auto it = whs.ListaHPol.rbegin(); it != whs.ListaHPol.rend(); ++it)
        f(**it);
}

// The label of the resource row at list position i: the production
// system's resource at the same position, by the naming setting. A schedule
// kept in the history may hold more resources than the system has left;
// their rows stay unnamed.
QString NazwaWiersza(bool stanowisko, std::size_t i)
{
    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    // With three resources in the system and five in the schedule, positions 3 and 4 get an empty
    // name, but their rows are still drawn.
    if (!sp || i >= (stanowisko ? sp->ListaStanowisk.size() : sp->ListaPracownikow.size()))
        return {};
    const auto pozycja = static_cast<int32_t>(i);
    if (stanowisko)
        return sp->WybranaNazwaStanowiska(O_S->UstawieniaINI.iWybranejNazwyStanowiska_WykresGantta, pozycja);
    return sp->WybranaNazwaPracownika(pozycja);
}

// Takes the last row already used and returns the last one it used, so a second list continues
// below the first. Resources left out take no row: with r = 0 and the second of three idle and
// filtered, positions 0 and 2 get rows 1 and 2.
template <class Lista, class Rysuj>
int RysujWiersze(TChart& chart, const Lista& lista, bool stanowiska, int r, Rysuj&& rysuj)
{
    for (std::size_t i = 0; i < lista.size(); ++i) {
        auto& zasob = *lista[i];
        // Refreshed before the filter, so resources that get no row also have a current value.
        zasob.Obciazony = JestObciazony(zasob);
        if (Wykresy().Gantt_PokazTylkoZajeteStanowiska && !zasob.Obciazony)
            continue;
        ++r;
        rysuj(zasob, r);
        // The zero-length bar in series 0 carries the row's label. The name goes by list position
        // i, not by row r, because the two drift apart once a resource is left out.
        chart.Series(0).AddGantt(0, 0, r, NazwaWiersza(stanowiska, i));
    }
    return r;
}

} // namespace

// Breaks are drawn from poczatek to koniec, orders from the slot's own times in wT. The result is
// an index in series 4, 3 or 1, depending on what was drawn.
int RysujPoleGantta(const THPole& pole, int pozY, int32_t poczatek, int32_t koniec, const TTermin& wT, double YToru,
                    double WysokoscToru)
{
    TChart* chart = GanttChart();
    if (!chart)
        return -1;
    const bool tory = WysokoscToru > 0;
    if (pole.JestPrzerwa()) {
        if (!Wykresy().ShowBreaks)
            return -1;
        // Outside lanes a break lies on the row centre on a date axis and 0.1 less on a unit axis.
        const double y = tory ? YToru : (chart->Series(2).XValuesDateTime ? pozY : pozY - 0.1);
        const int i = DodajPrzerwe(*chart, pole, poczatek, koniec, y);
        if (tory)
            SetGanttBarSize(4, i, WysokoscToru);
        return i;
    }
    THZlecenie* hz = ZleceniePola(pole);
    if (!hz || !hz->PokazNaGancie)
        return -1;
    const QString opis = OpisVeryShort_V2(pole, Wykresy().Edit_OperationDescription, false);
    const TKoloryPola kolory = KoloryPola(*hz, KolorOperacji(pole, *hz));
    const double od = NaOsi(*chart, wT.Trozp);
    const double doo = NaOsi(*chart, wT.Tzak);
    int wynik = -1;
    if (RysujTpz(pole, wT)) {
        // The label has the set-up's length in units on its second line: a slot from 10 to 25
        // shows 15.
        const QString tpz = Wykresy().Edit_SetupTimePrefix + QStringLiteral("\r\n") + QString::number(wT.Tzak - wT.Trozp);
        wynik = DodajBarZlecenia(*chart, 3, od, doo, tory ? YToru : pozY - 0.3, tpz, kolory.Tpz, hz);
        // In lanes the set-up bar shares the operation's centre and is told apart by its height,
        // 0.6 of it. In a plain row the offsets -0.3 and +0.1 separate the two instead.
        if (tory)
            SetGanttBarSize(3, wynik, 0.6 * WysokoscToru);
    }
    if (RysujOperacje(pole, wT)) {
        wynik = DodajBarZlecenia(*chart, 1, od, doo, tory ? YToru : pozY + 0.1, opis, kolory.Operacja, hz);
        if (tory)
            SetGanttBarSize(1, wynik, WysokoscToru);
    }
    return wynik;
}

int RysujPoleGanttaPrac(const THPole& pole, int iPrac, int32_t poczatek, int32_t koniec, const TTermin& wT,
                        const TUzupelnienieHPola* wuz)
{
    TChart* chart = GanttChart();
    if (!chart)
        return -1;
    // iPrac counts from 0 and rows from 1; RysujWierszGantta passes ip - 1 so that the bar lands
    // on row ip.
    const int y = iPrac + 1;
    const bool daty = chart->Series(2).XValuesDateTime;
    if (pole.JestPrzerwa())
        return Wykresy().ShowBreaks ? DodajPrzerwe(*chart, pole, poczatek, koniec, daty ? y : y - 0.1) : -1;
    THZlecenie* hz = ZleceniePola(pole);
    if (!hz || !hz->PokazNaGancie)
        return -1;
    QString opis = OpisVeryShort_V2(pole, Wykresy().Edit_OperationDescription, false);
    TColor kolor = KolorOperacji(pole, *hz);
    // The group's colour replaces the order or process colour before KoloryPola, so the white
    // rules still apply to it. A complement without a group shows in red with "-" after the dot;
    // without wuz the ordinary colour and label stay.
    if (Wykresy().KoloryOperacjiPracWgGrupKompetencji && wuz) {
        const TGrupaKompetencji* grupa =
            wuz->whGrupyKompetencji ? wuz->whGrupyKompetencji->wGrupyKompetencji : nullptr;
        opis += QLatin1Char('.') + (grupa ? grupa->Kod : QStringLiteral("-"));
        kolor = grupa ? grupa->KolorNaGancie : clRed;
    }
    const TKoloryPola kolory = KoloryPola(*hz, kolor);
    int tpz = -1;
    int operacja = -1;
    if (RysujTpz(pole, wT))
        tpz = DodajBarZlecenia(*chart, 3, NaOsi(*chart, wT.Trozp), NaOsi(*chart, wT.Tzak), y,
                               Wykresy().Edit_SetupTimePrefix, kolory.Tpz, hz);
    if (RysujOperacje(pole, wT)) {
        // Worker rows put operations into series 3, beside the set-ups, so the index returned
        // belongs to that series in either case. On a unit axis the operation sits 0.1 off the row
        // centre.
        if (daty)
            operacja = DodajBarZlecenia(*chart, 3, NaOsi(*chart, poczatek), NaOsi(*chart, koniec), y, opis,
                                        kolory.Operacja, hz);
        else
            operacja = DodajBarZlecenia(*chart, 3, wT.Trozp, wT.Tzak, y + 0.1, opis, kolory.Operacja, hz);
    }
    return operacja >= 0 ? operacja : tpz;
}

void RysujWierszGantta(THStanowisko& whs, int pozY)
{
    // From a capacity of 2 fields may overlap in time, and bars on one line would cover each
    // other. A workstation without wStanowiska is drawn as a plain row.
    if (whs.wStanowiska && whs.wStanowiska->Pojemnosc >= 2) {
        RysujWierszGanttaTory(whs, pozY);
        return;
    }
    DlaPolOdKonca(whs, [&whs, pozY](THPole& pole) {
        if (PomijanePrzezFiltrP(pole))
            return;
        for (TUzupelnienieHPola* wuz : ZnajdzUzupelnienieHPola(whs, pole))
            RysujTerminy(*wuz, [&pole, pozY](const TTermin& t) {
                return RysujPoleGantta(pole, pozY, t.Trozp, t.Tzak, t, 0, 0);
            });
        // The bar indexes are kept per slot, since a field may have several; the field's own index
        // is therefore cleared.
        pole.IdNaGancie = -1;
    });
}

void RysujWierszGanttaTory(THStanowisko& whs, int pozY)
{
    const int C = whs.wStanowiska ? whs.wStanowiska->Pojemnosc : 1;
    const std::vector<TUzupelnienieHPola*> uzupelnienia = UzupelnieniaTorow(whs);
    std::vector<TTerminyToru> terminy;
    // One entry per complement, in the same order, with its slots as start and end pairs;
    // Tory[i][j] is then the lane of slot j of complement i.
    for (const TUzupelnienieHPola* wuz : uzupelnienia) {
        TTerminyToru& t = terminy.emplace_back();
        for (const TTermin* wt : wuz->ListaZajmowanychTerminow)
            t.emplace_back(wt->Trozp, wt->Tzak);
    }
    const TUlozenieTorow ulozenie = UlozTory(C, terminy);
    // The lanes share 0.8 of the row, from pozY - 0.4 to pozY + 0.4. With two lanes in row 3, h is
    // 0.4, the centres are 2.8 and 3.2, and each bar is 0.352 high, which leaves a gap between
    // lanes.
    const double h = 0.8 / ulozenie.LiczbaTorow;
    for (const std::size_t i : ulozenie.Kolejnosc) {
        TUzupelnienieHPola& wuz = *uzupelnienia[i];
        THPole& pole = *wuz.whPole;
        std::size_t j = 0;
        // j moves on with each slot drawn, so this callback must run exactly once per slot and in
        // list order.
        RysujTerminy(wuz, [&](const TTermin& t) {
            const int k = ulozenie.Tory[i][j++];
            return RysujPoleGantta(pole, pozY, t.Trozp, t.Tzak, t, pozY - 0.4 + h * (0.5 + k), h * 0.88);
        });
        pole.IdNaGancie = -1;
    }
    // UzupelnieniaTorow leaves breaks out, so they are added here, across the full 0.8 of the row,
    // because a break holds for all lanes.
    DlaPolOdKonca(whs, [&whs, pozY](THPole& pole) {
        if (!pole.JestPrzerwa())
            return;
        for (TUzupelnienieHPola* wuz : ZnajdzUzupelnienieHPola(whs, pole))
            RysujTerminy(*wuz, [&pole, pozY](const TTermin& t) {
                return RysujPoleGantta(pole, pozY, t.Trozp, t.Tzak, t, pozY, 0.8);
            });
        pole.IdNaGancie = -1;
    });
}

void RysujWierszGantta(THPracownik& whp, int ip)
{
    for (THPole* pole : whp.ListaHPol) {
        // Held fields draw nothing and their slots stay at -1 from the reset. The status filter of
        // workstation rows is not applied to workers.
        if (pole->Wstrzymane)
            continue;
        for (TUzupelnienieHPola* wuz : ZnajdzUzupelnienieHPola(whp, *pole))
            RysujTerminy(*wuz, [pole, ip, wuz](const TTermin& t) {
                return RysujPoleGanttaPrac(*pole, ip - 1, t.Trozp, t.Tzak, t, wuz);
            });
        pole->IdNaGancie = -1;
    }
}

void RysujGantta(THarm_RS* wh, bool WidokCalosci)
{
    // The window comes first: the field functions fetch the chart through GanttChart() and draw
    // nothing when it is null.
    TStanForm_k3& okno = OtworzOkno<TStanForm_k3>();
    if (PokazOknoHook())
        PokazOknoHook()(okno);
    okno.PageControl1_ActivePageIndex = 0;
    TChart& chart = okno.Chart1;
    // Set just once, so repeated drawings leave a handler that is already there in place.
    if (!chart.OnAfterDraw)
        chart.OnAfterDraw = RysujNakladkiGantta;
    TChartRepaintHold hold(chart);
    // NaOsi reads this flag for each bar, so it has to be set before any is added; changed later,
    // it would mix dates and unit counts on one axis.
    chart.Series(2).XValuesDateTime = Wykresy().DateTimeFormat;
    ClearGanttChart();
    // A null schedule leaves an opened, empty chart, with its axes and title as they were.
    if (!wh)
        return;
    // Workers are reset even when their rows are not drawn, or their slots would keep indexes of
    // bars that ClearGanttChart has removed.
    TerminyNieNarysowane(wh->ListaHStanowisk);
    TerminyNieNarysowane(wh->ListaHPracownikow);
    int r = RysujWiersze(chart, wh->ListaHStanowisk, true, 0,
                         [](THStanowisko& whs, int wiersz) { RysujWierszGantta(whs, wiersz); });
    if (Wykresy().WszystkieZasobyNa1Gancie)
        r = RysujWiersze(chart, wh->ListaHPracownikow, false, r,
                         [](THPracownik& whp, int wiersz) { RysujWierszGantta(whp, wiersz); });
    // Otherwise the axes are left alone, so a redraw can keep the part of the schedule in view.
    if (WidokCalosci) {
        // A schedule without orders has no start: its axis starts at 0.
        int32_t start = TRozpoczeciaHarmonogramu(*wh);
        if (start == std::numeric_limits<int32_t>::max())
            start = 0;
        SetupGanttAxes(Wykresy().DateTimeFormat, r, start, wh->ObowiazujeDo);
        PasekZaOsiaCzasu(*wh);
    }
    // A short comment, when set, replaces the whole title, the schedule's own comment and
    // description included.
    const QString tytul =
        !O_S->Komentarz_krotki.isEmpty() ? O_S->Komentarz_krotki : wh->Komentarz + OpisFull(*wh);
    chart.Title.Text = QStringList{tytul};
    okno.ComboBox_WariantyText = OpisShort(*wh, 30);
    chart.Invalidate();
    // Works on the orders and colours recorded with the bars, so it has to follow the last of
    // them.
    HighlightSelectedOrdersOnGantt();
    if (OnScheduleProblems)
        OnScheduleProblems(wh);
}

void ZainstalujRysowanieGantta()
{
    // The hook passes a reference, so a null schedule can reach RysujGantta only by a direct call.
    HakRysujGantta() = [](THarm_RS& wh, bool WidokCalosci) { RysujGantta(&wh, WidokCalosci); };
}

void OdinstalujRysowanieGantta() { HakRysujGantta() = nullptr; }
