// The operation tab of the programme window: the operation list of the
// shown process and its five operation-by-workstation matrices (unit time,
// set-up time, cost, overlap percent, delay of the next operation), both
// ways. Operation i is row i + 1 of the list and column i + 1 of the
// matrices; workstation j is row j + 1 of the matrices. A number in the
// unit-time matrix makes a variant of the operation on that workstation,
// an empty cell removes it. Nothing is done while the window is closed.
#pragma once
#include <cstdint>

class TBledyKomorek;
class TOperacjaTech;
class TProcesTech;
class TProgramProdukcji;
class TStanListy;
class TWariantOperacji;

// The operation tab for the process at that index; with no process there,
// for none (headings and sizes for zero operations).
void ProcesDoSG_A(TProgramProdukcji& pp, int32_t IndeksProcesu);
// The operation tab for wpt (nullptr: none).
void ProcesT_DaneDoSG(TProgramProdukcji& pp, TProcesTech* wpt);
// Reads the operations of the process at that index back; when a variant
// was added or removed, the orders using the process are rebuilt and the
// result is true. False without such a process.
bool ProcesZeSG_A(TProgramProdukcji& pp, int32_t IndeksProcesu);
// Every operation of the process from its row and column; true when any
// variant was added or removed.
bool DaneZeSG_A(TProcesTech& pt, int32_t IndeksProcesuT);

// One operation to row iOperacji + 1 of the list and column iOperacji + 1
// of the matrices (the first also writes the workstation names).
void DaneDoSG(const TOperacjaTech& op, int32_t iOperacji);
// One operation back; true when a variant was added or removed. The order
// number is not used. Cells that cannot be read as typed go into `bledy`
// when given (DaneZeSG_A tells them to the planner).
bool DaneZeSG(TOperacjaTech& op, int32_t NrZlecenia, int32_t iOperacji, TBledyKomorek* bledy = nullptr);
// One variant to / from cell (ACol + 1, ARow + 1) of the five matrices.
void DaneDoSG(const TWariantOperacji& w, int32_t ACol, int32_t ARow);
void DaneZeSG(TWariantOperacji& w, int32_t ACol, int32_t ARow);

// The workstation Id of every variant; BiezacyWariant selected (none when
// it is not a variant of op).
void ZaladujListeMozliwychWariantow(const TOperacjaTech& op, TStanListy& ComboBox,
                                    const TWariantOperacji* BiezacyWariant);
// "Auto" and "Manual", the first selected.
void ZaladujListeTrybowZmianyWariantow(TStanListy& ComboBox);
