#include "placement/fwdobliczaniekoncaoperacji.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "coverage/jednostkizamiennemapy.h"
#include "coverage/miarymapy.h"
#include "coverage/pokryciezbiorcze.h"
#include "coverage/sortowaniamapy.h"
#include "coverage/tmapaterminow.h"
#include "model/procedury.h"
#include "model/toperacjatech.h"
#include "placement/liczbyzasobowgrupy.h"
#include "placement/punktstalyfwd.h"
#include "platform/rounding.h"
#include "schedule/czasytrwaniawydajnosc.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"

namespace {

constexpr int32_t kMaxPowtorzen = 100;

using L = TElementListyPokrycia;

int32_t Podloga(double x)
{
    const double p = std::floor(x);
    if (std::isnan(p))
        return 0;
    return ClampToInt32(static_cast<int64_t>(std::clamp(p, -1e18, 1e18)));
}

int32_t Najblizsza(double x)
{
    if (std::isnan(x))
        return 0;
    return ClampToInt32(RoundHalfEven(std::clamp(x, -1e18, 1e18)));
}

// Work of one amount, integer and real.
struct TPraca {
    int32_t tj = 0;
    double tjR = 0.0;
};

// What the sum slot under way holds for the group being computed.
struct TStanGrupy {
    TLiczbyZasobowGrupy l;
    // Work still to assign in the group.
    TPraca doPrzydzielenia;
    // Units engaged in the current sum slot.
    int32_t PojMinZajetaWTerminie = 0;
    // The same workers carry the rest of a dependent group's work.
    bool zamrozona = false;
};

// What one candidate takes within one sum slot.
struct TStanZasobu {
    TPraca doPrzydzielenia;
    TPraca zuzytyNaHZasobie;
    int32_t PojMinZajetaNaZasobie = 0;
    int32_t pojZarezerwowana = 0;
    // The end of the last piece of work laid on this candidate here.
    bool jestKoniec = false;
    int32_t e = 0;
};

class TObliczanieKoncaOperacji : public TPrzebiegiFwd {
public:
    TObliczanieKoncaOperacji(THarm_RS& wh, THPole& whpo, ResultOf_whpo_tTrwania& wynik, int32_t tpzOd, int32_t od,
                             int32_t ddo, const TOperacjaTech* wo)
        : TPrzebiegiFwd(wh, wo, &TPTGrupy::KoniecOp, tpzOd, od, ddo), whpo_(whpo), wynik_(wynik),
          zamienna_(ZamiennaWJednostkachOperacji(wo))
    {
    }

    bool Oblicz();

private:
    void PrzygotujGrupe(TPTGrupy& g) override;
    void Powtorzenie() override;
    bool Powtarzaj(int32_t powtorzenia) const override;
    void PrzygotujKrokGrupy(TPTGrupy& G) override;
    void TerminySumy(TPTGrupy& G) override;
    bool CofnijPowtorzenie() override;
    void KrokTerminuSumy(TPTGrupy& G, TTermin& T, TStanGrupy& s);
    TPraca KrokZasobow(TPTGrupy& G, TTermin& T, TStanGrupy& s);
    TPraca PracaDlaZasobu(const TPTZasobu& R, const TTermin& T, const TStanGrupy& s, double wsp) const;
    void KrokTerminowZasobu(TPTGrupy& G, TPTZasobu& R, TTermin& T, const TStanGrupy& s, TStanZasobu& z,
                            const TPraca& wPrzedziale);
    void PolozPrace(TPTGrupy& G, TPTZasobu& R, std::size_t j, int32_t Z, const TTermin& T, TStanZasobu& z);
    void Zakoncz();
    void PracaWyniku();

    // Another group leads: nothing of G goes past its end.
    int32_t KoniecWiodacej(const TPTGrupy& G, int32_t t) const
    {
        return InnaWiodaca(G) ? std::min(t, wiod_->KoniecOp) : t;
    }

    THPole& whpo_;
    ResultOf_whpo_tTrwania& wynik_;
    const bool zamienna_;

    const TKalendarz* kalWiod_ = nullptr;
    bool powtorz_i2_ = false;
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

bool TObliczanieKoncaOperacji::Powtarzaj(int32_t powtorzenia) const
{
    return (i2_ > 0 || powtorz_i2_) && P_ && powtorzenia < kMaxPowtorzen;
}

void TObliczanieKoncaOperacji::Powtorzenie()
{
    if (powtorz_i2_) {
        for (const auto& g : mapa_.ListaPTGrup)
            if (g->Zalezna)
                g->OK = true;
        i2_ = LiczbaGrupNOK(mapa_);
    }
    PoczatekPowtorzenia();
    powtorz_i2_ = false;
    if (wynik_.OK) {
        mapa_.UsunPTRezerwacjeTerminow(true);
        WyznaczZbiorczaMapePokryciaTerminowWGrupachNOK(mapa_);
        // A group computed here may reorder nothing in the group list, so
        // the sweep walks it by position.
        for (std::size_t i = 0; i < mapa_.ListaPTGrup.size(); ++i) {
            KrokGrupy(*mapa_.ListaPTGrup[i], koniecPass0_);
            if (!P_ || !Ltdu2().empty())
                break;
        }
    }
    Rozliczenie();
}

void TObliczanieKoncaOperacji::PrzygotujKrokGrupy(TPTGrupy& G)
{
    G.tj_BiezacyZuzyty = 0;
    G.tj_BiezacyZuzytyR = 0.0;
    if (G.Zalezna)
        if (const TPTZasobu* S = KandydatNadrzedny(mapa_, G)) {
            G.maxT = S->tj_ZuzytyTemp;
            G.maxTR = S->tj_ZuzytyTempR;
        }
    if (&G == wiod_ && !G.ListaPTZasobow.empty())
        kalWiod_ = G.ListaPTZasobow.front()->wKalendarzaZasobu();
    for (const auto& R : G.ListaPTZasobow) {
        R->tj_ZuzytyTemp = 0;
        R->tj_ZuzytyTempR = 0.0;
    }
}

void TObliczanieKoncaOperacji::TerminySumy(TPTGrupy& G)
{
    TStanGrupy s;
    s.l = LiczbyZasobowGrupy(G, wo_);
    s.doPrzydzielenia = {G.maxT, G.maxTR};
    G.AktywujWszystkiePTZasoby();
    G.ZnacznikiTestoweNa_0_WszystkiePTZasoby();
    TListaTerminow& suma = ListaSumyTerminow();
    for (std::size_t k = 0; k < suma.size(); ++k) {
        KrokTerminuSumy(G, suma[k], s);
        const bool przekroczony = InnaWiodaca(G) ? G.KoniecOp >= minKoniec_ : G.KoniecOp > minKoniec_;
        if (s.doPrzydzielenia.tjR <= 0 || przekroczony || !Ltdu2().empty())
            break;
    }
}

void TObliczanieKoncaOperacji::KrokTerminuSumy(TPTGrupy& G, TTermin& T, TStanGrupy& s)
{
    s.PojMinZajetaWTerminie = 0;
    if (T.Tzak > od_ && T.Trozp < koniecPass0_ && T.Tzak > T.Trozp) {
        const TPraca wPrzedziale = KrokZasobow(G, T, s);
        s.doPrzydzielenia.tj -= wPrzedziale.tj;
        s.doPrzydzielenia.tjR -= wPrzedziale.tjR;
        G.tj_BiezacyZuzyty = SaturatingAdd(G.tj_BiezacyZuzyty, wPrzedziale.tj);
        G.tj_BiezacyZuzytyR += wPrzedziale.tjR;
        if (zamienna_) {
            s.doPrzydzielenia.tjR = CalkowiteGdyBliskie(s.doPrzydzielenia.tjR);
            G.tj_BiezacyZuzytyR = CalkowiteGdyBliskie(G.tj_BiezacyZuzytyR);
        }
    }
    if (s.PojMinZajetaWTerminie < s.l.Lmin) {
        // The group cannot engage its minimum here: the sum slot leaves the
        // candidates and the groups are computed again.
        const TTermin kopia = T;
        if (!G.Zalezna) {
            Ltdu2().push_back(kopia);
        } else {
            if (!s.zamrozona)
                G.ZnacznikiTestoweNa_0_WszystkiePTZasoby();
            mapa_.CofnijTerminWGrupieZaleznejIZasobieNadrzednym(kopia, &G);
        }
        powtorz_i2_ = true;
    } else if (G.Zalezna && !s.zamrozona && !s.l.ZamianaZasobow) {
        s.zamrozona = true;
        for (const auto& R : G.ListaPTZasobow)
            if (R->ZnacznikTestowy == 0)
                R->Aktywny = false;
    }
}

TPraca TObliczanieKoncaOperacji::KrokZasobow(TPTGrupy& G, TTermin& T, TStanGrupy& s)
{
    TPraca wPrzedziale;
    SortujZasoby_maxTjZuzyty(G);
    const int32_t limitEnd = KoniecWiodacej(G, T.Tzak);
    for (std::size_t r = 0; r < G.ListaPTZasobow.size(); ++r) {
        TPTZasobu& R = *G.ListaPTZasobow[r];
        TStanZasobu z;
        const double wsp = WspZamiennejPT(whpo_, &R);
        z.doPrzydzielenia = PracaDlaZasobu(R, T, s, wsp);
        if (!G.wHGrupyK && R.wHStanowiska && wo_)
            if (TWariantOperacji* ww = wo_->WariantByWStanowiska(R.wHStanowiska->wStanowiska))
                whpo_.wWariantu = ww;
        if (R.Aktywny && !R.ListaPokryciaTerminow.empty()) {
            L::PodzielTerminyWgAB(R.ListaPokryciaTerminow, T.Trozp, T.Tzak);
            KrokTerminowZasobu(G, R, T, s, z, wPrzedziale);
            // Only an end reached on this candidate in this sum slot moves
            // the group's end.
            if (z.jestKoniec)
                G.KoniecOp = std::max(G.KoniecOp, std::min(limitEnd, z.e));
        }
        if (s.l.WydajnoscAuto) {
            wPrzedziale.tj = SaturatingAdd(wPrzedziale.tj, z.zuzytyNaHZasobie.tj);
            wPrzedziale.tjR += z.zuzytyNaHZasobie.tjR;
        } else {
            // Every resource engaged carries the whole work in parallel.
            wPrzedziale.tjR = std::max(wPrzedziale.tjR, TjRNaGrupeZamienna(z.zuzytyNaHZasobie.tjR, wsp));
            wPrzedziale.tj = std::max(wPrzedziale.tj, Najblizsza(z.zuzytyNaHZasobie.tj * wsp));
        }
        s.PojMinZajetaWTerminie = SaturatingAdd(s.PojMinZajetaWTerminie, z.PojMinZajetaNaZasobie);
        const int32_t dosc = p_ == 0 ? s.l.Lmin : s.l.f;
        if (s.PojMinZajetaWTerminie == dosc)
            break;
        if (s.PojMinZajetaWTerminie >= s.l.Lmin && s.l.WydajnoscAuto && wPrzedziale.tjR >= s.doPrzydzielenia.tjR)
            break;
    }
    return wPrzedziale;
}

TPraca TObliczanieKoncaOperacji::PracaDlaZasobu(const TPTZasobu& R, const TTermin& T, const TStanGrupy& s,
                                                double wsp) const
{
    const TPraca& g = s.doPrzydzielenia;
    if (s.l.WydajnoscAuto) {
        // The work is shared by the units engaged; a count of 0 divides as 1.
        const int32_t c = std::max(1, p_ == 0 ? s.l.Lmin : std::min(T.Pojemnosc, s.l.f));
        return {std::max(1, SufitIlorazu(g.tj, c)), std::max(1.0, g.tjR / c)};
    }
    TPraca praca = g;
    if (wsp != 1.0) {
        praca.tj = Najblizsza(g.tj / wsp);
        praca.tjR = CalkowiteGdyBliskie(g.tjR / wsp);
    }
    if (!wiod_) {
        praca.tj = std::min<int64_t>(praca.tj, int64_t{R.t_doZrobienia} - R.tj_ZuzytyTemp);
        praca.tjR = std::min(praca.tjR, R.t_doZrobieniaR - R.tj_ZuzytyTempR);
    }
    return praca;
}

void TObliczanieKoncaOperacji::KrokTerminowZasobu(TPTGrupy& G, TPTZasobu& R, TTermin& T, const TStanGrupy& s,
                                                  TStanZasobu& z, const TPraca& wPrzedziale)
{
    const int32_t limitEnd = KoniecWiodacej(G, T.Tzak);
    const bool wKawalkach = wo_ && (wo_->Preemption || wo_->Resumability);
    TListaTerminow& lista = R.ListaPokryciaTerminow;
    for (std::size_t j = 0; j < lista.size(); ++j) {
        const int32_t Z = std::min(KoniecWiodacej(G, std::min(lista[j].Tzak, T.Tzak)), koniecPass0_);
        const TTermin& U = lista[j];
        const bool dosyc = wKawalkach || int64_t{U.Tzak} - U.Trozp >= z.doPrzydzielenia.tj;
        if (U.Poj_Wolna > 0 && U.Tzak > T.Trozp && U.Trozp < Z && dosyc) {
            if (s.l.WydajnoscAuto)
                z.doPrzydzielenia.tj =
                    std::min<int64_t>(z.doPrzydzielenia.tj, int64_t{s.doPrzydzielenia.tj} - wPrzedziale.tj);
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
                                          TStanZasobu& z)
{
    TListaTerminow& lista = R.ListaPokryciaTerminow;
    const bool stanowisko = !G.wHGrupyK;
    ResultOf_whpo_tTrwania wt;
    CzasTrwaniaWydajnoscNaZasobie_Stanow_lub_Prac(
        whpo_, stanowisko ? R.wHStanowiska : nullptr, stanowisko ? nullptr : R.whPracownika, kalWiod_, false, true,
        z.doPrzydzielenia.tj - z.zuzytyNaHZasobie.tj, z.doPrzydzielenia.tjR - z.zuzytyNaHZasobie.tjR,
        std::max(lista[j].Trozp, T.Trozp), Z, 0, 0, 0.0, 0.0, false, wt);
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
    U.Typ = 1;
    U.tjZuzytyR = w;
    U.tjZuzyty = TjCalkowiteZSumyNarastajacejR(whpo_, G, w);
    R.tj_ZuzytyTempR += w;
    R.tj_ZuzytyTemp = Podloga(R.tj_ZuzytyTempR);
    z.zuzytyNaHZasobie.tjR += w;
    z.zuzytyNaHZasobie.tj = Podloga(z.zuzytyNaHZasobie.tjR);
    G.KoniecOp = std::max(G.KoniecOp, std::min(U.Tzak, e));
    z.jestKoniec = true;
    z.e = e;
}

bool TObliczanieKoncaOperacji::CofnijPowtorzenie()
{
    const TListaTerminow& ltdu2 = Ltdu2();
    if (ltdu2.empty() && !powtorz_i2_)
        return false;
    for (const auto& g : mapa_.ListaPTGrup)
        if (!g->OK)
            mapa_.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(g.get());
    PrzebudujGrupy(mapa_, odGrup_, ddo_);
    if (!ltdu2.empty()) {
        UsunTerminyZGrupNOK(mapa_, ltdu2);
        PrzebudujGrupy(mapa_, odGrup_, ddo_);
    }
    WyznaczZbiorczaMapePokryciaTerminow(mapa_);
    return true;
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
    for (const auto& g : mapa_.ListaPTGrup) {
        g->tj_Zuzyty = SaturatingAdd(g->tj_Zuzyty, g->tj_BiezacyZuzyty);
        g->tj_ZuzytyR += g->tj_BiezacyZuzytyR;
        if (zamienna_)
            g->tj_ZuzytyR = CalkowiteGdyBliskie(g->tj_ZuzytyR);
    }
    PracaWyniku();
}

// The work this placement took off the largest shortfall of the groups.
void TObliczanieKoncaOperacji::PracaWyniku()
{
    if (wiod_) {
        wynik_.tjZuzyty = wiod_->tj_BiezacyZuzyty;
        wynik_.tjZuzytyR = wiod_->tj_BiezacyZuzytyR;
        return;
    }
    double przedR = 0.0, poR = 0.0;
    int64_t przed = 0, po = 0;
    TPraca biezacy;
    for (const auto& g : mapa_.ListaPTGrup) {
        if (zamienna_ && g->Zalezna)
            continue;
        const int32_t D = MaksymalnyTjZDanych(*g, whpo_);
        const double brakPo = D - g->tj_ZuzytyR;
        const double brakPrzed = brakPo + g->tj_BiezacyZuzytyR;
        if (brakPrzed >= 1) {
            przedR = std::max(przedR, brakPrzed);
            przed = std::max(przed, int64_t{D} - g->tj_Zuzyty + g->tj_BiezacyZuzyty);
        }
        if (brakPo >= 1) {
            poR = std::max(poR, brakPo);
            po = std::max(po, int64_t{D} - g->tj_Zuzyty);
        }
        if (brakPo >= 0) {
            biezacy.tj = std::max(biezacy.tj, g->tj_BiezacyZuzyty);
            biezacy.tjR = std::max(biezacy.tjR, g->tj_BiezacyZuzytyR);
        }
    }
    wynik_.tjZuzytyR = przedR - poR;
    wynik_.tjZuzyty = ClampToInt32(przed - po);
    if (wynik_.tjZuzytyR <= 0) {
        wynik_.tjZuzyty = biezacy.tj;
        wynik_.tjZuzytyR = biezacy.tjR;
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
