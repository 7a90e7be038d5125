// The graph window, while it exists, draws the order and process chosen in
// the programme window. The programme window calls this when the planner
// clicks an order row; the graph window fills it on creation and clears it
// when it goes.
#pragma once
#include <functional>

inline std::function<void()> UtworziNarysujGrafZleceniaHook;
