// The calendars, their periods and the resources' own breaks in the grids
// of the production-system window, both ways, and the calendar base as text
// in the report window. Nothing is done with a window that is not open.
//
// A period's start and end show as a count of time units and as a date (or
// weekday for a cyclic period) and time of day; the column the user edited
// decides which is read. Only the selected row of a period grid is read. A
// dated period or break that starts before time zero moves time zero there
// once the reading is done (PrzesunCzasZero), with a message.
#pragma once
#include <cstdint>

#include "model/tokres.h"

class TBazaKalendarzy;
class TKalendarz;
class TStanowisko;
class TStringGrid;
class ZASOB;

void DaneDoSG(TBazaKalendarzy& baza);
// Every calendar from its row, then the cyclic and dated periods of the
// selected calendar.
void DaneZeSG(TBazaKalendarzy& baza);
// The periods of the calendar at that position into the period grids.
void PokazTerminyKalendarza(TBazaKalendarzy& baza, int32_t iKalendarza);

// The three period grids; sg (one of them) is fitted again. Returns 1.
int32_t Okresy_DoSG(TKalendarz& kalendarz, TStringGrid& sg);
// The selected row of the cyclic or the dated grid; always True.
bool Okresy_ZeSG(TKalendarz& kalendarz, bool Cykliczne);

// The resource's own breaks into sg. Returns 1.
int32_t OkresyN_DoSG(const ZASOB& zasob, TStringGrid& sg);
// The same for a list of breaks (an empty one: headings and an empty row).
int32_t OkresyN_DoSG(const TListaOkresow& ListaOkresowN, TStringGrid& sg);
// The break of row ARow when it is sg's selected row; always a break.
// Nothing while sg holds another layout (the placed breaks).
void OkresyZeSG(ZASOB& zasob, const TStringGrid& sg, int32_t ARow);

// The station's placed break fields in SG_ResourceBreaks: the break's Id,
// the field's start, the break's duration, description and colour. The
// reading takes them back row by row (the colour is shown only), while the
// grid holds that layout.
void PrzerwyDoSG(const TStanowisko& ws);
void PrzerwyZeSG(TStanowisko& ws);

// The calendar base in the report window. Returns 1.
int32_t OpisDoMemo(const TBazaKalendarzy& baza);
