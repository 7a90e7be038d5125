// The settings of the graph drawing of orders and processes: spacing,
// justification, direction and what the window chose to show. The drawing
// object holds them for the life of the program; the builders and the
// layout read them.
#pragma once
#include <cstdint>

struct TUstawieniaGrafu {
    int32_t rozmiarWezla = 36;
    // Node spacing along a horizontal process, gap between the layers of a
    // horizontal graph, extra cross-axis room of a vertical one.
    int32_t dystWwPoziomie = 80;
    int32_t dystWwPionie = 50;
    int32_t dXnapisuZlec = 10;
    int32_t dYnapisuZlec = 16;
    int32_t dXnapisuProc = 10;
    int32_t dYnapisuProc = 16;
    int32_t dXnapisuWez = 8;
    int32_t dYnapisuWez = 7;
    int32_t dXWezla = 10;
    int32_t dYWezla = 10;
    // 1 left, 2 centre, 3 right.
    int32_t justowanieProcesowWPoziomie = 2;
    // 1 up, 2 centre, 3 down.
    int32_t justowanieProcesowWPionie = 2;
    bool GrafPoziomo = true;
    // Processes are pushed toward their predecessors.
    bool GrafDoLewej = false;
    bool RysowacUchwyt = false;
    bool Rysowac_B_and_W = false;
    // Every node's cross-axis position is jittered by up to 10 units.
    bool RandomWysWezla = true;
    bool RysowacWezly = true;
    bool RysowacProcesy = true;
    bool RysowacKrawedzie = true;
    bool Rysowac_czas = true;
    bool Rysowac_RamkeZlecenia = false;
    double SkalaRysunku = 1.0;
    double SkalaPodgladu = 1.0;
    // 0 order graph, 1 process graph, 2 technology structure.
    int32_t RodzajGrafu = 0;
    int32_t iZlecenia = -1;
    int32_t iProcesuT = -1;
    // 0 or less: fit the window.
    double SkalaWybrana = 1.0;
    bool ZaznaczSciezkeKrytyczna = true;
    // The window's choices read when a graph is built: the operation label
    // (0 Id, 1 Kod, 2 Nazwa) and the parts of a process caption.
    int32_t OznaczenieOperacji = 0;
    bool NapisProcesuId = true;
    bool NapisProcesuSymbol = true;
    bool NapisProcesuNazwa = true;
};
