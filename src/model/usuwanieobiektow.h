// Schedules refer to model objects without owning them. Before a model
// object that a schedule may refer to is deleted (workstation, worker,
// competence group or link, variant, operation, process, order, break
// record), the schedule history is emptied through this one hook, so no
// schedule keeps a dangling reference.
#pragma once
#include <functional>

// Filled by the schedule history while it exists.
std::function<void()>& HakPrzedUsunieciemObiektuModelu();

// Call before deleting a model object that schedules may refer to.
void PrzedUsunieciemObiektuModelu();
