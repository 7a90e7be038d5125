// The layered layout of a graph drawing: layers, order inside the layers,
// cross-axis placement balanced by order-preserving least squares,
// main-axis placement, edge routing, the shift to the origin, the edge
// labels and the drawing's extent.
#pragma once
#include "views/warstwygrafu.h"

class TRysZlecenia;

// Packs every layer from its start by the justification of the cross axis;
// centred, it then balances the layers toward their neighbours.
void UmiescWPoprzek(TUkladWarstw& uklad, const TUstawieniaGrafu& u);
// Places the boxes, their nodes and the dummies layer after layer.
void UmiescWzdluz(TUkladWarstw& uklad, TRysZlecenia& rz);
// The whole layout; returns the layers it used (empty without processes),
// for tests and benchmarks.
TUkladWarstw UlozGrafWarstwami(TRysZlecenia& rz, bool SortowacKolumny);
