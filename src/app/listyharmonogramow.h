// The lists of schedules in the windows: what the algorithm base's
// listings show (the schedule window's variant list, the main window's
// schedule page), the schedule window's controls once a list of schedules
// or a single schedule of the history is on view, and the main window's
// disturbance panel that comes with them.
#pragma once
#include <QStringList>

#include "schedule/thistoriars.h"

// The schedule window, while it is open: page 0; the variant list enabled,
// holding "Wybierz harmonogram" and the short caption (30) of every
// schedule of tl, item 0 selected.
void ListaHarmonogramowDoOknaHarmonogramu(const TListaHarmonogramow& tl);
// The main window's schedules page with the short caption (30) of every
// schedule of tl.
void ListaHarmonogramowDoOknaGlownego(const TListaHarmonogramow& tl);
// These captions in the main window's schedule list.
void PokazListeHarmonogramow(const QStringList& opisy);

// The schedule window's controls for a list of schedules (jestLista) or a
// single schedule of the history: while the event table holds events,
// "nowe Zdarzenie" is enabled for a single schedule and "Select this
// variant" for a list; without events "Select this variant" is disabled
// and "nowe Zdarzenie" stays. The variant list is enabled for a list, the
// history position (up to the last entry of the history of changes, which
// it shows) for a single schedule; "Wybierz ten harmonogram" shows with a
// list, on page 0. Then the main window's disturbance panel and the
// separator N1 show.
void ObslugaListyHarmonogramow(bool jestLista);

// Shows or hides the main window's disturbance panel: shown, its grid gets
// its row captions and row 5 ("Begin time") becomes current; hidden, its
// disturbance-kind list hides too.
void RPX_PanelZaklocenia(bool widoczny);
