// Unplacing one field before it is placed again, under the phase of the
// rescheduling run: a pinned field, and a field of a locked order of status
// 'b', keep their placement outside the phases that place them.
#pragma once
#include <cstdint>

class THPole;

// The field's order operation has equal earliest and latest starts.
bool HPolePrzypiete(const THPole& whpo);

// Unplaces the field when its phase allows it and it is neither finished nor
// locked nor started before OdChwili. True when the field is unplaced
// afterwards (also when it was not placed before).
bool UstawioneFalseJesliMozliwe(THPole& whpo, int32_t OdChwili);
