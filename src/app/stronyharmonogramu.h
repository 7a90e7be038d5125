// The schedule window's other commands: the chart title and size, the
// resources box, the details window, and the pages of indicators,
// disturbances and details with their grids' menu.
#pragma once
#include <QSize>
#include <QStringList>
#include <functional>
#include <cstdint>

// The indicator grid from the current list; without one the message.
void Button11Click();
// The indicator grid's column headings from column 2 on.
QStringList NaglowkiWskaznikow();
// Data rows sorted by column item + 2, smallest first when rosnaco; nothing
// with fewer than two data rows or no item chosen.
void SortujWskazniki(int32_t item, bool rosnaco);
// "show Gantt chart" of the grids' menu: page 0 and, while the variant list
// is enabled, the schedule of the current indicator row chosen and drawn.
void PokazGanttZeWskaznikow();
// "show schedule objectives": page 2, the chosen schedule's row current.
void PokazWskaznikiWybranego();
// Each details page from the history.
void PokazSzczegolyStrony(int32_t strona);
// "Ocena wielokryterialna": the evaluation window opened and shown.
void Button14Click();
// The details window opened and its order grid filled (4 headings without a
// displayed schedule).
void SzczegolyHarmonogramu1Click();
// "zasoby dodatkowe": every resource on one chart, drawn again.
void CheckBox1Click(bool zaznaczony);
// The worker view of the displayed schedule and, while the resource-charts
// window is open, its load charts; else the message.
void Button13Click();
// Asks for the displayed schedule's comment and draws it again.
void Chart1ClickTitle();
// Asks for the chart's width and height: the window's new size, or the
// old one when an answer is not a number.
QSize StatusBar1DblClick(QSize teraz);
// "Rozmiar wykresu: w x h [zmień] ".
QString OpisRozmiaruWykresu(QSize rozmiar);

class THarm_RS;

// The exports that the exchange formats fill while they exist: the ERP
// output XML and a LEKIN sequence file of a schedule. Their menu items are
// disabled while a slot is empty.
struct TEksportyHarmonogramu {
    std::function<void()> ZapiszDane_WirtaXML;
    std::function<void(const THarm_RS& wh)> ZapiszDaneSEQ_FormatLekina;
};
TEksportyHarmonogramu& EksportyHarmonogramu();
// "Zapisz kolejność jako *.seq": the schedule the variant list shows.
void ZapiszKolejnoscSeq();
