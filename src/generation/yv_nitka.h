// An input buffer lane of the buffer-lane search: its number from 1, its
// capacity (carried, not enforced: the assignment of orders does not
// consult it) and the orders waiting in it in arrival order, which it
// does not own.
#pragma once
#include <cstdint>
#include <vector>

class YV_Zlecenie;

class YV_NITKA {
public:
    int32_t Nr = 0;
    int32_t Pojemnosc = 0;
    std::vector<YV_Zlecenie*> Kolejka;
};
