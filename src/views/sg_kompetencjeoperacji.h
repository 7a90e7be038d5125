// The staff grid of the programme window: what an operation requires of
// each competence group of the system (row i + 1 is group i), both ways.
// Nothing is done while the window is closed.
#pragma once
#include <cstdint>

class TOperacjaTech;
class TProgramProdukcji;

// One row per group, the operation's requirement values in its group's
// row. Returns 0.
int32_t KompetencjeDoSG(const TOperacjaTech& op);
// The requirements again from the rows: a minimum above 0 makes one (its
// maximum raised to the minimum). When the rows say what the operation
// already requires, its requirements stay as they are. Returns 0.
int32_t KompetencjeZeSG(TOperacjaTech& op);
// KompetencjeDoSG of the operation at IndexOperacji of the process at
// IndexProcesu when both exist. Returns true.
bool PokazWymaganeKompetencjeOperacji(TProgramProdukcji& pp, int32_t IndexOperacji, int32_t IndexProcesu);
