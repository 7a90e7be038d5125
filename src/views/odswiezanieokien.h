// The grid views' side of the model's redisplay requests: each request
// fills again the grids of the open windows that show what an operation
// changed, with the selection following a moved object. The program fills
// the model's hook with it at start-up, tests while they need it; the same
// install fills the indicator grid's slot of rescheduling and the windows
// of the reaction base.
#pragma once
#include <cstdint>

#include "model/odswiezaniewidokow.h"

void OdswiezOkna(TWidokModelu widok, int32_t wiersz);

void ZainstalujOdswiezanieOkien();
void UsunOdswiezanieOkien();
