/*
 * Builds a schedule around one workstation and gives tests short ways to add an order, split an
 * operation and append slots. SetUp must run before Zlecenie, which puts the new operations on the
 * workstation kept in ws_.
 */
#include "support/walidacjafixture.h"

#include "app/obslugaT.h"
#include "model/tstanowisko.h"

namespace zorv::test {

void WalidacjaTest::SetUp()
{
    HarmonogramTest::SetUp();
    O_S->SetCzasZero(EncodeDateTime(2024, 3, 5, 7, 0, 0, 0));
    O_S->SetJednostkaCzasu({TModelCzasu::kMinuta, 1});
    ws_ = System().DodajStanowisko(nullptr, nullptr);
    wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_));
    // The list owns the scheduled workstation; whs_ merely points into it.
    whs_ = wh_.ListaHStanowisk.back().get();
    whs_->wh = &wh_;
}

THZlecenie* WalidacjaTest::Zlecenie(std::initializer_list<int32_t> czasy, int32_t sztuk)
{
    return DodajHZlecenie(wh_, ZlecenieP(czasy, ws_), sztuk);
}

THPole* WalidacjaTest::Czesc(THPole& pole)
{
    THProces& hp = *pole.wHProcesu;
    auto czesc = std::make_unique<THPole>(pole.wWariantu, pole.wWariantuOperacjiZ);
    czesc->wHProcesu = &hp;
    czesc->wh = pole.wh;
    // pole has to be in its own process's list, because the new part goes in at the position after
    // the one found here.
    auto it = std::find_if(hp.ListaHPol.begin(), hp.ListaHPol.end(), [&](const auto& p) { return p.get() == &pole; });
    return hp.ListaHPol.insert(it + 1, std::move(czesc))->get();
}

TUzupelnienieHPola* WalidacjaTest::Uzupelnienie(THZasob& z, THPole& pole)
{
    return DodajUzupelnienie(z, pole, {});
}

const TTermin* Termin(TUzupelnienieHPola& uz, int32_t b, int32_t e, uint16_t typ, int32_t tj, double tjR)
{
    TTermin t;
    t.Trozp = b;
    t.Tzak = e;
    t.Typ = typ;
    t.tjZuzyty = tj;
    t.tjZuzytyR = tjR;
    return uz.DodajKopieTerminu(t);
}

} // namespace zorv::test
