// Whether a resource booked may also stand in its schedule as a resource
// of the other kind under the same Id. Almost none does, and each booking
// would otherwise learn that by a scan of the other kind's list. Within one
// build the Ids a schedule's lists hold are settled once: nothing a build
// does renames a resource, and a list that grows or is replaced is read
// afresh.
#pragma once
#include <QString>

#include "platform/sprawdzanie.h"

class THarm_RS;

// False only when no resource of the other kind (a worker for a
// workstation, a workstation for a worker) bears id: a look-up by it
// would find none.
bool MozeMiecImiennika(const THarm_RS& wh, bool stanowisko, const QString& id);

// For tests: while `sprawdzaj` is set, every "none" is also looked up
// plainly (and the plain look-up then made); the answers compared and
// those that differ are counted.
TSprawdzanie& SprawdzanieImiennikow();
