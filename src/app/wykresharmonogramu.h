// The schedule window's chart: its set-up, the bar selection, what is drawn
// after each paint, the axis menus, the time-axis labels, scrolling and
// zooming. They act on the open schedule window's chart and the displayed
// schedule; with the window closed they do nothing.
#pragma once
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/chartcanvas.h"
#include "platform/tchartaxis.h"

class TChart;
class THarm_RS;
class TChartSeries;
class TStanForm_k3;

// The chart as the window starts it: title, margins, axes and the five
// series' looks; the label and after-paint events bound.
void UstawWykresHarmonogramu(TStanForm_k3& okno);

// A click on bar index of series at the pixel; lewy for the left button.
// With a displayed schedule a left click marks the bar or, clicked again,
// unmarks it; the last mark's field becomes the schedule's chosen field.
// The chart is repainted once in every case.
void Chart1ClickSeries(TChartSeries& series, int index, bool lewy, QPoint pixel);
// Every mark of the displayed schedule removed, the bar colours restored.
void Chart1DblClick();
// Zooming stays off from a bar click until the mouse moves.
bool& ZoomWykresuWlaczony();
// Validity interval, current time and marks. It only draws: what follows
// the marks or the time axis is done where they change.
void Chart1AfterDraw(TChartCanvas& canvas);
// The scroll bar's position follows the time axis: on a date axis the
// units from time zero to the axis minimum over the schedule's horizon
// times the bar's maximum, on a unit axis the minimum. Run by everything
// that moves or zooms the axis; the second form for the displayed schedule.
void PasekZaOsiaCzasu(const THarm_RS& wh);
void PasekZaOsiaCzasu();

// One item of an axis menu: a header (tag -1, disabled) or a radio item.
struct TPozycjaMenuOsi {
    QString Napis;
    int32_t Tag = -1;
    bool Zaznaczona = false;
};
// The items for a click on the axis; Polish or English by the language.
std::vector<TPozycjaMenuOsi> MenuOsiGantta(TAxisKind os);
// The chosen item: row naming of workstations (100..) or workers (200..)
// and a redraw, or the time axis as units (300) or dates (301).
void MenuOsiGanttaClick(int32_t tag);
// The options window ticks its date check box instead (it redraws); filled
// while that window exists, true when it took the change.
std::function<bool(bool daty)>& HakDatyWOknieOpcji();

// The number with "." as decimal separator and its integer digits grouped
// in threes with ",".
QString FormatAxisNumber(double wartosc);
// A bottom-axis label on a unit axis read back as a number and shown by
// FormatAxisNumber; a label that does not read stays.
void Chart1GetAxisLabel(const TChartAxis& os, QString& tekst);

// The scroll bar moved to p: the time axis shows p onward, as wide as now.
void ScrollBar1Scroll(int32_t p);
// The bar's text in test mode: its range and position.
QString ScrollBar1Opis();
// Wheel: zoom to 100.5 % (up) or 99.5 % of the view.
void Chart1MouseWheel(bool up);
// After a drag: the scroll steps from the stored range.
void Chart1EndDrag();
// After a zoom of the window: the scroll bar follows the axis, then as
// after a drag.
void Chart1Zoom();
