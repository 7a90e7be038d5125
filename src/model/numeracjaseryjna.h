// Numbering of objects added in bulk. Each new object gets the smallest
// instance number no object of its list has; found by a scan of the list,
// that makes a reader that adds n objects take time n squared. While a
// TNumeracjaSeryjna lives, each list keeps the numbers it has seen and
// looks only at the objects appended since the previous number was given,
// so the whole read stays linear. It gives the same numbers as the scan as
// long as, while it lives, objects are only appended to the lists (a number
// may be changed until the next object is added: a reader overwrites it
// with the stored one) and no earlier object changes its number; a list
// that got shorter is seen anew.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/tbazowa.h"

class TNumeracjaSeryjna {
public:
    TNumeracjaSeryjna();
    ~TNumeracjaSeryjna();
    TNumeracjaSeryjna(const TNumeracjaSeryjna&) = delete;
    TNumeracjaSeryjna& operator=(const TNumeracjaSeryjna&) = delete;

    // The one in force on this thread, or null.
    static TNumeracjaSeryjna* Biezaca();

    // What one list has shown so far.
    class TLista {
    public:
        std::size_t Widziane = 0; // objects whose numbers are marked
        void Zajmij(int32_t nr);
        int32_t Najmniejszy();
        void OdNowa();

    private:
        bool Zajety(int32_t nr) const;
        std::vector<bool> zajete_;
        std::unordered_set<int32_t> duze_; // numbers too large for the bitmap
        int32_t najmniejszy_ = 1;
    };
    TLista& Lista(const void* lista) { return listy_[lista]; }

private:
    std::unordered_map<const void*, TLista> listy_;
    TNumeracjaSeryjna* poprzednia_;
};

// The instance number for a new object of the list: the smallest one no
// object of it has (TBazowa::NadajNrInstancji), found without a scan while
// a TNumeracjaSeryjna lives.
template <class Lista>
int32_t NowyNrInstancji(const Lista& ListaObiektow)
{
    TNumeracjaSeryjna* seria = TNumeracjaSeryjna::Biezaca();
    if (!seria)
        return TBazowa::NadajNrInstancji(ListaObiektow);
    TNumeracjaSeryjna::TLista& lista = seria->Lista(&ListaObiektow);
    const auto rozmiar = static_cast<std::size_t>(std::size(ListaObiektow));
    if (rozmiar < lista.Widziane)
        lista.OdNowa();
    auto it = std::begin(ListaObiektow);
    std::advance(it, static_cast<std::ptrdiff_t>(lista.Widziane));
    for (; it != std::end(ListaObiektow); ++it) {
        if (const TBazowa* obiekt = std::to_address(*it))
            lista.Zajmij(obiekt->NrInstancji);
    }
    lista.Widziane = rozmiar;
    return lista.Najmniejszy();
}
