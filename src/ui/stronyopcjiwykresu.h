// The two chart pages of the options window ("Opcje wykresu I" and "II"):
// drawing settings that write the central object's chart settings and draw
// again as each asks, look controls that act on the open schedule chart,
// and the operation-label grid.
#pragma once
#include <QStringList>

class QButtonGroup;
class QLayout;
class QTabWidget;
class QWidget;
class TStanForm_Opcje;

// A box of radio buttons numbered by item, added to the layout; the item
// chosen first, none when negative.
QButtonGroup* GrupaRadiowa(QWidget* rodzic, QLayout* uklad, const char* nazwa, const char* napis,
                           const QStringList& pozycje, int wybrana);
// Adds both pages to the page control.
void DodajStronyOpcjiWykresu(QTabWidget* strony, TStanForm_Opcje& stan);
// On window show: the controls that mirror drawing settings, quietly.
void WypelnijStronyOpcjiWykresu(QWidget* okno);
// On showing page I: "Wszystkie zasoby razem" and "Etykiety przerw" from
// their settings; a change of state runs the box's handler.
void PokazStroneOpcjiWykresuI(QWidget* okno);
