/*
 * Subtracts the packed offsets from the targets, merges blocks whose means run backwards and adds
 * the offsets back, giving one centre per target and an empty result for empty input.
 */
#include "views/umieszczenieizotoniczne.h"

#include <cstddef>

std::vector<double> UmiescIzotonicznie(const std::vector<double>& cele, const std::vector<int32_t>& rozmiary)
{
    // With the offsets o(k) of tightly packed centres, the shifted targets
    // T(k) - o(k) must become non-decreasing: an isotonic regression.
    const std::size_t n = cele.size();
    std::vector<double> przesuniecia(n, 0.0);
    for (std::size_t k = 1; k < n; ++k)
        przesuniecia[k] = przesuniecia[k - 1] + (rozmiary[k - 1] + rozmiary[k]) / 2.0;
    struct Blok {
        double wartosc;
        double waga;
        std::size_t koniec;
    };
    std::vector<Blok> bloki;
    for (std::size_t k = 0; k < n; ++k) {
        bloki.push_back({cele[k] - przesuniecia[k], 1.0, k + 1});
        // Merging lowers the earlier block's mean, so it is checked again against the block before
        // it. Targets 10 and 4 with extents 24 shift to 10 and -20, merge at -5 and yield centres
        // -5 and 19.
        while (bloki.size() > 1 && bloki[bloki.size() - 2].wartosc > bloki.back().wartosc) {
            const Blok ostatni = bloki.back();
            bloki.pop_back();
            Blok& poprzedni = bloki.back();
            const double waga = poprzedni.waga + ostatni.waga;
            poprzedni.wartosc = (poprzedni.wartosc * poprzedni.waga + ostatni.wartosc * ostatni.waga) / waga;
            poprzedni.waga = waga;
            poprzedni.koniec = ostatni.koniec;
        }
    }
    std::vector<double> srodki(n);
    std::size_t k = 0;
    for (const Blok& b : bloki)
        for (; k < b.koniec; ++k)
            srodki[k] = przesuniecia[k] + b.wartosc;
    return srodki;
}
