/*
 * Creates schedules with known completion times so that ratings can be computed by hand. An order
 * goes from TDaneZlecenia to a production order, then to its scheduled twin, and is placed on the
 * schedule's single workstation, which is made on first use.
 */
#include "support/ocenafixture.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tzlecenieprod.h"
#include "schedule/thistoriars.h"

namespace zorv::test {

void OcenaTest::SetUp()
{
    HarmonogramTest::SetUp();
    ws_ = DodajStanowiska(System(), 1).front();
    BazaKryteriow()->DodajDomyslneGrupyKryteriow();
}

// The list owns the schedule through a unique_ptr, so the reference stays valid while the list
// grows.
THarm_RS& OcenaTest::Harmonogram()
{
    auto& lista = HistoriaRS()->BiezacaListaHarmonogramow();
    lista.push_back(std::make_unique<THarm_RS>());
    return *lista.back();
}

THarm_RS& OcenaTest::HarmonogramZKoncami(std::initializer_list<int32_t> konce)
{
    THarm_RS& wh = Harmonogram();
    // Each order starts at 0: {10, 20} places 0 to 10 and 0 to 20 on the same workstation,
    // overlapping.
    for (const int32_t koniec : konce)
        Zlecenie(wh, {.koniec = koniec});
    return wh;
}

THarm_RS& OcenaTest::HarmonogramOdniesienia()
{
    auto& historia = HistoriaRS()->HistoriaZmianHarmonogramu;
    historia.push_back(std::make_unique<THarm_RS>());
    return *historia.back();
}

THStanowisko& OcenaTest::StanowiskoHarmonogramu(THarm_RS& wh)
{
    if (wh.ListaHStanowisk.empty()) {
        wh.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_));
        wh.ListaHStanowisk.back()->wh = &wh;
    }
    return *wh.ListaHStanowisk.front();
}

THZlecenie& OcenaTest::Zlecenie(THarm_RS& wh, const TDaneZlecenia& dane)
{
    // The unit time is kept at 1 or more: start 3 and koniec 8 give 5, while equal times give 1.
    TZlecenieProd* z = ZlecenieP({std::max(dane.koniec - dane.start, 1)}, ws_);
    z->SetReleaseDate(dane.r);
    z->SetDueDate(dane.d);
    z->Kara = dane.kara;
    z->Status = dane.status;
    z->IdGrupyKryteriowOceny = dane.grupa;
    THZlecenie* hz = DodajHZlecenie(wh, z, 1);
    // An order left unplaced still belongs to wh but creates no workstation.
    if (dane.ustawione)
        Umiesc(StanowiskoHarmonogramu(wh), *hz->ListaHProcesow.front()->ListaHPol.front(), dane.start, dane.koniec);
    return *hz;
}

} // namespace zorv::test
