// The technological processes in the programme window: the process list
// (row i + 1 is process i), the square structure matrix ("x" in the column
// of a process and the row of each of its predecessors), the process combo
// and list box; the relations between operations in the test window; the
// processes as text in the report window. Nothing is done with a window
// that is not open.
#pragma once
#include <cstdint>

class TProgramProdukcji;
class TStanListy;
class TStringGrid;

// The process list, the structure matrix, the combo and the list box; then
// the operation tab shows the list box's process (its first when none is
// selected).
void ProcesyDoSG(TProgramProdukcji& pp);
// Symbol and name of each process from its row, the structure from the
// matrix; then the orders' instances follow the structure. A matrix whose
// size is not that of the process list (not refilled since processes were
// added or removed) leaves the structure as it is.
void ProcesyZeSG(TProgramProdukcji& pp);
// Every process into the combo (named by iWybranejNazwyProcesuT; as wide
// as its widest item + 30 pixels; item 0 selected) and into the programme
// window's list box (named by its radio group).
void ZaladujListeProcesowT(const TProgramProdukcji& pp, TStanListy& ComboBox);
// The relations between operations into sg while the test window is open.
void RelacjeOperacjiDoSG(const TProgramProdukcji& pp, TStringGrid& sg);
// The processes, their structure, operations, variants and requirements as
// one report in the report window.
void ProcesyTechnologiczneDoMemo(const TProgramProdukcji& pp);
