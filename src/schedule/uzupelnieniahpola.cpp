#include "schedule/uzupelnieniahpola.h"

#include <cstdint>

#include "schedule/sasiedzihpola.h"
#include "schedule/tharm_rs.h"
#include "schedule/thzasob.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/wyszukiwanie.h"

namespace {

// Where a complement stands in the search order: its workstation's position
// in the schedule, then its own position on that workstation.
struct TMiejsce {
    int64_t stanowisko = -1;
    int64_t naStanowisku = -1;
};

int64_t PozycjaStanowiska(const THarm_RS& wh, const THZasob* whz)
{
    for (size_t i = 0; i < wh.ListaHStanowisk.size(); ++i)
        if (wh.ListaHStanowisk[i].get() == whz)
            return static_cast<int64_t>(i);
    return -1;
}

int64_t PozycjaNaZasobie(const TUzupelnienieHPola& wuz)
{
    const auto& lista = wuz.wHZasob->ListaUzupelnienHPol;
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].get() == &wuz)
            return static_cast<int64_t>(i);
    return -1;
}

bool Wczesniej(const TMiejsce& a, const TMiejsce& b)
{
    return a.stanowisko < b.stanowisko || (a.stanowisko == b.stanowisko && a.naStanowisku < b.naStanowisku);
}

// Keeps in najlepsze the earliest complement of whpo on a workstation of wh
// among those that pole lists. A complement names the resource that owns
// it, so its place on that resource is looked up only to break a tie.
void Przejrzyj(const THarm_RS& wh, const THPole& whpo, const THPole& pole, TUzupelnienieHPola*& najlepsze,
               TMiejsce& miejsce)
{
    for (TUzupelnienieHPola* wuz : pole.ListaUzupelnien) {
        if (wuz->whPole != &whpo || !wuz->wHZasob)
            continue;
        TMiejsce m{PozycjaStanowiska(wh, wuz->wHZasob), -1};
        if (m.stanowisko < 0 || (najlepsze && m.stanowisko > miejsce.stanowisko))
            continue;
        if (najlepsze && m.stanowisko == miejsce.stanowisko) {
            if (miejsce.naStanowisku < 0)
                miejsce.naStanowisku = PozycjaNaZasobie(*najlepsze);
            m.naStanowisku = PozycjaNaZasobie(*wuz);
            if (!Wczesniej(m, miejsce))
                continue;
        }
        najlepsze = wuz;
        miejsce = m;
    }
}

} // namespace

namespace {

// Through the list's index by field, so that a walk over a resource's
// fields asking for each one's complements costs what it finds rather than
// the whole list per field. The resource owns its complements as changeable
// objects; the index only hands them out for reading.
void DopiszUzupelnieniaHPola(const THZasob& whz, const THPole& whpo, std::vector<TUzupelnienieHPola*>& lista)
{
    whz.ListaUzupelnienHPol.DlaPola(
        &whpo, [&lista](const TUzupelnienieHPola& wuz) { lista.push_back(const_cast<TUzupelnienieHPola*>(&wuz)); });
}

} // namespace

std::vector<TUzupelnienieHPola*> ZnajdzUzupelnienieHPola(const THZasob& whz, const THPole& whpo)
{
    std::vector<TUzupelnienieHPola*> lista;
    DopiszUzupelnieniaHPola(whz, whpo, lista);
    return lista;
}

std::vector<TUzupelnienieHPola*> ZnajdzUzupelnieniaHPola(const THarm_RS& wh, const THPole& whpo)
{
    std::vector<TUzupelnienieHPola*> lista;
    for (const auto& whs : wh.ListaHStanowisk)
        DopiszUzupelnieniaHPola(*whs, whpo, lista);
    return lista;
}

TUzupelnienieHPola* ZnajdzUzupelnienieHPola(const THarm_RS& wh, const THPole& whpo)
{
    TUzupelnienieHPola* najlepsze = nullptr;
    TMiejsce miejsce;
    Przejrzyj(wh, whpo, whpo, najlepsze, miejsce);
    const int32_t pozycja = PozycjaWProcesie(whpo);
    if (pozycja < 0)
        return najlepsze;
    const auto& pola = whpo.wHProcesu->ListaHPol;
    const auto* operacja = OperacjaTechHPola(whpo);
    for (int64_t i = pozycja - 1; i >= 0 && OperacjaTechHPola(*pola[static_cast<size_t>(i)]) == operacja; --i)
        Przejrzyj(wh, whpo, *pola[static_cast<size_t>(i)], najlepsze, miejsce);
    for (size_t i = static_cast<size_t>(pozycja) + 1; i < pola.size() && OperacjaTechHPola(*pola[i]) == operacja; ++i)
        Przejrzyj(wh, whpo, *pola[i], najlepsze, miejsce);
    return najlepsze;
}
