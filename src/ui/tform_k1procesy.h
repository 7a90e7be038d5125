// The processes and structure pages of the programme window: the buttons
// that add, copy, remove, move and recolour technological processes, the
// colour choice in the processes grid, the cells a planner may edit there
// and in the structure matrix, and how both grids are painted.
#pragma once
#include <cstdint>

class QWidget;
class TForm_k1;
class TStringGridView;

// The button bar above the processes grid, its colour double-click,
// editing rule and painting.
void UzupelnijStroneProcesow(TForm_k1& okno, QWidget* strona, TStringGridView& SG_ProcesyT);
// The help button, hint, diagonal rule and painting of the structure grid.
void UzupelnijStroneStruktury(TForm_k1& okno, QWidget* strona, TStringGridView& SG_ProcessesStructure);
// A new process at the end, or at the processes grid's current row unless
// naKoniec; it gets one operation (with its instances in the orders) and
// the windows show it. Returns its index.
int32_t DodajNowyProces(TForm_k1& okno, bool naKoniec);
