// Operations planned by the ERP system: such a field is not searched for
// but booked where the ERP system put it.
#pragma once

class THarm_RS;
class THPole;

// Books whpo once on the scheduled workstation of its variant, from the
// operation's planned start to its planned stop: the field is listed on
// the workstation with one work slot over that time, the workstation's
// occupancy takes one unit there, and the field takes those times. A
// scheduled worker with the workstation's Id gets the field, a copy of the
// complement (listed on the field too) and the same unit. Without the
// workstation in the schedule nothing is booked and the field keeps its
// times.
void UstawOperacjeZaplanowana(THarm_RS& wh, THPole& whpo);
