// What the schedule chart's bars alone do not show, drawn over them after
// each paint: frames around the fields of the selected orders, ellipses
// around selected bars, dashed connectors between consecutive fields, the
// current-time line and the displayed schedule's validity interval. Bars
// are found through the index the drawing stored in each slot; an index
// outside its series (a stale one) draws nothing.
#pragma once
#include "platform/chartcanvas.h"

class THarm_RS;
class THPole;
class THZlecenie;
class TTermin;

// The marks of wh, in selection order.
void RysujZaznaczeniaNaGancie(const THarm_RS& wh, TChartCanvas& canvas);
// The last mark of wh fills the main window's details grid and the schedule
// window's status text; nothing without marks. Run when the marks change,
// never from a paint.
void OpiszOstatnieZaznaczenie(const THarm_RS& wh);
// Frames and connectors of the fields of an order.
void RysujObramowanieHPolNaGancie(const THZlecenie& hz, TChartCanvas& canvas);
// The outline of a slot's bar: series 3 for a set-up slot and 1 otherwise
// when NrSerii is negative. False when the bar is not there.
bool RysujObramowanieTerminuNaGancie(const TTermin& wt, TColor kolor, int NrSerii, TChartCanvas& canvas);
// An ellipse 15 pixels around the slot's bar in series k.
bool RysujElipseHPolaNaGancie(const TTermin& wt, TColor kolor, int k, TChartCanvas& canvas);
// A dashed line from the end of whpo1's bar to the start of whpo2's; one per
// transfer batch for an order that moves its pieces in batches.
bool RysujPolaczenieHPolaNaGancie(const THarm_RS& wh, const THPole& whpo1, const THPole& whpo2, TChartCanvas& canvas);
// The event table's time and the validity interval, when asked for.
void ZaznaczBiezacyCzasNaGancie(TChartCanvas& canvas);
void ZaznaczPrzedzialNaGancie(TChartCanvas& canvas);
// Everything above for the displayed schedule: the chart's after-paint hook.
void RysujNakladkiGantta(TChartCanvas& canvas);
