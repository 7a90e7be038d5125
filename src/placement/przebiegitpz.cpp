/*
 * Keeps the set-up accounts of the groups while a derived class lays the pieces. Per sum slot
 * DoscZasobow gathers what the candidates took, OdejmijWPrzedziale moves it from the remainder to
 * the group's current set-up, and DodajBiezacyTpz finally adds that to the used total.
 */
#include "placement/przebiegitpz.h"

#include <algorithm>

#include "coverage/pokryciezbiorcze.h"
#include "coverage/tmapaterminow.h"
#include "model/procedury.h"
#include "schedule/tharm_rs.h"

TPrzebiegiTpz::TPrzebiegiTpz(THarm_RS& wh, THPole& whpo, const TOperacjaTech* wo, GranicaGrupy granica, bool wstecz,
                             int32_t od, int32_t ddo)
    : TPrzebiegi(wh, wo, granica, wstecz, od, od, ddo), whpo_(whpo)
{
}

void TPrzebiegiTpz::PrzygotujGrupe(TPTGrupy& g)
{
    g.tpz_BiezacyZuzyty = 0;
    g.OK = g.maxTpz <= 0 || g.Zalezna;
}

void TPrzebiegiTpz::PrzygotujKrokGrupy(TPTGrupy& G)
{
    G.tpz_BiezacyZuzyty = 0;
    // The superior's group must already be computed in this sweep, since its set-up becomes this
    // group's requirement.
    if (G.Zalezna)
        if (const TPTZasobu* S = KandydatNadrzedny(mapa_, G))
            G.maxTpz = S->tpz_ZuzytyTemp;
    for (const auto& R : G.ListaPTZasobow)
        R->tpz_ZuzytyTemp = 0;
}

bool TPrzebiegiTpz::DoscZasobow(TStanGrupyTpz& s, const TStanZasobuTpz& z) const
{
    // Set-ups run side by side: 10 and 15 count as 15, while the units below add up.
    s.tpzZuzytyWPrzedziale = std::max(s.tpzZuzytyWPrzedziale, z.tpzZuzyty);
    s.PojMinZajetaWTerminie = SaturatingAdd(s.PojMinZajetaWTerminie, z.PojMinZajetaNaZasobie);
    return DoscJednostek(s.PojMinZajetaWTerminie, s.l);
}

void TPrzebiegiTpz::OdejmijWPrzedziale(TPTGrupy& G, TStanGrupyTpz& s)
{
    s.tpzDoPrzydzielenia -= s.tpzZuzytyWPrzedziale;
    G.tpz_BiezacyZuzyty = SaturatingAdd(G.tpz_BiezacyZuzyty, s.tpzZuzytyWPrzedziale);
}

void TPrzebiegiTpz::DodajBiezacyTpz() const
{
    for (const auto& g : mapa_.ListaPTGrup)
        g->tpz_Zuzyty = SaturatingAdd(g->tpz_Zuzyty, g->tpz_BiezacyZuzyty);
    WyznaczZbiorczeListyPokryciaTerminow_wPTGrupach(mapa_);
    WyznaczZbiorczaMapePokryciaTerminow(mapa_);
}
