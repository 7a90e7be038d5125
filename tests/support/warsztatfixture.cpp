/*
 * Builds small shops in wh_: a model object is made in the production system or programme first,
 * and its scheduled twin is then made from it. Workstations and groups come before orders, because
 * Zlecenie takes the model objects out of the scheduled ones named in its operations. Umiesc and
 * Przerwa then lay slots and breaks on those resources and keep the field's span in step with
 * them.
 */
#include "support/warsztatfixture.h"

#include <algorithm>
#include <memory>

#include "app/obslugaT.h"
#include "coverage/tmapaterminow.h"
#include "model/tbazakalendarzy.h"
#include "model/tgrupakompetencji.h"
#include "model/tkalendarz.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/budowaharmonogramu.h"

namespace zorv::test {

void WarsztatTest::TearDown()
{
    // The map hangs on wh_, so it is freed before the base fixture is taken down.
    ZwolnijMapeTerminow(wh_);
    HarmonogramTest::TearDown();
}

TKalendarz* WarsztatTest::Kalendarz(const std::vector<TOkresWyd>& okresy,
                                    const std::vector<std::pair<int32_t, int32_t>>& przerwy)
{
    TKalendarz* k = BazaKalendarzy()->DodajKalendarz(nullptr);
    UstawOkresy(*k, okresy);
    // Each pair is a start and an end, so {60, 90} becomes one entry among the calendar's negative
    // periods.
    for (const auto& [poczatek, koniec] : przerwy)
        k->DodajNowyOkres(QStringLiteral("Przerwa"), false, poczatek, koniec, k->ListaOkresowNegatywnych);
    return k;
}

THStanowisko* WarsztatTest::Stanowisko(int32_t pojemnosc, TKalendarz* kal)
{
    TStanowisko* ws = System().DodajStanowisko(nullptr, kal);
    ws->Pojemnosc = pojemnosc;
    wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws));
    wh_.ListaHStanowisk.back()->wh = &wh_;
    return wh_.ListaHStanowisk.back().get();
}

std::vector<THStanowisko*> WarsztatTest::Stanowiska(std::initializer_list<int32_t> pojemnosci, TKalendarz* kal)
{
    std::vector<THStanowisko*> stanowiska;
    for (const int32_t pojemnosc : pojemnosci)
        stanowiska.push_back(Stanowisko(pojemnosc, kal));
    return stanowiska;
}

THGrupaKompetencji* WarsztatTest::Grupa(int32_t pracownikow, const THStanowisko* nadrzedne, TKalendarz* kal)
{
    TGrupaKompetencji* wgk = System().DodajGrupeKompetencji(nullptr);
    // The flag and the parent agree: without nadrzedne the group is independent and its parent is
    // null.
    wgk->Zalezna = nadrzedne != nullptr;
    wgk->ZasobNadrzedny = nadrzedne ? nadrzedne->wStanowiska : nullptr;
    THGrupaKompetencji* whgk = DodajHGrupeKompetencji(wh_, wgk, nullptr);
    whgk->wh = &wh_;
    for (int32_t i = 0; i < pracownikow; ++i) {
        TPracownik* wp = System().DodajPracownika(nullptr, kal, true);
        wp->Pojemnosc = 1;
        // The competence is also listed on the group, and before the worker's twin is made, so the
        // twin starts from a worker already in the group.
        wgk->ListaKompetencji.push_back(wp->DodajKompetencje(wp, wgk, 1));
        DodajHPracownika(wh_, wp, nullptr)->wh = &wh_;
    }
    return whgk;
}

std::vector<THPole*> WarsztatTest::Zlecenie(int32_t sztuk, const std::vector<TOperacjaWarsztatu>& operacje)
{
    std::vector<TOperacjaModelu> model;
    // The scheduled workstations and groups are swapped for their model objects here, with the
    // order of operations, variants and requirements kept.
    for (const TOperacjaWarsztatu& o : operacje) {
        TOperacjaModelu& m = model.emplace_back();
        for (const TWariantWarsztatu& w : o.warianty)
            m.warianty.push_back({w.stanowisko->wStanowiska, w.t, w.tpz, w.koszt});
        for (const TWymaganieWarsztatu& k : o.wymagania)
            m.wymagania.push_back({k.grupa->wGrupyKompetencji, k.min, k.max, k.tWlasny});
    }
    TProcesTech* proces = DodajProcesOperacji(Program(), model);
    THZlecenie* hz = DodajHZlecenie(wh_, Program().DodajZlecenieP(proces, nullptr, true), sztuk);
    std::vector<THPole*> pola;
    for (const auto& pole : hz->ListaHProcesow.front()->ListaHPol)
        pola.push_back(pole.get());
    return pola;
}

TUzupelnienieHPola* WarsztatTest::Umiesc(THPole& pole, THZasob& z, std::initializer_list<TTerminWarsztatu> terminy,
                                         THGrupaKompetencji* przez)
{
    z.ListaUzupelnienHPol.push_back(std::make_unique<TUzupelnienieHPola>(&pole, przez));
    TUzupelnienieHPola* wuz = z.ListaUzupelnienHPol.back().get();
    wuz->wHZasob = &z;
    pole.ListaUzupelnien.push_back(wuz);
    // A field may get several complements on one resource, but the resource lists the field once.
    if (std::find(z.ListaHPol.begin(), z.ListaHPol.end(), &pole) == z.ListaHPol.end())
        z.ListaHPol.push_back(&pole);
    for (const TTerminWarsztatu& t : terminy) {
        TTermin termin;
        termin.Trozp = t.b;
        termin.Tzak = t.e;
        termin.Typ = t.typ;
        // With b 10, e 25 and tj left at -1 the consumed time is 15; a tj of 0 is kept as 0.
        termin.tjZuzyty = t.tj < 0 ? t.e - t.b : t.tj;
        termin.tjZuzytyR = termin.tjZuzyty;
        wuz->DodajKopieTerminu(termin);
        // The first slot of an unplaced field replaces its old span, and later ones widen it:
        // slots 10-20 and 5-8 give first 10-20, then 5-20.
        const bool pierwszy = !pole.Ustawione;
        pole.SettRozp(pierwszy ? t.b : std::min(pole.tRozp(), t.b));
        pole.tZak = pierwszy ? t.e : std::max(pole.tZak, t.e);
        pole.Ustawione = true;
    }
    return wuz;
}

THPole* WarsztatTest::Przerwa(THZasob& z, int32_t b, int32_t e)
{
    auto przerwa = std::make_shared<TPrzerwa>();
    // The break's length follows from its bounds: b 8 and e 12 give 4.
    przerwa->t = e - b;
    THPole* pole = z.DodajPolePrzerwy(THPole::CreateP(przerwa));
    pole->SettRozp(b);
    pole->tZak = e;
    pole->Ustawione = true;
    z.DodajUzupelnienie(pole, nullptr);
    return pole;
}

} // namespace zorv::test
