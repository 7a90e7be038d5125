#include "schedule/thzasob.h"

#include "schedule/thpole.h"

#include <utility>

namespace {

// Frees the list's intervals now. Moved out and dropped rather than
// cleared: clearing readies the list for new intervals, which takes memory.
void Zwolnij(TListaZajetosci& lista)
{
    const TListaZajetosci zwalniana(std::move(lista));
}

} // namespace

THZasob::~THZasob()
{
    // Intervals and complements go before the break fields they may cover;
    // neither side reads the other while it goes.
    Zwolnij(ListaZajetosci);
    Zwolnij(listaWzorcowa_);
    ListaHPol.clear();
    ListaUzupelnienHPol.clear();
    while (!polaPrzerw_.empty())
        polaPrzerw_.pop_back();
}

THPole* THZasob::DodajPolePrzerwy(std::unique_ptr<THPole> pole)
{
    polaPrzerw_.push_back(std::move(pole));
    ListaHPol.push_back(polaPrzerw_.back().get());
    return ListaHPol.back();
}

TUzupelnienieHPola* THZasob::DodajUzupelnienie(THPole* whpo, THGrupaKompetencji* whgk)
{
    TUzupelnienieHPola* wuz = DodajUzupelnienieBezTerminow(whpo, whgk);
    wuz->DodajTermin(whpo->tRozp(), whpo->tZak);
    return wuz;
}

TUzupelnienieHPola* THZasob::DodajUzupelnienieBezTerminow(THPole* whpo, THGrupaKompetencji* whgk)
{
    // It names its resource before it is listed: the list finds it through it.
    auto nowe = std::make_unique<TUzupelnienieHPola>(whpo, whgk);
    nowe->wHZasob = this;
    TUzupelnienieHPola* wuz = nowe.get();
    ListaUzupelnienHPol.push_back(std::move(nowe));
    whpo->ListaUzupelnien.push_back(wuz);
    return wuz;
}
