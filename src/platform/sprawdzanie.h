// A check mode for tests: while `sprawdzaj` is set, a shortcut also works
// its answer out the long way and the two are compared; the comparisons
// are counted, and those that differ. Each shortcut keeps its own.
#pragma once
#include <cstdint>

struct TSprawdzanie {
    bool sprawdzaj = false;
    uint64_t porownane = 0;
    uint64_t bledne = 0;
};
