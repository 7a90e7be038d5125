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

// The position of whpo in lista. Every field the search passes learns its
// own position (wskazowka gives access to a field's hint), so one pass over
// a list of fields never looked up before serves them all afterwards. A
// known hint is tried first, then its surroundings outward; without one the
// list is walked from the start.
template <class Lista, class Wskazowka>
int32_t Szukaj(const Lista& lista, const THPole& whpo, Wskazowka&& wskazowka)
{
    const auto n = static_cast<int64_t>(lista.size());
    const int32_t h = wskazowka(whpo);
    // Mostly the hint holds: then nothing is written.
    if (h >= 0 && h < n && Wskaznik(lista[static_cast<size_t>(h)]) == &whpo)
        return h;
    auto sprawdz = [&](int64_t i) {
        const THPole* pole = Wskaznik(lista[static_cast<size_t>(i)]);
        wskazowka(*pole) = static_cast<int32_t>(i);
        return pole == &whpo;
    };
    if (h < 0 || h >= n) {
        int32_t znaleziona = -1;
        for (int64_t i = 0; i < n; ++i)
            if (sprawdz(i))
                znaleziona = static_cast<int32_t>(i);
        wskazowka(whpo) = znaleziona;
        return znaleziona;
    }
    for (int64_t d = 0; h - d >= 0 || h + d < n; ++d) {
        if (h + d < n && sprawdz(h + d))
            return static_cast<int32_t>(h + d);
        if (d > 0 && h - d >= 0 && sprawdz(h - d))
            return static_cast<int32_t>(h - d);
    }
    wskazowka(whpo) = -1;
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
    return Szukaj(whpo.wHProcesu->ListaHPol, whpo,
                  [](const THPole& pole) -> int32_t& { return pole.wskazowkaWProcesie_; });
}

int32_t PozycjaNaStanowisku(const THPole& whpo)
{
    if (!whpo.wHStanowiska)
        return -1;
    return Szukaj(whpo.wHStanowiska->ListaHPol, whpo,
                  [](const THPole& pole) -> int32_t& { return pole.wskazowkaNaStanowisku_; });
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
