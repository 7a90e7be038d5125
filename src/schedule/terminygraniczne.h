// The bounds placement starts from: the earliest start of a field (forward
// placement) and its latest end (backward placement), from the dates of
// its order and process, the fields before or after it, holds, the event
// time, the operation's minimum start, a corrected start and the control
// point of a critical operation.
//
// They run for every field of every placement: they walk the neighbours in
// place and allocate nothing. In test mode they leave the field's start and
// end alone; the control-point note still goes to the schedule's Uwagi and
// the successor walk still sets the field's earliest start of the
// following fields.
#pragma once
#include <cstdint>
#include <functional>

#include "schedule/dwie_liczby.h"

class THarm_RS;
class THPole;
class TZdarzenie;

// TBegin: the earliest start of whpo; TEnd: the latest end of a field
// before it (at least the earliest start its dates allow). Unless test,
// whpo's start := TBegin (a corrected start wins) and an exceeded control
// point adds problem PKT.
DWIE_LICZBY UstalMinTRozp(THarm_RS& wh, THPole& whpo, bool test);

// The latest end of whpo from the due dates and the placed fields after it;
// unless test, whpo's tZak := it.
int32_t UstalMaxTZak(THarm_RS& wh, THPole& whpo, bool test);

// The moment a disturbance is expected to be over: the later part of an
// operation split by it may not start on the same workstation before then.
// The event table fills it (occurrence plus expected duration); while it is
// empty such a part starts like any other part, from the start of the part
// before it.
std::function<int32_t(const TZdarzenie&)>& KoniecZaklocenia();
