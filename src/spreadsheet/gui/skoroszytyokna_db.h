// The workbook commands of the external-data window: "Zapisz do xls" on the
// tab "FlexSim", "Karty pracy -> xlsx" on "Kelu xls" and "UV", and "Save
// BC", "Read BC" and "Read MyNodes" on the ledger tab, whose grid SG_BC
// shows the register read. The window calls this once it has built its
// tabs; the controls are found by their names and enabled here.
#pragma once

class QWidget;
class TStanForm_db;

void PodlaczSkoroszytyOkna(QWidget& okno, TStanForm_db& stan);
