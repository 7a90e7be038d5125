/*
 * Builds a coverage map for one field in stages and reports the work placed in it. A test first
 * has workstations in ws_, then makes the field with PoleNaStanowiskach, adds groups with
 * GrupaMapy and finishes with Gotowa; the order matters because each stage reads what the one
 * before stored. The remaining functions pick out groups and candidates or describe their slots as
 * text.
 */
#include "support/mapafwdfixture.h"

#include <QStringList>
#include <limits>
#include <stdexcept>
#include <utility>

#include "app/obslugaT.h"
#include "coverage/miarymapy.h"
#include "coverage/pokryciezbiorcze.h"
#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/tstanowisko.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"
#include "schedule/wyszukiwanie.h"

namespace zorv::test {

TOperacjaTech& MapaFwdTest::PoleNaStanowiskach(int32_t t, int32_t tpz, int32_t Lmin, int32_t Lmax,
                                               std::vector<TWymaganieWarsztatu> wymagania)
{
    TOperacjaWarsztatu op{{}, std::move(wymagania)};
    // Each workstation in ws_ becomes a variant with the same times, so ws_ must be filled before
    // the call.
    for (THStanowisko* ws : ws_)
        op.warianty.push_back({ws, t, tpz});
    pole_ = Zlecenie(1, {op}).front();
    // The limits on the number of resources are set on the technological operation behind the
    // field, after the order exists.
    TOperacjaTech& wo = *OperacjaTechHPola(*pole_);
    wo.LiczbaZasobowMin = Lmin;
    wo.LiczbaZasobowMax = Lmax;
    return wo;
}

TPTGrupy& MapaFwdTest::GrupaMapy(THGrupaKompetencji* whgk, std::initializer_list<KandydatFwd> kandydaci, int32_t tj,
                             int32_t tpz)
{
    // The first call creates the map and later calls add to it, so groups are indexed in call
    // order.
    TMapaTerminow* mapa = wh_.MapaTerminow ? wh_.MapaTerminow : UtworzMapeTerminow(wh_);
    const TOperacjaTech* wo = pole_ ? OperacjaTechHPola(*pole_) : nullptr;
    // The competence is known only for a competence group and an existing field; otherwise the
    // group is added with a null one.
    TKompetencja* wk = whgk && wo ? wo->KompetencjaByWGrupyKompetencji(whgk->wGrupyKompetencji) : nullptr;
    TPTGrupy* g = mapa->DodajPTGrupy(whgk, wk, pole_);
    g->maxT = tj;
    g->maxTR = tj;
    g->maxTpz = tpz;
    for (const KandydatFwd& k : kandydaci) {
        auto* whs = dynamic_cast<THStanowisko*>(k.zasob);
        // The type of the resource picks the argument: a workstation fills the first, anything
        // else is passed as a worker.
        TPTZasobu* z = g->DodajPTZasobu(whs, whs ? nullptr : dynamic_cast<THPracownik*>(k.zasob));
        z->ListaPokryciaTerminow = Terminy(k.terminy);
        // The remaining work of each candidate starts at the full tj, the same figure the group
        // has as its maximum.
        z->t_doZrobienia = tj;
        z->t_doZrobieniaR = tj;
        z->tpz_doZrobienia = tpz;
    }
    return *g;
}

// Needs at least one earlier GrupaMapy call, since it dereferences the map; groups added
// afterwards miss these steps.
TMapaTerminow& MapaFwdTest::Gotowa()
{
    TMapaTerminow& mapa = *wh_.MapaTerminow;
    mapa.UzupelnijListyDuplikatownaPTZasobach();
    // Links a dependent group to the candidate of its superior workstation. A workstation that is
    // not in the map is passed over.
    for (const auto& g : mapa.ListaPTGrup) {
        const TGrupaKompetencji* wgk = g->wHGrupyK ? g->wHGrupyK->wGrupyKompetencji : nullptr;
        if (g->Zalezna && wgk && wgk->ZasobNadrzedny)
            if (TPTZasobu* s = mapa.wPTZasobu(wgk->ZasobNadrzedny->Id))
                s->wPTGrupyZaleznej = g.get();
    }
    WyznaczZbiorczeListyPokryciaTerminow_wPTGrupach(mapa);
    WyznaczZbiorczaMapePokryciaTerminow(mapa);
    Wyznacz_MaxT_i_MaxTpz_wPTGrupach(mapa);
    return mapa;
}

TPTGrupy& MapaFwdTest::Grupa0(std::size_t g) const
{
    return *wh_.MapaTerminow->ListaPTGrup.at(g);
}

TPTZasobu& MapaFwdTest::Kandydat(std::size_t g, std::size_t i) const
{
    return *Grupa0(g).ListaPTZasobow.at(i);
}

// Searches by workstation because the candidates need not be in the order of ws_; throws if the
// workstation is no candidate.
TPTZasobu& MapaFwdTest::NaStanowisku(std::size_t i) const
{
    for (const auto& z : Grupa0().ListaPTZasobow)
        if (z->wHStanowiska == ws_.at(i))
            return *z;
    throw std::out_of_range("no candidate");
}

// An empty result means no slot has negative free capacity, or there is no map. A slot 10-20 on M1
// with capacity 1 and 2 taken, free -1, gives "M1 10-20:1/-1/2".
QString MapaFwdTest::UjemneWolne() const
{
    QStringList ujemne;
    const auto sprawdz = [&](const TListaTerminow& lista, const QString& gdzie) {
        for (const TTermin& t : lista)
            if (t.Poj_Wolna < 0)
                ujemne << gdzie + u' ' + OpisTerminu(t);
    };
    if (const TMapaTerminow* mapa = wh_.MapaTerminow)
        for (const auto& g : mapa->ListaPTGrup)
            for (const auto& z : g->ListaPTZasobow)
                sprawdz(z->ListaPokryciaTerminow, z->IdZasobu);
    return ujemne.join(u", ");
}

// Adds up the used work of slots of type 1 over the group's candidates; other slots do not count.
double MapaFwdTest::PracaTypu1(const TPTGrupy& g)
{
    double suma = 0;
    for (const auto& z : g.ListaPTZasobow)
        for (const TTermin& t : z->ListaPokryciaTerminow)
            if (t.Typ == 1)
                suma += t.tjZuzytyR;
    return suma;
}

// Lists only slots of type 1, each with its used work: 4 units in 0-10 read "0-10:4".
QString MapaFwdTest::Praca(const TPTZasobu& z)
{
    QStringList opis;
    for (const TTermin& t : z.ListaPokryciaTerminow)
        if (t.Typ == 1)
            opis << QStringLiteral("%1-%2:%3").arg(t.Trozp).arg(t.Tzak).arg(t.tjZuzytyR);
    return opis.join(u' ');
}

// Unlike Praca, lists slots of any type and puts the type after the colon.
QString MapaFwdTest::Typy(const TPTZasobu& z)
{
    QStringList opis;
    for (const TTermin& t : z.ListaPokryciaTerminow)
        opis << QStringLiteral("%1-%2:%3").arg(t.Trozp).arg(t.Tzak).arg(t.Typ);
    return opis.join(u' ');
}

void MapaPracyTest::SetUp()
{
    MapaFwdTest::SetUp();
    ws_ = Stanowiska({1, 1, 1});
}

// Passes 0 for tpz, so the work per piece is the only time in play.
TOperacjaTech& MapaPracyTest::Pole(int32_t t, int32_t Lmin, int32_t Lmax, std::vector<TWymaganieWarsztatu> wymagania)
{
    return PoleNaStanowiskach(t, 0, Lmin, Lmax, std::move(wymagania));
}

void MapaTpzTest::SetUp()
{
    MapaFwdTest::SetUp();
    // Set after the base SetUp, so that the base settings cannot overwrite it.
    O_S->UstawieniaINI.UseSetupTimes = true;
    ws_ = Stanowiska({1, 1});
}

// The unit time stays at 10, so tests differ only in tpz, the limits and the requirements.
TOperacjaTech& MapaTpzTest::Pole(int32_t tpz, int32_t Lmin, int32_t Lmax, std::vector<TWymaganieWarsztatu> wymagania)
{
    return PoleNaStanowiskach(10, tpz, Lmin, Lmax, std::move(wymagania));
}

} // namespace zorv::test
