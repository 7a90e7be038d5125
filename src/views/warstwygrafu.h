// The layers of a graph layout: the edges between processes, the layer of
// every process by longest paths, the layout elements (one per process and
// one dummy per layer that a long edge crosses), their initial order in the
// layers and their sizes. The elements live only while one layout runs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "views/elementygrafu.h"

class TRysZlecenia;

class TElementGrafu {
public:
    // Set for a process element.
    TRysProcesuT* wRysProcesuT = nullptr;
    // Set for a dummy that carries a long edge through a layer.
    TKrawedz* wKrawedzi = nullptr;
    int32_t Warstwa = 0;
    int32_t Pozycja = 0;
    // Position of a dummy.
    int32_t PX = 0;
    int32_t PY = 0;
    // Extent along the cross axis, spacing included.
    int32_t Rozmiar = 0;
    double Wartosc = 0.0;
    // Cross-axis centre.
    double Srodek = 0.0;
    // Neighbours in the next higher layer (toward predecessors) and in the
    // next lower one (toward successors).
    std::vector<TElementGrafu*> ListaLewo;
    std::vector<TElementGrafu*> ListaPrawo;
};

struct TUkladWarstw {
    // The edges between processes, in the order of the process list.
    std::vector<TKrawedz*> E;
    // Process elements in list order, then the dummies in creation order.
    std::vector<std::unique_ptr<TElementGrafu>> Elementy;
    std::vector<std::vector<TElementGrafu*>> Warstwy;
    // Per edge of E its dummies, from the predecessor side on.
    std::vector<std::vector<TElementGrafu*>> AtrapyKrawedzi;
    // Per process of the list its layer.
    std::vector<int32_t> WarstwaProcesu;
    // Per layer its thickness along the main axis (g) and its extent along
    // the cross axis (h).
    std::vector<int32_t> Grubosc;
    std::vector<int32_t> Rozpietosc;
    // The largest layer and the largest extent.
    int32_t F = 0;
    int32_t K = 0;
    // Passes of the layering (0 when the longest paths were found in one
    // walk) and crossing sweeps run; for tests and benchmarks.
    int32_t PrzebiegiWarstw = 0;
    int32_t Przemiatania = 0;

    std::size_t IndeksProcesu(const TRysProcesuT* rp) const;
    int32_t Warstwa(const TRysProcesuT* rp) const { return WarstwaProcesu[IndeksProcesu(rp)]; }

    std::unordered_map<const TRysProcesuT*, std::size_t> indeksy;
};

// Per process the indices of the processes whose layers it must stand above.
using TSasiedzi = std::vector<std::vector<std::size_t>>;
// Longest paths in one walk from the processes without neighbours; false
// (the layers unfinished) when the neighbours form a cycle.
bool WarstwyBezCykli(const TSasiedzi& sasiedzi, std::vector<int32_t>& warstwa);
// Passes over the list, each value replaced at once, while a pass changes
// something and at most N + 1 of them; returns the passes run.
int32_t WarstwyPrzebiegami(const TSasiedzi& sasiedzi, std::vector<int32_t>& warstwa);

// Steps up to the sizes: edges, layers, elements with their links, the
// initial order (depth first over predecessors when SortowacKolumny, else
// the list order) and the sizes. Empties every routed edge's points.
TUkladWarstw ZbudujWarstwy(const TRysZlecenia& rz, bool SortowacKolumny);

// Box size of a process with n nodes before the layout, jitter room
// included: width and height.
struct TRozmiarPudla {
    int32_t W = 0;
    int32_t H = 0;
};
TRozmiarPudla RozmiarPudla(const TUstawieniaGrafu& u, std::size_t liczbaWezlow);

// Packs every element of layer s centred on the largest extent K.
void UpakujWarstweWSrodku(TUkladWarstw& uklad, std::size_t s);
// The mean centre of the neighbours on both sides; the element's own centre
// without neighbours.
double SredniSrodekSasiadow(const TElementGrafu& e);
// Pozycja = index in the layer.
void Ponumeruj(std::vector<TElementGrafu*>& warstwa);
