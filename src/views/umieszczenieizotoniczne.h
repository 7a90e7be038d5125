// Order-preserving least-squares placement of one layer: the centres
// closest (in squared distance) to the targets that keep the elements in
// their order with neighbouring centres at least half their two sizes
// apart.
#pragma once
#include <cstdint>
#include <vector>

// cele[k] is the wanted centre of element k, rozmiary[k] its extent; the
// result holds the placed centres. Pools adjacent violators left to right.
std::vector<double> UmiescIzotonicznie(const std::vector<double>& cele, const std::vector<int32_t>& rozmiary);
