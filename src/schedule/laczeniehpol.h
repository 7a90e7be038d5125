// Joining the parts of a split operation back into one field, so that the
// operation can be placed again as a whole. A joined part is freed: before
// that it leaves every resource, list and reference of the schedule and
// every registered candidate list (zapominaniehpol.h).
#pragma once
#include <vector>

class THProces;
class THPole;
class THZlecenie;
class TOperacjaTech;

// Joins the fields of operation wo in the process into one kept field: the
// last of them when byloForward, else the first. A part is joined only when
// the kept field and the part both end up unplaced (unplacing rule from
// the event table's time: a part that started before it ran before any
// insertion now under way, and what ran stays); the kept field then spans
// both, starts its work afresh (no
// reductions, nothing used, no placement mark), the unplaced fields leave
// the resources and the part leaves the process and is freed. Returns the
// kept field, nil when the process has no field of wo. The freed parts are
// added to zwolnione when given (for comparison only: they are gone).
THPole* PolaczHPolaDlaOperacji(THProces& whp, const TOperacjaTech* wo, bool byloForward,
                               std::vector<const THPole*>* zwolnione = nullptr);

// Walks the process's fields as neighbouring pairs from the end: when both
// fields of a pair have the same technological operation and the same
// order-variant instance and neither is finished nor placed, the earlier
// one gets back the later one's work (no reductions) and the later one is
// freed. Their spans are left as they are.
void PolaczHPolaWszystkichOperacjiTech(THProces& whp, std::vector<const THPole*>* zwolnione = nullptr);

// The same for every process of the order. A failure shows "problem z
// łączeniem pól operacji: THZlecenie.PolaczHPolaOperacjiTech" and skips the
// remaining processes.
void PolaczHPolaOperacjiTech(THZlecenie& whz, std::vector<const THPole*>* zwolnione = nullptr);
