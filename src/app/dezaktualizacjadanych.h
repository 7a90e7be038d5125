// A grid's data edited but not applied: the navigation tree marks its
// current element as changed, and the schedules' ratings are computed again
// before they are shown.
#pragma once
#include <functional>

// Filled by the navigation tree while it exists: its current element's
// data become "changed, not applied" and its images follow.
std::function<void()>& HakDezaktualizacjaElementuNawigacji();

void RPX_DezaktualizacjaDanychZeSG();
