// Graph drawings built by hand for the layout tests: process boxes with a
// given number of nodes and edges between them, without a programme.
#pragma once
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "views/ryszlecenia.h"

namespace zorv::test {

struct GrafTestowy {
    // Jitter off: positions are exact.
    GrafTestowy();

    // A process box with `wezly` nodes named by the box's name and position.
    TRysProcesuT* Proces(const QString& nazwa, int32_t wezly = 1);
    // An edge between the boxes at indices p and s.
    TKrawedz* Krawedz(std::size_t p, std::size_t s, const QString& etykieta = {});
    // n boxes and edges from pairs of indices.
    void Zbuduj(int32_t n, std::initializer_list<std::pair<std::size_t, std::size_t>> krawedzie);
    // Moves box i to (x, y) with its nodes.
    void Umiesc(std::size_t i, int32_t x, int32_t y) const;
    TRysProcesuT& operator[](std::size_t i) const { return *rz.ListaRysProcesuT[i]; }

    TUstawieniaGrafu u;
    TRysZlecenia rz{u};
    TListaWezlow wezly;
    TListaKrawedzi krawedzie;
};

} // namespace zorv::test
