// The buffer-lane search's settings read as numbers from the texts the
// windows leave in O_S.UstawieniaBuforowYV, each with the value it falls
// back on when its text is not a number.
#pragma once
#include <cstdint>
#include <vector>

struct Ustawienia_BuforyYV;
struct Ustawienia_INI;

// The weights of an order's score.
struct TWagiOcenyYV {
    double SumWZ = 0.2;
    double RozNor = 0.1;
    double MaxZloz = 0.3;
    double MeanW = 0.4;
};

// Lane kind "ustalone" (item 0), else "dowolne".
bool NitkiUstalone(const Ustawienia_BuforyYV& u);
// 8 lanes of kind "ustalone"; otherwise the number of lanes (8 when it is
// not a number), at least 1.
int32_t LiczbaNitekYV(const Ustawienia_BuforyYV& u);
// The capacity of each lane at creation: the one capacity of kind
// "dowolne" (24 when not a number) for all of them, and with kind
// "ustalone" the eight capacities of their own (24, 24, 25, 25, 25, 23, 8,
// 7 where not a number).
std::vector<int32_t> PojemnosciNitekYV(const Ustawienia_BuforyYV& u);
// Orders join the lane of their class: rule "procedura R1" with lanes
// "ustalone". Otherwise they go round the lanes.
bool PrzydzialWgKlas(const Ustawienia_BuforyYV& u);
TWagiOcenyYV WagiOcenyYV(const Ustawienia_BuforyYV& u);
// Iterations; 0 (not a number, or 0 or less) runs until stopped.
int32_t LiczbaIteracjiYV(const Ustawienia_BuforyYV& u);
// Twins are dropped as in the other searches: the scheduling settings'
// "usuwanie identycznych rozwiązań", whether its window is open or not.
bool UsunIdentyczneYV(const Ustawienia_INI& ini);
