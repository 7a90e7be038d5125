// The disturbance panel of the main window's navigation panel: its grid,
// in which a workstation breakdown or a disturbance of one operation is
// described before it joins the event table, the drop-down list laid over
// the cell being edited, the buttons that fill the grid from the field
// chosen on the Gantt chart, add the disturbance and reschedule, and the
// entry of the current event time. The window lays the list and paints;
// all else is here.
#pragma once
#include <QString>
#include <cstdint>

#include "platform/wygladkomorki.h"

// The grid's rows.
namespace WierszZaklocenia {
constexpr int32_t Typ = 0;
constexpr int32_t Zasob = 1;
constexpr int32_t Zlecenie = 2;
constexpr int32_t Proces = 3;
constexpr int32_t Operacja = 4;
constexpr int32_t Poczatek = 5;
constexpr int32_t Trwanie = 6;
constexpr int32_t IdOperacji = 7;
constexpr int32_t Opis = 8;
} // namespace WierszZaklocenia

// By the type in row 0: a machine breakdown edits rows 0, 1, 5, 6 and 8
// and offers lists in rows 0 and 1; an operation disturbance edits every
// row and offers lists in rows 0 to 4; any other type edits row 0 and
// offers its list.
bool WierszEdytowalnyZaklocenia(int32_t row);
bool WierszZListaZaklocenia(int32_t row);
// Editable rows white, the others in the fixed colour; fixed cells black
// on the button face.
TWygladKomorki WygladKomorkiZaklocenia(int32_t col, int32_t row);

// A cell selected: editing on for an editable row; in column 1 the list
// refilled for the row (types; workstations; and from the last schedule of
// the change history, empty while there is none, the orders of the
// workstation in row 1, its processes of the order in row 2, its
// operations of that order and the process in row 3) and shown when the
// row offers one, hidden otherwise; the columns fitted (+ 8). Returns
// whether the list is to be laid over the cell.
bool SG_DisturbanceSelectCell(int32_t col, int32_t row);
// The choice of the list (its ItemIndex): hidden; none chosen, the message
// "itemindex < 0"; else the text into the current cell. The columns are
// fitted (+ 10) either way.
void ComboBox_DisturbancesChange();

// "Wybrana operacja": rows 1, 2, 3, 4 and 7 from the displayed schedule's
// chosen field; without one "Wybierz operację na wykresie Gantta".
void Button_SelectOperationClick();
// "Dodaj do listy": the disturbance into the event table when the checks
// pass; the schedule window, while open, turns to its disturbance page.
// Returns whether it was added.
bool Button_AddDisturbanceClick();
// "Reharm.": the displayed schedule rescheduled with every algorithm.
void Button_RescheduleClick();

// Enter in the integer time edit: the text as an integer (0 when it is
// not one) becomes the event time, the displayed schedule's fields ended by
// then are marked finished, the count is reported and the chart redrawn.
void Edit_DateTimeIntEnter(const QString& tekst);
// Enter in the date-time edit: the same without redrawing. A text that is
// no date-time is refused with the conversion message and changes nothing.
void Edit_DateTimeEnter(const QString& tekst);
