// A sweep over several sorted lists of slots moves, at each bound, the lists
// standing there. While one list's next bound lies before every other
// list's, only that list needs to move: this holds the least next bound,
// the list whose bound it is (the first of them), and the least next bound
// of the others.
#pragma once
#include <cstdint>

template <typename TLista>
struct TDwieGranice {
    int64_t pierwsza;
    int64_t druga;
    TLista lista{};

    // brak: the bound of a list with none left.
    explicit TDwieGranice(int64_t brak) : pierwsza(brak), druga(brak) {}

    void Uwzglednij(int64_t granica, TLista l)
    {
        if (granica < pierwsza) {
            druga = pierwsza;
            pierwsza = granica;
            lista = l;
        } else if (granica < druga) {
            druga = granica;
        }
    }
};
