#include "generation/sortowaniababelkowe.h"

#include <utility>

#include "generation/talgorytm.h"
#include "model/toperacjazlec.h"
#include "schedule/thpole.h"

namespace {

// One pass compares the neighbours from lo to hi and moves a right field
// that goes first one place left. The next pass starts one place before
// the first exchange (the field moved there may go further left) and ends
// before the last one (everything from there on is in place).
template <class PrawyPierwszy>
void SortujBabelkowo(std::vector<THPole*>& lista, PrawyPierwszy prawyPierwszy)
{
    if (lista.size() < 2)
        return;
    std::size_t lo = 1;
    std::size_t hi = lista.size() - 1;
    bool zamiana = true;
    while (zamiana) {
        zamiana = false;
        std::size_t ostatnia = 0;
        for (std::size_t i = lo; i <= hi; ++i) {
            if (!prawyPierwszy(*lista[i - 1], *lista[i]))
                continue;
            std::swap(lista[i - 1], lista[i]);
            if (!zamiana)
                lo = i;
            zamiana = true;
            ostatnia = i;
        }
        if (!zamiana)
            break;
        hi = ostatnia - 1;
        if (lo > 1)
            --lo;
    }
}

int32_t NajwczesniejszyStartOperacji(const THPole& whpo)
{
    return whpo.wOperacjiZ ? whpo.wOperacjiZ->DataStartMin() : 0;
}

} // namespace

void SortowanieBabelkoweHPol(std::vector<THPole*>& listaHPol, const TAlgorytm& algorytm, bool wprzod)
{
    SortujBabelkowo(listaHPol, [&algorytm, wprzod](const THPole& l, const THPole& p) {
        const TKluczePorownania klucze = algorytm.PorownanieOperacji(l, p, wprzod);
        return klucze.w1 > klucze.w2;
    });
}

void SortowanieBabelkoweHPol_wgParametru(std::vector<THPole*>& listaHPol, int32_t parametr)
{
    switch (parametr) {
    case 1:
        SortujBabelkowo(listaHPol, [](const THPole& l, const THPole& p) { return l.tZak < p.tZak; });
        break;
    case 2:
        SortujBabelkowo(listaHPol, [](const THPole& l, const THPole& p) {
            return NajwczesniejszyStartOperacji(l) > NajwczesniejszyStartOperacji(p);
        });
        break;
    case 3:
        SortujBabelkowo(listaHPol, [](const THPole& l, const THPole& p) { return l.Wskaznik_1 > p.Wskaznik_1; });
        break;
    default:
        break;
    }
}
