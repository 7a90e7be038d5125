// The production orders in the programme window's grids, both ways: the
// orders grid and the grid of the selected order's process instances; the
// combo boxes the orders grid uses for in-cell choices. Rows stand for
// objects by position (row i + 1 is object i); nothing is done with a
// window that is not open.
//
// Reading the orders may move time zero: when a release lies before it,
// time zero moves to the earliest such release once every row has been
// read (PrzesunCzasZero), so no edit of a later row is lost, and the grid
// is filled again with the re-anchored counts.
#pragma once
#include <cstdint>

class TProgramProdukcji;
class TStanListy;
class TStringGrid;
class TZlecenieProd;

// SG_ZleceniaP, its label, and the selected order's process instances.
void ZleceniaDoSG(TProgramProdukcji& pp);
// Every order from its row; the selected row's order also takes its
// process instances back.
void ZleceniaZeSG(TProgramProdukcji& pp);
// The process instances of the order at that index into
// SG_ZleceniaPodprocesy; without orders the grid is emptied and 0 is
// returned, else 1.
int32_t PokazPodprocesyZlecenia(TProgramProdukcji& pp, int32_t iZleceniaP);
// With a selected row in sg and orders: the instances of the order at that
// index are read from sg and shown again.
void PodprocesyZleceniaZeSG(TProgramProdukcji& pp, TStringGrid& sg, int32_t iZleceniaP);

// The order's process instances into sg (either window's grid), with the
// programme window's Label14. Returns 1.
int32_t ProcesyZ_DoSG(TZlecenieProd& z, TStringGrid& sg);
// The programme window's reading of that grid. Returns True.
bool ProcesyZ_ZeSG(TZlecenieProd& z, const TStringGrid& sg);

// Every order's display name; item 0 selected.
void ZaladujListeZlecenP(const TProgramProdukcji& pp, TStanListy& ComboBox);
// Every technological process by Id, by name or by symbol.
void ProcesyDoCombo(const TProgramProdukcji& pp, TStanListy& cb);
void Procesy_NazwyDoCombo(const TProgramProdukcji& pp, TStanListy& cb);
void Procesy_SymboleDoCombo(const TProgramProdukcji& pp, TStanListy& cb);
// "Backward" and "Forward".
void StrategieDoCombo(const TProgramProdukcji& pp, TStanListy& cb);
// The three flow-kind names.
void RodzajPrzeplywuDoCombo(const TProgramProdukcji& pp, TStanListy& cb);
