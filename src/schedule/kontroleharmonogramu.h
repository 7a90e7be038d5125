// Problems found in the data of a placement and in a finished schedule:
// competence requirements whose own time is 0, orders of no positive
// quantity, orders ending after their due date or after the calendars, and
// a schedule ending after the planned end of the ERP data.
#pragma once

class THarm_RS;
class THPole;
class TKompetencja;
class THGrupaKompetencji;

// For a field placed with the requirement wk of whgk's group: CZAS0_OP
// when wk's own time is 0, and CZAS0_PR naming the group's workers whose
// own competence of the group has own time 0.
void ProblemCzasuWlasnegoZero(THarm_RS& wh, THPole* whpo, const TKompetencja* wk, const THGrupaKompetencji* whgk);

// ILOSC (an error) for each scheduled order whose quantity is below one
// piece: its operations would get no work, whatever a file or grid let
// through. Batches of one order are reported once.
void ProblemyIlosciZlecen(THarm_RS& wh);

// For each scheduled order (with processes) by its completion: TERMIN_B
// (a locked order) or TERMIN (a normal one) after its due date, KALENDARZ
// after the end of the calendars; DATASTOP when the latest completion is
// after the end the ERP data planned.
void ProblemyZWynikuHarmonogramu(THarm_RS& wh);
