// A schedule at the event time: its fields marked finished at a moment, and
// the fields already finished or started, counted over the orders and over
// the workstations (the two counts agree in a sound schedule).
#pragma once
#include <cstdint>

class THarm_RS;

// After the message "THarm_RS.ZakanczanieHPol, czas: <Czas>": every field
// of the orders is finished when it is placed and ends by Czas, else not.
// A field that was never placed has not run, so it is never finished.
// Returns the number marked finished.
int32_t ZakanczanieHPol(THarm_RS& wh, int32_t Czas);
// The fields of the orders that are finished or start before the event
// table's time.
int32_t LiczbaZakIRozpHPol(const THarm_RS& wh);
// The same over the fields listed on the workstations, breaks included.
int32_t LiczbaZakIRozpHPolwHS(const THarm_RS& wh);
