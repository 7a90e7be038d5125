// Insertion of one scheduled field: its bounds from its neighbours, its
// workstation, and the group insertion of the placement engine forward (as
// early as the bounds allow) or backward (as late as they allow).
//
// Every placing procedure of the generation places its fields through
// WstawHPoleForward and WstawHPoleBackward, which leave a field alone when
// the run is stopped, it has no variant, it is placed or held, or its
// pinned state does not belong to the phase of the run; each insertion they
// make adds a line to the schedule's build record.
#pragma once

#include "schedule/dwie_liczby.h"

class THarm_RS;
class THPole;

// One field forward, respectively backward; true when it was placed. whpo
// may come back as the part that now stands for the field (split parts are
// joined on the way). ZmianaWariantu is handed on and changes nothing.
bool WstawHPoleForward(THarm_RS& wh, THPole*& whpo, bool ZmianaWariantu);
bool WstawHPoleBackward(THarm_RS& wh, THPole*& whpo, bool ZmianaWariantu);

// Inserts whpo: forward from its earliest start, or backward to its latest
// end. A field on a held workstation is not placed: it and the rest of its
// process are held. A forward insertion that fails is tried backward to the
// latest end of the fields before it; a place found that way that starts
// before the field's earliest start is given up and the field stays
// unplaced. Unless test the field, placed or not, joins the schedule's
// insertion order; a placed field takes its order's mark.
DWIE_LICZBY WstawDoHarmonogramu(THarm_RS& wh, THPole*& whpo, bool test, bool HarmWPrzod, bool zkorektaListyZasobow);
