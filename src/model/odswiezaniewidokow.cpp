/*
 * Passes requests to refill a view on to the installed hook or, while a hold is in force, gathers
 * them in one static list with a single entry per view. Holds nest through a depth counter, and
 * the end of the outermost one replays the list through OdswiezWidok.
 */
#include "model/odswiezaniewidokow.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct TWstrzymanie {
    int32_t Glebokosc = 0;
    std::vector<std::pair<TWidokModelu, int32_t>> Prosby;
};

TWstrzymanie& Wstrzymanie()
{
    static TWstrzymanie w;
    return w;
}

void Zapamietaj(TWidokModelu widok, int32_t wiersz)
{
    auto& prosby = Wstrzymanie().Prosby;
    const auto jest = std::find_if(prosby.begin(), prosby.end(), [widok](const auto& p) { return p.first == widok; });
    if (jest == prosby.end())
        prosby.emplace_back(widok, wiersz);
    else if (wiersz >= 0)
        jest->second = wiersz;
}

void Pusc()
{
    TWstrzymanie& w = Wstrzymanie();
    if (--w.Glebokosc > 0)
        return;
    // The list is emptied and the depth is already 0 before the replay, so a request made by the
    // hook itself goes straight through and cannot change the list being walked.
    for (const auto& [widok, wiersz] : std::exchange(w.Prosby, {}))
        OdswiezWidok(widok, wiersz);
}

} // namespace

THakOdswiezWidok& HakOdswiezWidok()
{
    static THakOdswiezWidok hak;
    return hak;
}

void OdswiezWidok(TWidokModelu widok, int32_t wiersz)
{
    if (Wstrzymanie().Glebokosc > 0)
        Zapamietaj(widok, wiersz);
    else if (HakOdswiezWidok())
        HakOdswiezWidok()(widok, wiersz);
}

void WstrzymujacOdswiezanie(const std::function<void()>& polecenie)
{
    ++Wstrzymanie().Glebokosc;
    try {
        polecenie();
    } catch (...) {
        // Without this the depth would stay raised and later requests would be gathered but not
        // shown.
        Pusc();
        throw;
    }
    Pusc();
}
