// The details grid of the main window's navigation panel: the features of
// the field chosen on the Gantt chart, of which the workstation, the
// variant-change mode, the fixed start and the reduced time can be changed
// while the field has not started. Each cell's look, the drop-down list
// laid over the workstation and mode cells, and the change applied to the
// displayed schedule. The window lays the list and paints; all else is here.
#pragma once
#include <cstdint>

#include "platform/wygladkomorki.h"

class THarm_RS;
class THPole;

// The history's displayed schedule, or nullptr.
THarm_RS* HarmonogramWyswietlany();
// The displayed schedule's field chosen for change, or nullptr.
THPole* HPoleZmieniane();
// It exists and has not started at the current event time (state below -1).
bool HPoleZmienialne();
// One of the rows the details filler recorded as changeable; a row it did
// not record (left 0) is none.
bool WierszZmienialnyCech(int32_t row);
// Title rows: workstation, order, process, operation, marked area.
bool WierszTytulowyCech(int32_t row);
TWygladKomorki WygladKomorkiCech(int32_t col, int32_t row);

// A cell selected while the chosen field can be changed: the list filled
// for the workstation or mode cell (shown, its item the cell's text), and
// editing switched on for the start and reduced-time rows, off elsewhere.
// Returns whether the list is to be laid over the cell. With a field that
// cannot be changed nothing happens.
bool SG_CechySelectCell(int32_t col, int32_t row);
// The choice of the list (its ItemIndex): hidden; none chosen, the message
// "itemindex < 0"; else the text into the current cell and, on the
// workstation row, the change applied without a message on refusal. The
// schedule window's chart is repainted while that window is open.
void ComboBox_HPole_CechyChange();
// Enter: the change applied; a refusal says "brak możliwości wprowadzenia
// takiej zmiany!".
void SG_CechyEnter();
// The values of the changeable rows applied to the displayed schedule's
// chosen field. A start or reduced time that is not an integer fails with
// the conversion message and changes nothing; an unrecorded reduced-time
// row keeps the field's reduced time. True without a displayed schedule.
bool ZastosujZmianeCech();
