/*
 * Places work in repeated passes over the groups of a coverage map, leaving the direction to
 * derived classes. Each pass prepares a group, asks its candidates for work through the duration
 * service, and adds what a sum slot took to the group's current work, which DodajBiezacaPrace
 * later joins to the used work. When a pass drops a slot, its unsettled groups give back what they
 * took and the sweep runs again on fewer slots, up to a cap. Amounts are kept both as integers and
 * as reals.
 */
#include "placement/przebiegipracy.h"

#include <algorithm>

#include "coverage/jednostkizamiennemapy.h"
#include "coverage/pokryciezbiorcze.h"
#include "coverage/tmapaterminow.h"
#include "coverage/tptzasobu.h"
#include "model/procedury.h"
#include "platform/rounding.h"
#include "placement/calkowite.h"
#include "schedule/czasytrwaniawydajnosc.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"

namespace {

constexpr int32_t kMaxPowtorzen = 100;

} // namespace

TPrzebiegiPracy::TPrzebiegiPracy(THarm_RS& wh, THPole& whpo, ResultOf_whpo_tTrwania& wynik, const TOperacjaTech* wo,
                                 GranicaGrupy granica, bool wstecz, int32_t odGrup, int32_t od, int32_t ddo)
    : TPrzebiegi(wh, wo, granica, wstecz, odGrup, od, ddo), whpo_(whpo), wynik_(wynik),
      zamienna_(ZamiennaWJednostkachOperacji(wo))
{
}

void TPrzebiegiPracy::Powtorzenie()
{
    if (powtorz_i2_) {
        for (const auto& g : mapa_.ListaPTGrup)
            if (g->Zalezna)
                g->OK = true;
        i2_ = LiczbaGrupNOK(mapa_);
    }
    PoczatekPowtorzenia();
    // Cleared after the branch above has read it and before the sweep, so that a true value
    // afterwards means that this sweep dropped a slot.
    powtorz_i2_ = false;
    if (wynik_.OK) {
        mapa_.UsunPTRezerwacjeTerminow(true);
        WyznaczZbiorczaMapePokryciaTerminowWGrupachNOK(mapa_);
        // A group computed here reorders nothing in the group list, so the
        // sweep walks it by position.
        for (std::size_t i = 0; i < mapa_.ListaPTGrup.size(); ++i) {
            TPTGrupy& G = *mapa_.ListaPTGrup[i];
            KrokGrupy(G, ZakresSumy(G));
            // A dropped slot ends the sweep at once: later groups would be computed on a state
            // that CofnijPowtorzenie is about to take back.
            if (!P_ || !Ltdu2().empty() || PrzebiegiPrzerwane())
                break;
        }
    }
    Rozliczenie();
}

bool TPrzebiegiPracy::Powtarzaj(int32_t powtorzenia)
{
    return (i2_ > 0 || powtorz_i2_) && P_ && powtorzenia < kMaxPowtorzen && !PrzebiegiPrzerwane();
}

void TPrzebiegiPracy::PrzygotujKrokGrupy(TPTGrupy& G)
{
    G.tj_BiezacyZuzyty = 0;
    G.tj_BiezacyZuzytyR = 0.0;
    // A dependent group works as long as its superior candidate did, so the superior's group has
    // to be computed earlier in the sweep. Its temporary sums are still there because only G's own
    // candidates are reset below.
    if (G.Zalezna)
        if (const TPTZasobu* S = KandydatNadrzedny(mapa_, G)) {
            G.maxT = S->tj_ZuzytyTemp;
            G.maxTR = S->tj_ZuzytyTempR;
        }
    // CzasNaZasobie passes this calendar for the other groups too, so the leading group has to be
    // prepared before them; it stays null when no group leads.
    if (&G == wiod_ && !G.ListaPTZasobow.empty())
        kalWiod_ = G.ListaPTZasobow.front()->wKalendarzaZasobu();
    for (const auto& R : G.ListaPTZasobow) {
        R->tj_ZuzytyTemp = 0;
        R->tj_ZuzytyTempR = 0.0;
    }
}

bool TPrzebiegiPracy::CofnijPowtorzenie()
{
    const TListaTerminow& ltdu2 = Ltdu2();
    if (ltdu2.empty() && !powtorz_i2_)
        return false;
    for (const auto& g : mapa_.ListaPTGrup) {
        if (!g->OK)
            mapa_.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(g.get());
        H_ = g.get();
    }
    // Taking the slots out reads the candidates only: the groups are rebuilt
    // once, after it.
    if (!ltdu2.empty())
        UsunTerminyZGrupNOK(mapa_, ltdu2);
    PrzebudujGrupy(mapa_, odGrup_, ddo_);
    // A repetition that follows makes the map anew before anything reads
    // it; only the one that ends the pass leaves this map behind. Nothing
    // the repeat depends on changes before it is asked.
    if (!Powtarzaj(PowtorzeniaPoBiezacym()))
        WyznaczZbiorczaMapePokryciaTerminow(mapa_);
    return true;
}

TPraca TPrzebiegiPracy::PracaDlaZasobu(const TPTZasobu& R, const TTermin& T, const TStanGrupyPracy& s, double wsp,
                                       bool doResztyZasobu) const
{
    const TPraca& g = s.doPrzydzielenia;
    if (s.l.WydajnoscAuto) {
        // A count of 0 divides as 1.
        const int32_t c = std::max(1, p_ == 0 ? s.l.Lmin : std::min(T.Pojemnosc, s.l.f));
        // The real share may be fractional but not below 1: 10 units over a count of 4 give 2.5,
        // while 2 over 4 give 0.5, raised to 1.0.
        return {std::max(1, SufitIlorazu(g.tj, c)), std::max(1.0, g.tjR / c)};
    }
    TPraca praca = g;
    // Turns the group's units into R's: 10 in the group at wsp 2 are 5 on R. DodajPraceZasobu
    // turns them back with wsp.
    if (wsp != 1.0) {
        praca.tj = Najblizsza(g.tj / wsp);
        praca.tjR = CalkowiteGdyBliskie(g.tjR / wsp);
    }
    if (doResztyZasobu) {
        // Subtracted in 64 bits, as the difference may leave the int32 range. The result is zero
        // or negative once R has used up its own work.
        praca.tj = ClampToInt32(std::min<int64_t>(praca.tj, int64_t{R.t_doZrobienia} - R.tj_ZuzytyTemp));
        praca.tjR = std::min(praca.tjR, R.t_doZrobieniaR - R.tj_ZuzytyTempR);
    }
    return praca;
}

void TPrzebiegiPracy::OgraniczDoReszty(TStanZasobuPracy& z, const TStanGrupyPracy& s, const TPraca& wPrzedziale)
{
    // With 10 left in the group, 7 of them taken in this slot and 5 asked of the candidate, it is
    // asked for 3.
    if (s.l.WydajnoscAuto)
        z.doPrzydzielenia.tj =
            ClampToInt32(std::min<int64_t>(z.doPrzydzielenia.tj, int64_t{s.doPrzydzielenia.tj} - wPrzedziale.tj));
}

void TPrzebiegiPracy::DodajPraceZasobu(TPraca& wPrzedziale, const TStanZasobuPracy& z, bool WydajnoscAuto,
                                       double wsp)
{
    if (WydajnoscAuto) {
        wPrzedziale.tj = SaturatingAdd(wPrzedziale.tj, z.zuzytyNaHZasobie.tj);
        wPrzedziale.tjR += z.zuzytyNaHZasobie.tjR;
    } else {
        // Candidates do not add up here: at wsp 2 one that took 3 counts as 6, and with 4 already
        // in the slot the result is 6, not 10.
        wPrzedziale.tjR = std::max(wPrzedziale.tjR, TjRNaGrupeZamienna(z.zuzytyNaHZasobie.tjR, wsp));
        wPrzedziale.tj = std::max(wPrzedziale.tj, Najblizsza(z.zuzytyNaHZasobie.tj * wsp));
    }
}

bool TPrzebiegiPracy::DoscZasobow(TStanGrupyPracy& s, const TStanZasobuPracy& z, const TPraca& wPrzedziale) const
{
    s.PojMinZajetaWTerminie = SaturatingAdd(s.PojMinZajetaWTerminie, z.PojMinZajetaNaZasobie);
    if (DoscJednostek(s.PojMinZajetaWTerminie, s.l))
        return true;
    // Shared work can be covered before DoscJednostek is satisfied; from Lmin units on that is
    // enough. wPrzedziale must already include z's work, or the sweep tries one candidate too
    // many.
    return s.PojMinZajetaWTerminie >= s.l.Lmin && s.l.WydajnoscAuto && wPrzedziale.tjR >= s.doPrzydzielenia.tjR;
}

void TPrzebiegiPracy::CzasNaZasobie(const TPTGrupy& G, const TPTZasobu& R, const TStanZasobuPracy& z, bool wPrzod,
                                    int32_t CzasRozp, int32_t CzasZak, ResultOf_whpo_tTrwania& wt) const
{
    const bool stanowisko = !G.wHGrupyK;
    CzasTrwaniaWydajnoscNaZasobie_Stanow_lub_Prac(
        whpo_, stanowisko ? R.wHStanowiska : nullptr, stanowisko ? nullptr : R.whPracownika, kalWiod_, false, wPrzod,
        ClampToInt32(int64_t{z.doPrzydzielenia.tj} - z.zuzytyNaHZasobie.tj),
        z.doPrzydzielenia.tjR - z.zuzytyNaHZasobie.tjR, CzasRozp, CzasZak, 0, 0, 0.0, 0.0, false, wt);
}

void TPrzebiegiPracy::ZapiszPrace(const TPTGrupy& G, TPTZasobu& R, TTermin& U, double w, TStanZasobuPracy& z) const
{
    // UjmijTermin tells work from set-up by this type: 1 is work, 2 adds to the set-up length.
    U.Typ = 1;
    U.tjZuzytyR = w;
    // Taken while the running sums still leave w out.
    U.tjZuzyty = TjCalkowiteZSumyNarastajacejR(whpo_, G, w);
    R.tj_ZuzytyTempR += w;
    // The integer comes from the running real sum, not from each piece: 2.6 and 2.6 make 5.2 and
    // count as 5, where rounding each down would give 4.
    R.tj_ZuzytyTemp = Podloga(R.tj_ZuzytyTempR);
    z.zuzytyNaHZasobie.tjR += w;
    z.zuzytyNaHZasobie.tj = Podloga(z.zuzytyNaHZasobie.tjR);
}

void TPrzebiegiPracy::OdejmijWPrzedziale(TPTGrupy& G, TStanGrupyPracy& s, const TPraca& wPrzedziale) const
{
    s.doPrzydzielenia.tj = ClampToInt32(int64_t{s.doPrzydzielenia.tj} - wPrzedziale.tj);
    s.doPrzydzielenia.tjR -= wPrzedziale.tjR;
    G.tj_BiezacyZuzyty = SaturatingAdd(G.tj_BiezacyZuzyty, wPrzedziale.tj);
    G.tj_BiezacyZuzytyR += wPrzedziale.tjR;
    // Dividing and multiplying by wsp leaves small errors; near-whole values are made whole so
    // that no sliver of work stays open.
    if (zamienna_) {
        s.doPrzydzielenia.tjR = CalkowiteGdyBliskie(s.doPrzydzielenia.tjR);
        G.tj_BiezacyZuzytyR = CalkowiteGdyBliskie(G.tj_BiezacyZuzytyR);
    }
}

void TPrzebiegiPracy::ZaMaloJednostek(const TPTGrupy& G, const TTermin& T)
{
    UsunTerminSumy(G, T);
    // Makes Powtarzaj ask for another repetition even when i2_ is 0.
    powtorz_i2_ = true;
}

bool TPrzebiegiPracy::MozePominacPowtorzenie(const TPTGrupy& G) const
{
    if (p_ != 0 || G.Zalezna || InnaWiodaca(G) || PowtorzeniaPoBiezacym() + 1 >= kMaxPowtorzen)
        return false;
    // Groups before G must be settled, those after it only if dependent: an open independent group
    // behind G does not prevent skipping, an open one ahead of it does.
    bool przed = true;
    for (const auto& g : mapa_.ListaPTGrup) {
        if (g.get() == &G)
            przed = false;
        else if (!g->OK && (przed || g->Zalezna))
            return false;
    }
    return true;
}

void TPrzebiegiPracy::DodajBiezacaPrace() const
{
    for (const auto& g : mapa_.ListaPTGrup) {
        g->tj_Zuzyty = SaturatingAdd(g->tj_Zuzyty, g->tj_BiezacyZuzyty);
        g->tj_ZuzytyR += g->tj_BiezacyZuzytyR;
        if (zamienna_)
            g->tj_ZuzytyR = CalkowiteGdyBliskie(g->tj_ZuzytyR);
    }
}

// Needs DodajBiezacaPrace to have run, as the shortfall before the placement is found by adding
// the current work back. With two groups needing 10, one at 7 after taking 4 and one at 5 after
// taking 1, the largest shortfall falls from 7 to 5, so the result is 2.
void TPrzebiegiPracy::PracaWynikuBezWiodacej() const
{
    double przedR = 0.0, poR = 0.0;
    int64_t przed = 0, po = 0;
    TPraca biezacy;
    for (const auto& g : mapa_.ListaPTGrup) {
        if (zamienna_ && g->Zalezna)
            continue;
        const int32_t D = MaksymalnyTjZDanych(*g, whpo_);
        const double brakPo = D - g->tj_ZuzytyR;
        const double brakPrzed = brakPo + g->tj_BiezacyZuzytyR;
        // A shortfall below 1 counts as none.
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
    // If the largest shortfall did not shrink, because the group furthest behind took nothing, the
    // largest current work of a group not past its requirement is reported instead.
    if (wynik_.tjZuzytyR <= 0) {
        wynik_.tjZuzyty = biezacy.tj;
        wynik_.tjZuzytyR = biezacy.tjR;
    }
}
