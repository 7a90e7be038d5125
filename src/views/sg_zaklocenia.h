// The disturbances in windows: the main window's disturbance grid (its row
// captions, and a disturbance described there taken into the event table)
// and the schedule window's event grid, and the list of disturbance types
// offered in a combo box.
#pragma once

class TStanListy;
class TTablicaZdarzen;

// Column 0 of the disturbance grid's nine rows: "Type", "Resource",
// "Order", "Process", "Operation", "Begin time", "Duration", "Operation Id",
// "Description"; 33 blanks in the type cell; columns fitted.
void SGDisturbance_Opisz();

// When the data checks pass, the grid's disturbance becomes the table's
// next event, the grid's values are cleared (24 blanks in the workstation
// cell), Label1 counts the disturbances and "nowe Zdarzenie" is switched
// on. The table is sorted by occurrence either way. Returns whether the
// event was added.
bool DodajZaklocenieIZdarzenie(TTablicaZdarzen& tablica);

// The schedule window's event grid: a heading row and one row per event
// (at least one data row), columns fitted; nothing while the window is
// closed.
void ZdarzeniaDoSG(const TTablicaZdarzen& tablica);

// "Machine Breakdown" and "Operation dist.", in this order.
void ZaladujTypyZaklocenDoCombo(TStanListy& ComboBox);
