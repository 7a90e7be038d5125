// Placement of the edge labels next to their curves, on the candidate spot
// that overlaps the fewest placed labels, process boxes, captions and
// curves.
#pragma once
#include <vector>

#include "views/elementygrafu.h"
#include "views/geometriakrzywych.h"

class TRysZlecenia;

// Whether the interiors of the two rectangles intersect.
bool Nachodza(const TProstokat& a, const TProstokat& b);

// Places the label of every edge of E that has one; returns the rectangles
// of the placed labels.
std::vector<TProstokat> UlozEtykiety(const TRysZlecenia& rz, const std::vector<TKrawedz*>& E);
