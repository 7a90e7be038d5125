// The lanes of a workstation row that takes several fields at once: each
// complement goes whole into the first lane where all its slots are free;
// one that fits no single lane is spread slot by slot, lanes appended where
// none is free. Slots that only touch share a lane.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A complement's slots (start, end), in its own order.
using TTerminyToru = std::vector<std::pair<int32_t, int32_t>>;

struct TUlozenieTorow {
    // The complements by earliest start, the longer first among equal
    // starts, else in the given order.
    std::vector<std::size_t> Kolejnosc;
    // Per complement as given, the lane of each of its slots.
    std::vector<std::vector<int>> Tory;
    // The capacity, or more when lanes were appended.
    int LiczbaTorow = 0;
};

TUlozenieTorow UlozTory(int pojemnosc, const std::vector<TTerminyToru>& elementy);
