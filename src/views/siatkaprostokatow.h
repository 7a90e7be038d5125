// A uniform grid over the drawing that finds the registered rectangles (or
// points) near a query rectangle, so that testing a segment or a label spot
// against every box or label of a large graph costs only what lies near it.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "views/geometriakrzywych.h"

class TSiatkaProstokatow {
public:
    explicit TSiatkaProstokatow(int32_t bok = 64);

    // Registers the closed rectangle under the number id (ids from 0).
    void Dodaj(const TProstokat& r, int32_t id);
    // Every id whose rectangle may meet the closed rectangle r, each once
    // (a superset: the caller tests the exact shape).
    const std::vector<int32_t>& Kandydaci(const TProstokat& r) const;

private:
    struct TZakres {
        int64_t x0, y0, x1, y1;
    };
    TZakres Zakres(const TProstokat& r) const;
    static bool Rozlegly(const TZakres& z);
    void Zbierz(int32_t id) const;

    int32_t bok_;
    std::unordered_map<int64_t, std::vector<int32_t>> komorki_;
    // Ids whose rectangles span too many cells to register cell by cell.
    std::vector<int32_t> rozlegle_;
    int32_t liczba_ = 0;
    mutable std::vector<uint32_t> znaczniki_;
    mutable uint32_t znacznik_ = 0;
    mutable std::vector<int32_t> wynik_;
};
