// Change stamps. Every change of what a resource's occupancy list is built
// from (its field list, its complements, their slots) takes a new stamp,
// larger than every stamp handed out before it in the run. A list built
// from a resource remembers the stamp the resource had then, and stays
// current while the resource still has it: one comparison instead of a
// rebuild from every field. Stamps are unique across resources, so a list
// moved or exchanged between resources can never pass for current.
#pragma once
#include <cstdint>

// A new stamp, never 0 (0 stands for "never built").
uint64_t NowyStempelZmian();
