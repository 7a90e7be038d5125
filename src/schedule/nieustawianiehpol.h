// Unplacing fields before they are placed again, under the phase of the
// rescheduling run: a pinned field, and a field of a locked order of status
// 'b', keep their placement outside the phases that place them; a finished
// or locked field, and one that starts before the moment, always do.
//
// The walks apply that rule to an order, a schedule, or a process and the
// processes after (forward) or before it (backward). Unplacing only clears
// the placed flag: the fields stay on their resources until the removal of
// unplaced fields (usuwanienieustawionych.h).
#pragma once
#include <cstdint>

class THarm_RS;
class THPole;
class THProces;
class THZlecenie;

// The field's order operation has equal earliest and latest starts.
bool HPolePrzypiete(const THPole& whpo);

// Unplaces the field when its phase allows it and it is neither finished nor
// locked nor started before OdChwili. True when the field is unplaced
// afterwards (also when it was not placed before).
bool UstawioneFalseJesliMozliwe(THPole& whpo, int32_t OdChwili);

// The rule on every field of the order, of every order of the schedule.
void HPolaNieUstawione(THZlecenie& whz, int32_t OdChwili);
void HPolaNieUstawione(THarm_RS& wh, int32_t OdChwili);

// The rule within the process from whpo on, towards its end when
// StratForward, else towards its start (without whpo from the first or the
// last field), then on every field of every successor process (forward) or
// predecessor process (backward), and so on along the order's structure.
// A field that the process does not hold starts nothing.
void HPolaNieUstawioneOd(THProces& whp, int32_t OdChwili, const THPole* whpo, bool StratForward);
// That walk from whpo at the event time, in the direction of whpo's order.
void HPolaNieUstawioneOd(THZlecenie& whz, const THPole& whpo);
// That walk for whpo's order, then the rule at the event time on every
// order after it in the schedule's list.
void HPolaNieUstawioneOd(THarm_RS& wh, const THPole& whpo);

// Pre-emptive unplacing at OdChwili: after the line "podział hPól" in the
// report window, every operation field on a scheduled workstation that
// starts before OdChwili and ends after it is split there (the new part
// after it in its process, booking nothing; the field keeps what it booked
// before the moment); the fields that end by the event time are finished;
// then the rule at OdChwili on every field of the schedule, and the fields
// left unplaced give their bookings back, so that whatever places the
// schedule next finds the resources free from the moment on.
void HPolaNieUstawionePremp(THarm_RS& wh, int32_t OdChwili);
