/*
 * Fills the resource-charts window for a schedule, either with a row of bars per order or with
 * worker names, axes and title. Both entry points open and clear the window through OtworzWykresy,
 * draw rows if a schedule is displayed, and then set axes and title in any case. For orders,
 * RysujWierszGantta goes from processes through fields and complements down to slots, and
 * RysujPoleGanttaZlec turns a slot into a bar. Nothing is written back to the slots.
 */
#include "views/ganttzasobow.h"

#include <algorithm>
#include <cmath>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanformganttprac.h"
#include "generation/miaryharmonogramu.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/opisyhpol.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/uzupelnieniahpola.h"

namespace {

const Ustawienia_INI_wykresy& UstawieniaWykresow() { return O_S->UstawieniaINI_wykresy; }

// The axis mode is a parameter because the series used here carry their own flags; the caller
// passes that of the series it adds to.
double NaOsi(bool daty, int32_t t)
{
    return daty ? O_S->IncJednostkeCzasu(O_S->CzasZero(), t).Value() : t;
}

// The rules apply in order: the order's or process's colour, then white for orders not in status
// "p" when asked, then white for set-ups unless KoloryTPZ is on. Needs a field with wHProcesu,
// which RysujPoleGanttaZlec has checked through the order.
TColor KolorPolaZlec(const THPole& pole, const THZlecenie& hz, bool tpz)
{
    TColor kolor = clWhite;
    if (UstawieniaWykresow().KoloryOperacjiWgZlecen)
        kolor = hz.wZleceniaP ? hz.wZleceniaP->KolorNaGancie : clWhite;
    else if (const TProcesZlec* pz = pole.wHProcesu->wProcesuZ; pz && pz->wProcesuT)
        kolor = pz->wProcesuT->KolorNaGancie;
    if (UstawieniaWykresow().WykresGantta_ZleceniaBjakPrzerwy && hz.wZleceniaP && hz.wZleceniaP->Status != QLatin1Char('p'))
        kolor = clWhite;
    return tpz && !UstawieniaWykresow().KoloryTPZ ? clWhite : kolor;
}

bool JestWyswietlany()
{
    // Tells whether the history has a displayed schedule at all; the schedule being drawn is not
    // compared with it.
    return HistoriaRS() && HistoriaRS()->WyswietlanyHarmonogram;
}

TStanFormGanttPrac& OtworzWykresy()
{
    TStanFormGanttPrac& okno = OtworzOkno<TStanFormGanttPrac>();
    if (PokazOknoHook())
        PokazOknoHook()(okno);
    // Clearing happens before the callers decide whether to draw, so without a displayed schedule
    // the window ends up empty rather than showing old bars.
    ClearResourceGantt();
    return okno;
}

} // namespace

int RysujPoleGanttaZlec(const THPole& pole, int iPrac, int32_t poczatek, int32_t koniec, TChartSeries& seria,
                        const TTermin& wT)
{
    const int y = iPrac + 1;
    if (pole.JestPrzerwa()) {
        TChart* chart = GanttChart();
        if (!UstawieniaWykresow().ShowBreaks || !chart)
            return -1;
        const bool daty = chart->Series(2).XValuesDateTime;
        return chart->Series(4).AddGantt(NaOsi(daty, poczatek), NaOsi(daty, koniec), daty ? y : y - 0.1,
                                         pole.wPrzerwy->Opis, pole.wPrzerwy->KolorNaGancie);
    }
    const THZlecenie* hz = pole.wHProcesu ? pole.wHProcesu->wHZlecenia : nullptr;
    TStanFormGanttPrac* okno = Okno<TStanFormGanttPrac>();
    // The window is looked up, not opened, so a call while it is closed adds nothing. The variant
    // is required here because both branches below read its times.
    if (!hz || !hz->PokazNaGancie || !okno || !pole.wWariantu)
        return -1;
    int wynik = -1;
    // A slot has one Typ, so it gives a set-up bar (2) or an operation bar (1), not both. Set-ups
    // go to Series1 and operations to seria, which RysujGanttaZlecen makes the same series.
    if (O_S->ShowSetupTimes && pole.wWariantu->tpz > 0 && wT.Typ == 2) {
        const bool daty = okno->Series1.XValuesDateTime;
        wynik = okno->Series1.AddGantt(NaOsi(daty, wT.Trozp), NaOsi(daty, wT.Tzak), y, UstawieniaWykresow().Edit_SetupTimePrefix,
                                       KolorPolaZlec(pole, *hz, true));
    }
    if (pole.wWariantu->t >= 0 && wT.Typ == 1) {
        const QString opis = OpisVeryShort_V2(pole, UstawieniaWykresow().Edit_OperationDescription, true);
        const TColor kolor = KolorPolaZlec(pole, *hz, false);
        // On a unit axis the operation is moved by 0.1, so for iPrac 0 a set-up lies at 1 and its
        // operation at 1.1; on a date axis both lie at 1.
        if (seria.XValuesDateTime)
            wynik = seria.AddGantt(NaOsi(true, poczatek), NaOsi(true, koniec), y, opis, kolor);
        else
            wynik = seria.AddGantt(wT.Trozp, wT.Tzak, y + 0.1, opis, kolor);
    }
    return wynik;
}

void RysujWierszGantta(THarm_RS& wh, THZlecenie& hz, int ip, TChartSeries& seria)
{
    for (const auto& hp : hz.ListaHProcesow)
        for (const auto& pole : hp->ListaHPol) {
            if (pole->Wstrzymane)
                continue;
            // Complements are searched for in the whole schedule, and the slots of all those found
            // for the field share the order's one row.
            for (const TUzupelnienieHPola* wuz : ZnajdzUzupelnieniaHPola(wh, *pole))
                for (const TTermin* t : wuz->ListaZajmowanychTerminow)
                    RysujPoleGanttaZlec(*pole, ip, t->Trozp, t->Tzak, seria, *t);
        }
}

void RysujGanttaZlecen(THarm_RS& wh)
{
    TStanFormGanttPrac& okno = OtworzWykresy();
    TChartRepaintHold hold(okno.ChartPrac);
    // The count also sets bar height and axis range below, so these follow the schedule even when
    // no row was drawn.
    const int n = static_cast<int>(wh.ListaHZlecen.size());
    if (JestWyswietlany() && n > 0) {
        for (int i = 0; i < n; ++i)
            RysujWierszGantta(wh, *wh.ListaHZlecen[static_cast<std::size_t>(i)], i, okno.Series1);
        const TProgramProdukcji* program = ProgramProdukcji();
        // Labels are zero-length bars in Series2. They go by position: row i + 1 gets the name at
        // place i of the programme, or an empty one without a programme.
        for (int i = 0; i < n; ++i)
            okno.Series2.AddGantt(0, 0, i + 1, program ? program->WybranaNazwaZleceniaP(i) : QString());
    }
    okno.SpinEdit_wysokoscBara = GanttBarHeight(okno.ChartPrac, n);
    SetupResourceGanttAxes(n, okno.CheckBox_DateTimeFormat, Cmax(wh, TWidokHZlecen(wh.ListaHZlecen), false, false));
    okno.ChartPrac.Title.Text = QStringList{wh.Komentarz + OpisFull(wh)};
}

void RysujGanttaPrac(THarm_RS& wh)
{
    TStanFormGanttPrac& okno = OtworzWykresy();
    TChartRepaintHold hold(okno.ChartPrac);
    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    // Rows are counted from the production system, not from the schedule's worker list; without a
    // system there are none.
    const int n = sp ? static_cast<int>(sp->ListaPracownikow.size()) : 0;
    if (JestWyswietlany() && !wh.ListaHPracownikow.empty()) {
        for (int i = 0; i < n; ++i)
            okno.Series2.AddGantt(0, 0, i + 1, sp->WybranaNazwaPracownika(i));
        // A quarter of a row's height, rounded up: 600 pixels and 7 workers give 600 / 28 = 21.4,
        // so 22. The lower limit of 1 prevents a division by zero without workers.
        okno.Series2.PointerVertSize =
            static_cast<int>(std::ceil(okno.ChartPrac.ClientSize().height() / (4.0 * std::max(1, n))));
    }
    // The axis has to reach the later of the two ends, that of the orders and that of the workers.
    const int32_t koniec = std::max(Cmax(wh, TWidokHZlecen(wh.ListaHZlecen), false, false), CmaxPrac(wh));
    SetupResourceGanttAxes(n, okno.CheckBox_DateTimeFormat, koniec);
    okno.ChartPrac.Title.Text = QStringList{wh.Komentarz + QStringLiteral(" Z1245 ") + OpisFull(wh)};
}

void ZainstalujRysowanieGanttaPrac()
{
    // Gives the schedule code a way to draw this chart without calling the view directly;
    // OdinstalujRysowanieGanttaPrac empties the slot again.
    HakRysujGanttaPrac() = [](THarm_RS& wh) { RysujGanttaPrac(wh); };
}

void OdinstalujRysowanieGanttaPrac() { HakRysujGanttaPrac() = nullptr; }
