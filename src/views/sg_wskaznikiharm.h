// The indicators of a list of schedules: the indicator grid of the
// schedule window (the columns the settings' switches choose) and the
// indicator report (every column) in the report window. One column table
// serves both; numbers use the schedule window's decimal places, the
// makespan and the stay sum are shown whole.
#pragma once
#include "schedule/thistoriars.h"

// SG_WskaznikiOcenyH of the schedule window: "id", "Harmonogram" and a
// column per indicator switched on in O_S->UstawieniaPlikZDanymi (wybFsum
// opens two), a row per schedule (its position and short caption),
// columns fitted. Nothing while the window is not open.
void WskaznikiHarmDoSG(const TListaHarmonogramow& lista);

// The report header "id;harmonogram;Cmax;...;YV_LPC;" and a line per
// schedule with all 24 fields, whatever the switches.
void WskaznikiHarmDoMemo(const TListaHarmonogramow& lista);
