// The graph drawing of orders and processes held by the central object:
// its settings, the current drawing and every node and edge of it. The
// graph window sets the settings, asks for a drawing and paints it.
#pragma once
#include <memory>

#include "views/elementygrafu.h"
#include "views/ryszlecenia.h"
#include "views/ustawieniagrafu.h"

class TRysunekGrafu : public TUstawieniaGrafu {
public:
    TRysunekGrafu() = default;
    ~TRysunekGrafu();
    TRysunekGrafu(const TRysunekGrafu&) = delete;
    TRysunekGrafu& operator=(const TRysunekGrafu&) = delete;

    // Every node and edge of the current drawing; these lists own them.
    TListaWezlow ListaWezlow;
    TListaKrawedzi ListaKrawedzi;
    // Never set by the program; Clear frees it when present.
    std::unique_ptr<TRysProcesuT> wRysProcesuT;
    // The current drawing; none when the chosen order or process does not
    // exist.
    std::unique_ptr<TRysZlecenia> wRysZlecenia;

    // Frees the drawing, then every edge and node, the last first.
    void Clear();
    // A new drawing of the order iZlecenia (bProces false), or of the
    // process iProcesuT: its operation chain, or its technology structure
    // when RodzajGrafu is 2.
    void UtworzGraf(bool bProces);

private:
    void UtworzGrafZlecenia();
    void UtworzGrafProcesu();
};
