#include "schedule/sasiedzihpola.h"

#include <memory>
#include <vector>

#include "schedule/thstanowisko.h"

namespace {

THPole* Wskaznik(const std::unique_ptr<THPole>& p)
{
    return p.get();
}

THPole* Wskaznik(THPole* p)
{
    return p;
}

// The position of whpo in lista, searched outward from the hint, which is
// then set to it; -1 when the list does not hold the field.
template <class Lista>
int32_t Szukaj(const Lista& lista, const THPole& whpo, int32_t& wskazowka)
{
    const auto n = static_cast<int64_t>(lista.size());
    const int64_t h = wskazowka >= 0 && wskazowka < n ? wskazowka : 0;
    for (int64_t d = 0; h - d >= 0 || h + d < n; ++d) {
        for (const int64_t i : {h + d, h - d}) {
            if (i >= 0 && i < n && Wskaznik(lista[static_cast<size_t>(i)]) == &whpo) {
                wskazowka = static_cast<int32_t>(i);
                return wskazowka;
            }
        }
    }
    return -1;
}

template <class Lista>
THPole* Sasiad(const Lista& lista, int32_t pozycja, int32_t krok)
{
    const int64_t i = int64_t{pozycja} + krok;
    if (pozycja < 0 || i < 0 || i >= static_cast<int64_t>(lista.size()))
        return nullptr;
    return Wskaznik(lista[static_cast<size_t>(i)]);
}

} // namespace

int32_t PozycjaWProcesie(const THPole& whpo)
{
    if (!whpo.wHProcesu)
        return -1;
    return Szukaj(whpo.wHProcesu->ListaHPol, whpo, whpo.wskazowkaWProcesie_);
}

int32_t PozycjaNaStanowisku(const THPole& whpo)
{
    if (!whpo.wHStanowiska)
        return -1;
    return Szukaj(whpo.wHStanowiska->ListaHPol, whpo, whpo.wskazowkaNaStanowisku_);
}

THPole* PoprzednieWProcesie(const THPole& whpo)
{
    return whpo.wHProcesu ? Sasiad(whpo.wHProcesu->ListaHPol, PozycjaWProcesie(whpo), -1) : nullptr;
}

THPole* NastepneWProcesie(const THPole& whpo)
{
    return whpo.wHProcesu ? Sasiad(whpo.wHProcesu->ListaHPol, PozycjaWProcesie(whpo), 1) : nullptr;
}

THPole* PoprzednieNaStanowisku(const THPole& whpo)
{
    return whpo.wHStanowiska ? Sasiad(whpo.wHStanowiska->ListaHPol, PozycjaNaStanowisku(whpo), -1) : nullptr;
}

THPole* NastepneNaStanowisku(const THPole& whpo)
{
    return whpo.wHStanowiska ? Sasiad(whpo.wHStanowiska->ListaHPol, PozycjaNaStanowisku(whpo), 1) : nullptr;
}
