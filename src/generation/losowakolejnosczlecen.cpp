#include "generation/losowakolejnosczlecen.h"

#include <algorithm>
#include <cstddef>

#include "platform/random.h"
#include "schedule/sortowania.h"
#include "schedule/tharm_rs.h"

namespace {

template <class Lista>
void Przesun(Lista& lista, std::size_t z, std::size_t na)
{
    const auto poczatek = lista.begin();
    if (z < na)
        std::rotate(poczatek + z, poczatek + z + 1, poczatek + na + 1);
    else
        std::rotate(poczatek + na, poczatek + z, poczatek + z + 1);
}

} // namespace

void LosowaKolejnoscHZlecen(THarm_RS& wh)
{
    auto& zlecenia = wh.ListaHZlecen;
    const auto n = static_cast<int32_t>(zlecenia.size());
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = Random(n);
        if (j != i)
            Przesun(zlecenia, static_cast<std::size_t>(i), static_cast<std::size_t>(j));
    }
    for (const auto& zlecenie : zlecenia)
        SortujListyHProcesow(*zlecenie);
}
