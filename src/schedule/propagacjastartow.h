// Pushing starts later along the process and the workstation: from a field,
// each field that starts before the moment the field before it in its
// process allows (overlap included) or before the end of the field before
// it on its workstation is moved to that moment, and the push goes on from
// every field reached. Only starts are written (a corrected start wins);
// complements stay, so the fields' ends do not move.
//
// The pushes follow every chain of process and workstation neighbours. They
// keep their pending fields in a list of their own, not on the call stack,
// so a chain of any length is safe, and they update the starts in the same
// order as following the chains one call inside the other would. A field
// whose push began while the starts were as they are now is not pushed
// again: that push would only repeat the earlier one.
#pragma once
#include <cstdint>

class THarm_RS;
class THPole;

// From F: behind the field before it in its process (only when F has no
// corrected start and its order is scheduled "Forward"; never for a break
// field), behind the end of the field before it on its workstation, then
// the next field of its process when that starts too early, then the next
// field of its workstation. The result carries no information.
int32_t PropagateStartTimesForward(THPole& F);

// From F: behind the end of the field before it on its workstation, then
// the next field of its process when that starts too early, then the next
// field of the workstation.
void RECx2(THPole& F);
// The same as RECx2.
void RECx2_zKorektaCzasow(THPole& F);

// The fields of "Forward" orders that start after OdChwili are set from the
// field before them (or their process's start); then the forward push runs
// from the first field that is not a break of every workstation that has
// fields.
void PoprawTrozpRECx2(THarm_RS& wh, int32_t OdChwili);
