#include "schedule/tlistazajetosci.h"

#include <algorithm>

namespace {

void Przepisz(THPole_B& cel, const THPole_B& wzor)
{
    cel.tRozp = wzor.tRozp;
    cel.tZak = wzor.tZak;
    cel.PojemnoscCalkowita = wzor.PojemnoscCalkowita;
    cel.LiczbaZajPrzezOp = wzor.LiczbaZajPrzezOp;
    cel.LiczbaZajPrzezKal = wzor.LiczbaZajPrzezKal;
    cel.IloscWsaduLacznie = wzor.IloscWsaduLacznie;
    cel.ResumPossible = wzor.ResumPossible;
    cel.OdKalendarza = wzor.OdKalendarza;
}

// Room for `ile` items, growing by doubling so that repeated small
// reservations do not reallocate each time.
void Pomiesc(std::vector<TListaZajetosci::Wpis>& v, std::size_t ile)
{
    if (ile > v.capacity())
        v.reserve(std::max(ile, 2 * v.capacity()));
}

} // namespace

void TListaZajetosci::Przygotuj(std::size_t ile)
{
    Pomiesc(wpisy_, ile);
    const std::size_t wszystkich = wpisy_.size() + zapas_.size();
    Pomiesc(zapas_, std::max(wszystkich, ile));
    while (zapas_.size() + wpisy_.size() < ile)
        zapas_.push_back(std::make_unique<THPole_B>(0, 0, 0, 0, 0, false, false));
    while (!wpisy_.empty()) {
        zapas_.push_back(std::move(wpisy_.back()));
        wpisy_.pop_back();
    }
}

TListaZajetosci::Wpis TListaZajetosci::Wez()
{
    if (zapas_.empty())
        return std::make_unique<THPole_B>(0, 0, 0, 0, 0, false, false);
    Wpis wpis = std::move(zapas_.back());
    zapas_.pop_back();
    return wpis;
}

THPole_B& TListaZajetosci::Dopisz(int32_t tRozp, int32_t tZak, int32_t PojemnoscCalkowita,
                                  int32_t LiczbaZajPrzezOp, int32_t LiczbaZajPrzezKal, bool OdKalendarza,
                                  bool ResumPossible)
{
    Wpis wpis = Wez();
    wpis->tRozp = tRozp;
    wpis->tZak = tZak;
    wpis->PojemnoscCalkowita = PojemnoscCalkowita;
    wpis->LiczbaZajPrzezOp = LiczbaZajPrzezOp;
    wpis->LiczbaZajPrzezKal = LiczbaZajPrzezKal;
    wpis->IloscWsaduLacznie = 0;
    wpis->OdKalendarza = OdKalendarza;
    wpis->ResumPossible = ResumPossible;
    wpisy_.push_back(std::move(wpis));
    return *wpisy_.back();
}

THPole_B& TListaZajetosci::Wstaw(std::size_t indeks, const THPole_B& wzor)
{
    Wpis wpis = Wez();
    Przepisz(*wpis, wzor);
    return **wpisy_.insert(wpisy_.begin() + static_cast<std::ptrdiff_t>(indeks), std::move(wpis));
}

std::size_t TListaZajetosci::IndeksChwili(int32_t chwila) const
{
    const auto za = std::upper_bound(wpisy_.begin(), wpisy_.end(), chwila,
                                     [](int32_t t, const Wpis& w) { return t < w->tRozp; });
    return za == wpisy_.begin() ? 0 : static_cast<std::size_t>(za - wpisy_.begin()) - 1;
}
