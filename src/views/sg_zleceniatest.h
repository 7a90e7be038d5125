// The orders in the test window's grids: the orders (shown only), the
// selected order's process instances, the selected instance's operation
// instances and the selected operation instance's variant instances, with
// the readings back of the last three. Rows stand for objects by position;
// nothing is done while the test window is not open.
#pragma once
#include <cstdint>

class TOperacjaZlec;
class TProcesZlec;
class TProgramProdukcji;
class TStringGrid;
class TWariantOperacjiZlec;
class TZlecenieProd;

// SG_ZleceniaP_Produkcyjne and its label, then the instances of the
// selected order.
void ZleceniaDoSG2(TProgramProdukcji& pp);
// The instances of the order at that index, then the operation and
// variant instances of the selected ones
// (SG_ProcesyZ_ZlecenProdukcyjnychClick).
void PokazPodprocesyZlecenia2(TProgramProdukcji& pp, int32_t iZleceniaP);
// The process instances of the selected order, read back.
void ZleceniaZeSG2(TProgramProdukcji& pp);
// The click on the process-instance grid: the operation instances of the
// selected instance of the selected order, and the variant instances of
// the selected operation instance.
void SG_ProcesyZ_ZlecenProdukcyjnychClick(TProgramProdukcji& pp);
// The click on the operation-instance grid: the variant instances of the
// operation instance in the selected rows of the three grids, or the
// headings and an empty row when a row is not selected.
void SG_OperacjeZ_ProcesowZClick(TProgramProdukcji& pp);

// The test window's reading of an order's instances from sg, then the
// operation instances of the instance at sg's selected row. Returns 1.
int32_t ProcesyZ_ZeSG2(TZlecenieProd& z, const TStringGrid& sg);
// The instance's operation instances into SG_OperacjeZ_ProcesowZ (sg is
// not used). Returns 0.
int32_t OperacjeZDoSG(TProcesZlec& pz, TStringGrid& sg);
// Every operation instance from its row of SG_OperacjeZ_ProcesowZ.
void DaneZeSG_A(TProcesZlec& pz, int32_t IndeksProcesuT);

// One operation instance to / from row ARow + 1 of SG_OperacjeZ_ProcesowZ;
// the selected row also reads its variant instances from
// SG_WariantyOperacjiZ. NrZlecenia is not used.
void DaneDoSG(TOperacjaZlec& oz, int32_t ARow);
void DaneZeSG(TOperacjaZlec& oz, int32_t NrZlecenia, int32_t ARow);
// One variant instance to row ARow + 1 of SG_WariantyOperacjiZ / from row
// iWariantu + 1 of sg.
void DaneDoSG(TWariantOperacjiZlec& wz, int32_t ARow);
void DaneZeSG(TWariantOperacjiZlec& wz, const TStringGrid& sg, int32_t iWariantu);
// The operation instance's variant instances into sg, fitted. Returns 0.
int32_t WariantyOpZ_DoSG(TOperacjaZlec& oz, TStringGrid& sg);
