// Insertion of one scheduled field: its bounds from its neighbours, its
// workstation, and the group insertion of the placement engine forward (as
// early as the bounds allow).
//
// Every placing procedure of the generation places its fields through
// WstawHPoleForward, which leaves a field alone when the run is stopped, it
// has no variant, it is placed or held, or its pinned state does not belong
// to the phase of the run; each insertion it makes adds a line to the
// schedule's build record.
#pragma once

#include "schedule/dwie_liczby.h"

class THarm_RS;
class THPole;

// One field forward; true when it was placed. whpo may come back as the
// part that now stands for the field (split parts are joined on the way).
// ZmianaWariantu is handed on and changes nothing.
bool WstawHPoleForward(THarm_RS& wh, THPole*& whpo, bool ZmianaWariantu);

// Inserts whpo forward from its earliest start. A field on a held
// workstation is not placed: it and the rest of its process are held.
// Unless test the field, placed or not, joins the schedule's insertion
// order; a placed field takes its order's mark.
DWIE_LICZBY WstawDoHarmonogramu(THarm_RS& wh, THPole*& whpo, bool test, bool HarmWPrzod, bool zkorektaListyZasobow);
