#include "placement/fwdobliczaniekoncaoperacji.h"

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

struct TStanGrupyKonca : TStanGrupyPracy {
    // The same workers carry the rest of a dependent group's work.
    bool zamrozona = false;
};

class TObliczanieKoncaOperacji : public TPrzebiegiPracy {
public:
    TObliczanieKoncaOperacji(THarm_RS& wh, THPole& whpo, ResultOf_whpo_tTrwania& wynik, int32_t tpzOd, int32_t od,
                             int32_t ddo, const TOperacjaTech* wo)
        : TPrzebiegiPracy(wh, whpo, wynik, wo, &TPTGrupy::KoniecOp, false, tpzOd, od, ddo)
    {
    }

    bool Oblicz();

private:
    void PrzygotujGrupe(TPTGrupy& g) override;
    // The work forward is the last computation on its map.
    bool KopiaKoncowaCzytanaPozniej() const override { return false; }
    TZakresSumy ZakresSumy(const TPTGrupy&) const override { return {odGrup_, granicaPass0_, od_, granicaPass0_}; }
    void TerminySumy(TPTGrupy& G) override;
    void KrokTerminuSumy(TPTGrupy& G, TTermin& T, TStanGrupyKonca& s);
    TPraca KrokZasobow(TPTGrupy& G, TTermin& T, TStanGrupyKonca& s);
    void KrokTerminowZasobu(TPTGrupy& G, TPTZasobu& R, TTermin& T, const TStanGrupyKonca& s, TStanZasobuPracy& z,
                            const TPraca& wPrzedziale);
    void PolozPrace(TPTGrupy& G, TPTZasobu& R, std::size_t j, int32_t Z, const TTermin& T, TStanZasobuPracy& z);
    void Zakoncz();
    bool NicNieZajete(const TPTGrupy& G, const TStanGrupyKonca& s) const;
    void PominTerminyBezJednostek(const TPTGrupy& G, const TStanGrupyKonca& s);
    bool MozeZajac(const TPTGrupy& G, const TTermin& T, const TStanGrupyKonca& s) const;
    // Work may be laid in pieces shorter than the whole.
    bool WKawalkach() const { return wo_ && (wo_->Preemption || wo_->Resumability); }

    // Another group leads: nothing of G goes past its end.
    int32_t KoniecWiodacej(const TPTGrupy& G, int32_t t) const
    {
        return InnaWiodaca(G) ? std::min(t, wiod_->KoniecOp) : t;
    }
};

bool TObliczanieKoncaOperacji::Oblicz()
{
    // Nothing to lay after a failed step: the map is left as it is.
    if (!wynik_.OK)
        return false;
    Przebiegi();
    Zakoncz();
    return przebiegUdany_ || !bylyObliczenia_;
}

void TObliczanieKoncaOperacji::PrzygotujGrupe(TPTGrupy& g)
{
    g.tj_BiezacyZuzyty = 0;
    if (InnaWiodaca(g)) {
        g.maxT = wiod_->maxT;
        g.maxTR = wiod_->maxTR;
        g.tj_Zuzyty = wiod_->tj_Zuzyty;
        g.tj_ZuzytyR = wiod_->tj_ZuzytyR;
        g.tj_BiezacyZuzyty = wiod_->tj_BiezacyZuzyty;
        g.tj_BiezacyZuzytyR = wiod_->tj_BiezacyZuzytyR;
    }
    g.OK = g.maxT <= 0 || g.Zalezna;
}

void TObliczanieKoncaOperacji::TerminySumy(TPTGrupy& G)
{
    TStanGrupyKonca s;
    s.l = LiczbyZasobowGrupy(G, wo_);
    s.doPrzydzielenia = {G.maxT, G.maxTR};
    G.AktywujWszystkiePTZasoby();
    G.ZnacznikiTestoweNa_0_WszystkiePTZasoby();
    TListaTerminow& suma = ListaSumyTerminow();
    for (std::size_t k = 0; k < suma.size(); ++k) {
        KrokTerminuSumy(G, suma[k], s);
        if (!Ltdu2().empty()) {
            if (k == 0 && NicNieZajete(G, s))
                PominTerminyBezJednostek(G, s);
            break;
        }
        const bool przekroczony = InnaWiodaca(G) ? G.KoniecOp >= granicaWspolna_ : G.KoniecOp > granicaWspolna_;
        if (s.doPrzydzielenia.tjR <= 0 || przekroczony)
            break;
    }
}

bool TObliczanieKoncaOperacji::NicNieZajete(const TPTGrupy& G, const TStanGrupyKonca& s) const
{
    return s.PojMinZajetaWTerminie == 0 && s.l.Lmin >= 1 && !WKawalkach() &&
           std::none_of(G.ListaPTZasobow.begin(), G.ListaPTZasobow.end(),
                        [](const auto& R) { return R->ZnacznikTestowy != 0; });
}

// The first sum slot engaged no unit and left: the repetitions that would
// follow, each dropping the next slot alone, start as this one did, so the
// slots that cannot engage a unit either leave with it.
void TObliczanieKoncaOperacji::PominTerminyBezJednostek(const TPTGrupy& G, const TStanGrupyKonca& s)
{
    TStanGrupyKonca poczatek;
    poczatek.l = s.l;
    poczatek.doPrzydzielenia = {G.maxT, G.maxTR};
    const TListaTerminow& suma = ListaSumyTerminow();
    for (std::size_t k = 1; k < suma.size() && MozePominacPowtorzenie(G) && !MozeZajac(G, suma[k], poczatek);
         ++k) {
        UsunTerminSumy(G, suma[k]);
        ++pominiete_;
    }
}

// Whether some candidate may engage a unit in the sum slot T at the start
// of a repetition: it has a free piece in T, before the bound of pass 0,
// long enough for the whole of what it would be asked for.
bool TObliczanieKoncaOperacji::MozeZajac(const TPTGrupy& G, const TTermin& T, const TStanGrupyKonca& s) const
{
    if (!(T.Tzak > od_ && T.Trozp < granicaPass0_ && T.Tzak > T.Trozp))
        return false;
    for (const auto& R : G.ListaPTZasobow) {
        if (!R->Aktywny)
            continue;
        const int32_t praca = PracaDlaZasobu(*R, T, s, WspZamiennejPT(whpo_, R.get()), !wiod_).tj;
        for (const TTermin& U : R->ListaPokryciaTerminow) {
            const int32_t a = std::max(U.Trozp, T.Trozp);
            const int32_t b = std::min(U.Tzak, T.Tzak);
            if (U.Poj_Wolna > 0 && a < std::min(b, granicaPass0_) && int64_t{b} - a >= praca)
                return true;
        }
    }
    return false;
}

void TObliczanieKoncaOperacji::KrokTerminuSumy(TPTGrupy& G, TTermin& T, TStanGrupyKonca& s)
{
    s.PojMinZajetaWTerminie = 0;
    if (T.Tzak > od_ && T.Trozp < granicaPass0_ && T.Tzak > T.Trozp)
        OdejmijWPrzedziale(G, s, KrokZasobow(G, T, s));
    if (s.PojMinZajetaWTerminie < s.l.Lmin) {
        // The group cannot engage its minimum here: the sum slot leaves the
        // candidates and the groups are computed again.
        if (G.Zalezna && !s.zamrozona)
            G.ZnacznikiTestoweNa_0_WszystkiePTZasoby();
        ZaMaloJednostek(G, T);
    } else if (G.Zalezna && !s.zamrozona && !s.l.ZamianaZasobow) {
        s.zamrozona = true;
        for (const auto& R : G.ListaPTZasobow)
            if (R->ZnacznikTestowy == 0)
                R->Aktywny = false;
    }
}

TPraca TObliczanieKoncaOperacji::KrokZasobow(TPTGrupy& G, TTermin& T, TStanGrupyKonca& s)
{
    TPraca wPrzedziale;
    SortujZasoby_maxTjZuzyty(G);
    const int32_t limitEnd = KoniecWiodacej(G, T.Tzak);
    for (std::size_t r = 0; r < G.ListaPTZasobow.size(); ++r) {
        TPTZasobu& R = *G.ListaPTZasobow[r];
        TStanZasobuPracy z;
        const double wsp = WspZamiennejPT(whpo_, &R);
        z.doPrzydzielenia = PracaDlaZasobu(R, T, s, wsp, !wiod_);
        WariantKandydata(whpo_, wo_, R);
        if (R.Aktywny && !R.ListaPokryciaTerminow.empty()) {
            L::PodzielTerminyWgAB(R.ListaPokryciaTerminow, T.Trozp, T.Tzak);
            KrokTerminowZasobu(G, R, T, s, z, wPrzedziale);
            // Only an end reached on this candidate in this sum slot moves
            // the group's end.
            if (z.jestGranica)
                G.KoniecOp = std::max(G.KoniecOp, std::min(limitEnd, z.granica));
        }
        DodajPraceZasobu(wPrzedziale, z, s.l.WydajnoscAuto, wsp);
        if (DoscZasobow(s, z, wPrzedziale))
            break;
    }
    return wPrzedziale;
}

void TObliczanieKoncaOperacji::KrokTerminowZasobu(TPTGrupy& G, TPTZasobu& R, TTermin& T, const TStanGrupyKonca& s,
                                                  TStanZasobuPracy& z, const TPraca& wPrzedziale)
{
    const int32_t limitEnd = KoniecWiodacej(G, T.Tzak);
    const bool wKawalkach = WKawalkach();
    TListaTerminow& lista = R.ListaPokryciaTerminow;
    for (std::size_t j = 0; j < lista.size(); ++j) {
        const int32_t Z = std::min(KoniecWiodacej(G, std::min(lista[j].Tzak, T.Tzak)), granicaPass0_);
        const TTermin& U = lista[j];
        const bool dosyc = wKawalkach || int64_t{U.Tzak} - U.Trozp >= z.doPrzydzielenia.tj;
        if (U.Poj_Wolna > 0 && U.Tzak > T.Trozp && U.Trozp < Z && dosyc) {
            OgraniczDoReszty(z, s, wPrzedziale);
            if (z.doPrzydzielenia.tjR > z.zuzytyNaHZasobie.tjR)
                PolozPrace(G, R, j, Z, T, z);
            ZarezerwujTermin(wh_, G, R, j, T, s.l.Lmin, z.PojMinZajetaNaZasobie, z.pojZarezerwowana, i2_);
            R.ZnacznikTestowy = 1;
        }
        if (j + 1 >= lista.size() || z.doPrzydzielenia.tjR <= z.zuzytyNaHZasobie.tjR || lista[j].Trozp >= limitEnd)
            break;
    }
}

// Lays on slot j of R what fits of the work R is still to take, from the
// later of the slot's and the sum slot's starts up to Z.
void TObliczanieKoncaOperacji::PolozPrace(TPTGrupy& G, TPTZasobu& R, std::size_t j, int32_t Z, const TTermin& T,
                                          TStanZasobuPracy& z)
{
    TListaTerminow& lista = R.ListaPokryciaTerminow;
    ResultOf_whpo_tTrwania wt;
    CzasNaZasobie(G, R, z, true, std::max(lista[j].Trozp, T.Trozp), Z, wt);
    const int32_t e = wt.koniec;
    const double w = wt.tjZuzytyR;
    if (e < lista[j].Tzak && w > 0) {
        TTermin reszta = lista[j];
        reszta.Trozp = e;
        reszta.tjZuzyty = 0;
        reszta.tjZuzytyR = 0.0;
        lista[j].Tzak = e;
        lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(j) + 1, reszta);
    }
    TTermin& U = lista[j];
    ZapiszPrace(G, R, U, w, z);
    G.KoniecOp = std::max(G.KoniecOp, std::min(U.Tzak, e));
    z.jestGranica = true;
    z.granica = e;
}

void TObliczanieKoncaOperacji::Zakoncz()
{
    if (wiod_) {
        // Nothing of the others goes past the leading group's end.
        const int32_t koniec = wiod_->KoniecOp;
        for (const auto& g : mapa_.ListaPTGrup)
            if (g->KoniecOp >= koniec) {
                g->UsunTerminyPoDdo(koniec);
                g->OK = true;
            }
    }
    DodajBiezacaPrace();
    if (wiod_) {
        wynik_.tjZuzyty = wiod_->tj_BiezacyZuzyty;
        wynik_.tjZuzytyR = wiod_->tj_BiezacyZuzytyR;
    } else {
        PracaWynikuBezWiodacej();
    }
}

} // namespace

bool FWD_ObliczanieKoncaOperacji(THarm_RS& wh, THPole& whpo, ResultOf_whpo_tTrwania& wynik, int32_t tpzOd,
                                 int32_t od, int32_t ddo, const TOperacjaTech* wOp)
{
    if (!wh.MapaTerminow)
        return false;
    try {
        return TObliczanieKoncaOperacji(wh, whpo, wynik, tpzOd, od, ddo, wOp).Oblicz();
    } catch (const std::exception&) {
        PorzucListyRobocze();
        return false;
    }
}
