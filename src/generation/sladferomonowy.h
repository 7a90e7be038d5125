// The pheromone trail of the ant-colony search: a square matrix over the
// operation fields of the base schedule, numbered by their global index.
// Entry [p][g] is the pheromone on placing field g right after field p; the
// diagonal [g][g] stands for placing g first. Ants lay pheromone along the
// sequences of the best schedules; every update first lets all of it
// evaporate by the share kept.
//
// A field number outside the matrix (a part split off during placement
// carries a number of its own) neither weighs nor receives anything.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "schedule/thistoriars.h"

using TArray2D_double = std::vector<std::vector<double>>;

// Gives the fields of wh consecutive global indexes from 0: orders in list
// order, their processes in order, the fields of each in order. Returns
// the number of fields.
int32_t NumeracjaHPol(THarm_RS& wh);

// N x N entries of Feromon0 (none when N < 1).
TArray2D_double MacierzSladuFeromonowego(int32_t N, double Feromon0);

// The weight of placing field g after field p; p < 0 for the first pick
// (the diagonal of g). 0 when either number is outside the matrix.
double WagaPrzejscia(const TArray2D_double& msf, int32_t p, int32_t g);

// Evaporation, then deposit: every entry times RemainingFer; then for each
// of the first k schedules of L (best first; k at most L's count) whose
// SekwencjaOperacji holds more than one entry, DeltaFer on the pair
// (previous, current) for every position holding a field, the first field
// on its own diagonal entry. Positions of -1 (fields the ant did not pick)
// are passed over.
void AktualizujSladFeromonowy(TArray2D_double& msf, const TListaHarmonogramow& L, int32_t k, double RemainingFer,
                              double DeltaFer);

// The pick of an ant among candidates of these weights: r, a draw of the
// program's generator from 0 to ceil(1000 x total) - 1 over 1000, picks the
// first candidate whose running sum exceeds r, the last one when none does
// (all weights 0). Expects at least one weight.
std::size_t WyborWgWag(const std::vector<double>& wagi);
