#include "placement/bwdobliczaniepoczatkuoperacji.h"

#include <algorithm>
#include <exception>

#include "coverage/jednostkizamiennemapy.h"
#include "coverage/sortowaniamapy.h"
#include "coverage/tmapaterminow.h"
#include "model/toperacjatech.h"
#include "placement/przebiegipracy.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"

namespace {

using L = TElementListyPokrycia;

struct TStanGrupy : TStanGrupyPracy {
    // What the last candidate tried was asked for: work that may not be
    // interrupted needs a sum slot at least that long.
    TPraca doPrzydzieleniaZasobu;
    // The position of the sum slot under way; cutting it inserts its
    // earlier part before it, which is the next sum slot.
    std::size_t k = 0;
};

class TObliczaniePoczatkuOperacji : public TPrzebiegiPracy {
public:
    TObliczaniePoczatkuOperacji(THarm_RS& wh, ResultOf_whpo_tTrwania& wynik, int32_t od, int32_t ddo, THPole& whpo,
                                const TOperacjaTech* wo)
        : TPrzebiegiPracy(wh, whpo, wynik, wo, &TPTGrupy::PoczatekOp, true, od, od, ddo)
    {
    }

    bool Oblicz();

private:
    void PrzygotujGrupe(TPTGrupy& g) override;
    TZakresSumy ZakresSumy(const TPTGrupy& G) const override;
    bool PrzebiegiPrzerwane() const override { return PozostalTjwZero_; }
    void TerminySumy(TPTGrupy& G) override;
    void KrokTerminuSumy(TPTGrupy& G, TStanGrupy& s);
    TPraca KrokZasobow(TPTGrupy& G, TStanGrupy& s);
    void KrokTerminowZasobu(TPTGrupy& G, TPTZasobu& R, TStanGrupy& s, TStanZasobuPracy& z,
                            const TPraca& wPrzedziale);
    void PolozPrace(TPTGrupy& G, TPTZasobu& R, std::size_t& j, int32_t low, TStanGrupy& s, TStanZasobuPracy& z);
    void Zakoncz();
    void PracaWynikuZWiodaca(bool przycinane);

    // Another group leads: nothing of G goes below its start.
    int32_t PoczatekWiodacej(const TPTGrupy& G, int32_t t) const
    {
        return InnaWiodaca(G) ? std::max(t, wiod_->PoczatekOp) : t;
    }

    // Work is left while a group's start has come down to time 0: the field
    // does not fit, and no further pass runs.
    bool PozostalTjwZero_ = false;
};

bool TObliczaniePoczatkuOperacji::Oblicz()
{
    // Nothing to lay after a failed step: the map is left as it is.
    if (!wynik_.OK)
        return false;
    // With no work to lay it starts where it ends.
    granicaUdana_ = ddo_;
    Przebiegi();
    Zakoncz();
    if (PozostalTjwZero_ || (bylyObliczenia_ && !przebiegUdany_))
        wynik_.OK = false;
    return wynik_.OK;
}

void TObliczaniePoczatkuOperacji::PrzygotujGrupe(TPTGrupy& g)
{
    g.tj_BiezacyZuzyty = 0;
    g.OK = g.maxT <= 0 || g.Zalezna;
}

// In a later pass the sums start at the leading group's start, unless the
// pass reopened the leading group itself.
TZakresSumy TObliczaniePoczatkuOperacji::ZakresSumy(const TPTGrupy&) const
{
    const int32_t odW = p_ > 0 && wiod_ && wiod_ != H_ ? wiod_->PoczatekOp : od_;
    return {odW, ddo_, odW, ddo_};
}

void TObliczaniePoczatkuOperacji::TerminySumy(TPTGrupy& G)
{
    TStanGrupy s;
    s.l = LiczbyZasobowGrupy(G, wo_);
    s.doPrzydzielenia = {G.maxT, G.maxTR};
    s.doPrzydzieleniaZasobu = s.doPrzydzielenia;
    for (std::size_t k = ListaSumyTerminow().size(); k-- > 0;) {
        s.k = k;
        KrokTerminuSumy(G, s);
        k = s.k;
        const bool przekroczony =
            InnaWiodaca(G) ? G.PoczatekOp <= granicaWspolna_ : G.PoczatekOp < granicaWspolna_;
        if (k == 0 || s.doPrzydzielenia.tjR <= 0 || przekroczony || !Ltdu2().empty())
            break;
    }
    if (s.doPrzydzielenia.tjR > 0 && G.PoczatekOp == granicaWspolna_ && granicaWspolna_ == 0)
        PozostalTjwZero_ = true;
}

void TObliczaniePoczatkuOperacji::KrokTerminuSumy(TPTGrupy& G, TStanGrupy& s)
{
    s.PojMinZajetaWTerminie = 0;
    const TTermin& T = ListaSumyTerminow()[s.k];
    const bool wKawalkach = wo_ && (wo_->Preemption || wo_->Resumability);
    const bool dosc = wKawalkach || int64_t{T.Tzak} - T.Trozp >= s.doPrzydzieleniaZasobu.tjR;
    if (T.Tzak > granicaPass0_ && T.Trozp < ddo_ && T.Tzak > T.Trozp && dosc)
        OdejmijWPrzedziale(G, s, KrokZasobow(G, s));
    // Too few units (a sum slot passed over engages none): the sum slot
    // leaves the candidates and the groups are computed again.
    if (s.PojMinZajetaWTerminie < s.l.Lmin)
        ZaMaloJednostek(G, ListaSumyTerminow()[s.k]);
}

TPraca TObliczaniePoczatkuOperacji::KrokZasobow(TPTGrupy& G, TStanGrupy& s)
{
    TPraca wPrzedziale;
    SortujZasoby_maxTjZuzyty(G);
    const TListaTerminow& suma = ListaSumyTerminow();
    for (std::size_t r = 0; r < G.ListaPTZasobow.size(); ++r) {
        TPTZasobu& R = *G.ListaPTZasobow[r];
        TStanZasobuPracy z;
        const double wsp = WspZamiennejPT(whpo_, &R);
        z.doPrzydzielenia = PracaDlaZasobu(R, suma[s.k], s, wsp, true);
        WariantKandydata(whpo_, wo_, R);
        if (!R.ListaPokryciaTerminow.empty()) {
            L::PodzielTerminyWgAB(R.ListaPokryciaTerminow, suma[s.k].Trozp, suma[s.k].Tzak);
            KrokTerminowZasobu(G, R, s, z, wPrzedziale);
            // Only a start reached on this candidate in this sum slot moves
            // the group's start.
            if (z.jestGranica)
                G.PoczatekOp = std::min(G.PoczatekOp, std::max(z.granica, PoczatekWiodacej(G, suma[s.k].Trozp)));
        }
        s.doPrzydzieleniaZasobu = z.doPrzydzielenia;
        DodajPraceZasobu(wPrzedziale, z, s.l.WydajnoscAuto, wsp);
        if (DoscZasobow(s, z, wPrzedziale))
            break;
    }
    return wPrzedziale;
}

// R's slots from its last towards the sum slot and down through it.
void TObliczaniePoczatkuOperacji::KrokTerminowZasobu(TPTGrupy& G, TPTZasobu& R, TStanGrupy& s,
                                                     TStanZasobuPracy& z, const TPraca& wPrzedziale)
{
    const bool wKawalkach = wo_ && (wo_->Preemption || wo_->Resumability);
    const TListaTerminow& suma = ListaSumyTerminow();
    TListaTerminow& lista = R.ListaPokryciaTerminow;
    for (std::size_t j = lista.size(); j-- > 0;) {
        const int32_t TrozpW = PoczatekWiodacej(G, suma[s.k].Trozp);
        const int32_t low = std::max(PoczatekWiodacej(G, std::max(lista[j].Trozp, suma[s.k].Trozp)), granicaPass0_);
        const TTermin& U = lista[j];
        const bool dosc = wKawalkach || int64_t{U.Tzak} - U.Trozp >= z.doPrzydzielenia.tj;
        if (U.Poj_Wolna > 0 && U.Tzak > low && U.Trozp < suma[s.k].Tzak && dosc) {
            OgraniczDoReszty(z, s, wPrzedziale);
            if (z.doPrzydzielenia.tjR > z.zuzytyNaHZasobie.tjR)
                PolozPrace(G, R, j, low, s, z);
            TTermin& T = ListaSumyTerminow()[s.k];
            ZarezerwujTermin(wh_, G, R, j, T, s.l.Lmin, z.PojMinZajetaNaZasobie, z.pojZarezerwowana, i2_);
        }
        if (j == 0 || z.doPrzydzielenia.tjR <= z.zuzytyNaHZasobie.tjR || lista[j].Tzak <= TrozpW)
            break;
    }
}

// Lays on slot j of R what fits of the work R is still to take, from the
// earlier of the slot's and the sum slot's ends down to low. When the work
// starts inside the slot, the slot and the sum slot are cut there: their
// earlier parts, free, come before them (j and s.k follow the later parts).
void TObliczaniePoczatkuOperacji::PolozPrace(TPTGrupy& G, TPTZasobu& R, std::size_t& j, int32_t low,
                                             TStanGrupy& s, TStanZasobuPracy& z)
{
    TListaTerminow& lista = R.ListaPokryciaTerminow;
    TListaTerminow& suma = ListaSumyTerminow();
    ResultOf_whpo_tTrwania wt;
    CzasNaZasobie(G, R, z, false, low, std::min(lista[j].Tzak, suma[s.k].Tzak), wt);
    const int32_t poczatek = wt.poczatekTj;
    const double w = wt.tjZuzytyR;
    if (lista[j].Trozp < poczatek && w > 0) {
        PrzetnijTermin(lista, j, poczatek);
        PrzetnijTermin(suma, s.k, poczatek);
    }
    TTermin& U = lista[j];
    ZapiszPrace(G, R, U, w, z);
    G.PoczatekOp = std::min(G.PoczatekOp, std::max(poczatek, U.Trozp));
    z.jestGranica = true;
    z.granica = poczatek;
}

void TObliczaniePoczatkuOperacji::Zakoncz()
{
    int32_t poczatek = granicaUdana_;
    bool przycinane = false;
    if (wiod_) {
        // Nothing of any group lies below the leading group's start; the
        // leading group is always among those clipped there.
        poczatek = wiod_->PoczatekOp;
        for (const auto& g : mapa_.ListaPTGrup)
            if (g->PoczatekOp <= poczatek) {
                g->ZwolnijTerminyPrzedOd(poczatek);
                g->PoczatekOp = poczatek;
                g->OK = true;
                przycinane = true;
            }
    }
    DodajBiezacaPrace();
    if (wiod_)
        PracaWynikuZWiodaca(przycinane);
    else
        PracaWynikuBezWiodacej();
    wynik_.poczatekTj = poczatek;
    wynik_.koniec = ddo_;
    for (const auto& g : mapa_.ListaPTGrup)
        if (g->tj_BiezacyZuzyty > 0)
            wynik_.poczatekTj = std::min(wynik_.poczatekTj, g->PoczatekOp);
}

// The largest work any group received in this placement.
void TObliczaniePoczatkuOperacji::PracaWynikuZWiodaca(bool przycinane)
{
    wynik_.tjZuzyty = 0;
    wynik_.tjZuzytyR = 0.0;
    for (const auto& g : mapa_.ListaPTGrup) {
        if (g->tj_BiezacyZuzyty > wynik_.tjZuzyty) {
            wynik_.tjZuzyty = g->tj_BiezacyZuzyty;
            wynik_.tjZuzytyR = std::max(wynik_.tjZuzytyR, g->tj_BiezacyZuzytyR);
        }
        if (przycinane) {
            wynik_.tjZuzyty = std::max(wynik_.tjZuzyty, wiod_->tj_BiezacyZuzyty);
            wynik_.tjZuzytyR = std::max(wynik_.tjZuzytyR, wiod_->tj_BiezacyZuzytyR);
        }
    }
}

} // namespace

bool BWD_ObliczaniePoczatkuOperacji(THarm_RS& wh, ResultOf_whpo_tTrwania& wynik, int32_t od, int32_t ddo,
                                    THPole& whpo, const TOperacjaTech* wOp)
{
    try {
        if (wh.MapaTerminow)
            return TObliczaniePoczatkuOperacji(wh, wynik, od, ddo, whpo, wOp).Oblicz();
    } catch (const std::exception&) {
        PorzucListyRobocze();
    }
    wynik.OK = false;
    return false;
}
