// The rescheduling driver: places every operation field of one schedule in
// a fixed sequence of phases (locked orders, pinned operations, remaining
// orders) and validates the result. It places nothing itself: per phase and
// per order it chooses the order-level or the operation-level insertion,
// keeps the progress texts and the phase flags of the central object
// current, honours the stop flag and the time limit, and closes with the
// rounding correction, the validation and the result problems.
//
// The algorithms call it after putting the schedule's orders into the
// sequence of their rule; the editing of a displayed field and the split
// command call it (through the schedule layer's slot) to rebuild a
// schedule after a change.
#pragma once

class THarm_RS;
class THZlecenie;
class TAlgorytm;

// Locked orders: the order's own lock is on while the algorithm is not
// A_1_OP, or its production order has status 'b'.
bool HZlecenieZablokowane(const THZlecenie& whz, const TAlgorytm* algorytm);

// The run. ZmianaWariantu is handed down the insertion chain and does not
// change the placement (the algorithms pass True, the split command False).
// Phase by phase, each only while not stopped:
// - locked orders (phase flags: locked), in list order, each by the
//   two-sided insertion when it has a critical operation, else by the
//   strategy; the walk ends at a stop;
// - pinned operations (phase flags: pinned) at operation level;
// - remaining orders (both flags off): under A_1_OP at operation level,
//   otherwise every order without its own lock, as above; a walk that
//   reaches the end unstopped clears CzesciowoUlozony;
// - the time-limit note and the problem "CZAS" when the time limit stopped
//   this run (Stop and StopPrzedCzasem both set).
// An exception in these steps ends them (the run log names the step); a
// schedule without orders skips them. The closing always runs: rounding
// corrected in every order not of status 'b', the schedule validated and
// its result problems added. Returns whether the schedule is correct.
bool ReHarmonogramowanie(THarm_RS& wh, bool ZmianaWariantu);

// Fills and empties the slots through which the algorithms, the field
// editing and the split command reach the driver.
void ZainstalujReHarmonogramowanie();
void UsunReHarmonogramowanie();
