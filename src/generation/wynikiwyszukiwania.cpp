/*
 * Defines the shared search globals, null and zero at program start.
 */
#include "generation/wynikiwyszukiwania.h"

THarm_RS* BestSchedule = nullptr;
THarm_RS* WorstSchedule = nullptr;
int32_t ProgressTickCount = 0;
