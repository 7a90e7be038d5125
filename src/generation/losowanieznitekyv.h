// One draw of the buffer-lane search: the sequence of a copy's orders taken
// from randomly chosen lanes, always the first order still waiting in the
// chosen lane, so an order never overtakes an earlier one of its lane.
#pragma once
#include <QString>

#include "generation/klasyfikatoryv.h"

class THarm_RS;

// Puts wh's orders in the drawn sequence. wh is a copy of the schedule the
// orders were classified on: each classified order stands for its own
// batch in wh (the n-th batch of a production order for the n-th), so
// every batch is drawn once. When the lanes hold a number of orders other
// than wh's, "k <> wh.ListaHZlecen.Count" is shown; orders no lane holds
// follow the drawn ones in their previous sequence. Then every order's
// process lists are reshuffled (SortujListyHProcesow).
void LosowanieZNitekYV(THarm_RS& wh, const TListaYV_Zlecen& zlecenia, const TListaNitek& nitki);

// The report line of a drawn sequence: the production-order Ids of wh's
// orders in their sequence, each followed by ",".
QString OpisKolejnosciYV(const THarm_RS& wh);
