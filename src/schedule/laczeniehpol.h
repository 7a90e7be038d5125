// Joining the parts of a split operation back into one field, so that the
// operation can be placed again as a whole.
#pragma once

class THProces;
class THPole;
class TOperacjaTech;

// Joins the fields of operation wo in the process into one kept field: the
// last of them when byloForward, else the first. A part is joined only when
// the kept field and the part both end up unplaced (unplacing rule from
// moment 0); the kept field then spans both, starts its work afresh (no
// reductions, nothing used, no placement mark), the unplaced fields leave
// the resources and the part leaves the process and is freed. Returns the
// kept field, nil when the process has no field of wo.
THPole* PolaczHPolaDlaOperacji(THProces& whp, const TOperacjaTech* wo, bool byloForward);
