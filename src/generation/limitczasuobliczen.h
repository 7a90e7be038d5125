// The computation time limit as the generation reaches it between
// solutions: the application fills the slot with its check, which sets
// O_S.Stop and StopPrzedCzasem once the limit has passed. Headless no
// timer fires, so this direct check is what holds the limit there; while
// the slot is empty there is no limit.
#pragma once
#include <functional>

std::function<void()>& HakLimituCzasuObliczen();

// Calls the check when the slot is filled.
void SprawdzLimitCzasu();
