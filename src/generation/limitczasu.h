// The computation time limit as the generation reaches it: the check of the
// application's data module (TDataModule1.SprawdzLimitCzasuObliczen), which
// sets O_S.Stop and O_S.StopPrzedCzasem once the limit has passed. The
// generation calls it between solutions, so that the limit holds even while
// no timer fires. The application fills the slot; while it is empty the
// check does nothing.
#pragma once
#include <functional>

std::function<void()>& HakSprawdzLimitCzasuObliczen();

// Calls the check when the slot is filled.
void SprawdzLimitCzasu();
