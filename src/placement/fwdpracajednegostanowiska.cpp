#include "placement/fwdpracajednegostanowiska.h"

#include <algorithm>
#include <vector>

#include "coverage/scalanielist.h"
#include "coverage/tmapaterminow.h"
#include "model/procedury.h"
#include "model/toperacjatech.h"
#include "placement/calkowite.h"
#include "placement/przebiegipracy.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/tharm_rs.h"
#include "schedule/wyszukiwanie.h"

namespace {

using L = TElementListyPokrycia;

class TPracaJednegoStanowiska : public TPrzebiegiPracy {
public:
    TPracaJednegoStanowiska(THarm_RS& wh, THPole& whpo, ResultOf_whpo_tTrwania& wynik, const TOperacjaTech* wo,
                            int32_t od, int32_t ddo, bool test, bool doRezerwacji)
        : TPrzebiegiPracy(wh, whpo, wynik, wo, &TPTGrupy::KoniecOp, false, od, od, ddo), whs_(wh), test_(test),
          doRezerwacji_(doRezerwacji)
    {
    }

    // Whether the map is of the kind laid straight; works out the work and
    // where it ends in the first slot.
    bool Mozliwa();
    void Poloz();

private:
    // As the forward work computation: pass 0 reads the whole window.
    TZakresSumy ZakresSumy(const TPTGrupy&) const override { return {odGrup_, ddo_, od_, ddo_}; }
    // The group has work to lay: it is not settled.
    void PrzygotujGrupe(TPTGrupy& g) override
    {
        g.tj_BiezacyZuzyty = 0;
        g.OK = false;
    }
    // Not run: the one sum slot is laid by Poloz.
    void TerminySumy(TPTGrupy&) override {}

    TPTGrupy& Grupa() const { return *mapa_.ListaPTGrup.front(); }
    TPTZasobu& Kandydat() const { return *Grupa().ListaPTZasobow.front(); }
    bool JednaGrupaJedenKandydat() const;
    // The consolidation and the start of the computation, up to the sum list.
    void Przygotuj();
    // The work on the first slot, reserved, and the group settled.
    void PolozWPierwszym(const TTermin& pierwszy);
    // Only the reserved slot stays; the group and the map are rebuilt.
    void TylkoZarezerwowany();

    THarm_RS& whs_;
    const bool test_;
    // Only what the booking reads is laid: no list of the group or the map,
    // no copy.
    const bool doRezerwacji_;
    TStanGrupyPracy s_;
    TStanZasobuPracy z_;
    ResultOf_whpo_tTrwania czas_;
    // The work the slot takes, as the group counts it. The candidate starts
    // with nothing laid, so once the slot's work is written on it this is
    // what its work in the slot comes to.
    TPraca wPrzedziale_;
};

bool TPracaJednegoStanowiska::JednaGrupaJedenKandydat() const
{
    if (mapa_.ListaPTGrup.size() != 1)
        return false;
    const TPTGrupy& g = Grupa();
    if (g.wHGrupyK || g.Zalezna || g.ListaPTZasobow.size() != 1 || g.maxT <= 0 || g.maxTpz != 0)
        return false;
    const TPTZasobu& c = Kandydat();
    return c.wHStanowiska && c.ListaDuplikatow.empty() && c.tpz_doZrobienia == 0 && c.tj_ZuzytyTemp == 0
           && c.tj_ZuzytyTempR == 0.0 && !c.ListaPokryciaTerminow.empty();
}

bool TPracaJednegoStanowiska::Mozliwa()
{
    if (!wynik_.OK || !wo_ || wo_->WirtaLonId_GrupaWiodaca > 0 || zamienna_ || !JednaGrupaJedenKandydat())
        return false;
    const TPTGrupy& g = Grupa();
    const TPTZasobu& c = Kandydat();
    s_.l = LiczbyZasobowGrupy(g, wo_);
    // The field's operation counts no work in substitute units: the
    // candidate's factor is 1, and the running sum is the group's own.
    if (s_.l.Lmin != 1 || s_.l.Lmax != 1 || s_.l.WydajnoscAuto
        || ZamiennaWJednostkachOperacji(OperacjaTechHPola(whpo_)))
        return false;
    // The first slot, as the sum slot and as the candidate's slot. The
    // candidate's slots lie apart in the window: the group's list, the map's
    // and the sum are copies of them, and cutting the candidate's slots to
    // the map leaves them as they are.
    const TListaTerminow& lista = c.ListaPokryciaTerminow;
    const TTermin& S = lista.front();
    if (S.Trozp != od_ || lista.back().Tzak > ddo_ || !RozlaczneDodatnie(lista) || S.Pojemnosc <= 0)
        return false;
    s_.doPrzydzielenia = {g.maxT, g.maxTR};
    z_.doPrzydzielenia = PracaDlaZasobu(c, S, s_, 1.0, true);
    if (!(z_.doPrzydzielenia.tjR > 0) || int64_t{S.Tzak} - S.Trozp < z_.doPrzydzielenia.tj)
        return false;
    CzasNaZasobie(g, c, z_, true, S.Trozp, S.Tzak, czas_);
    // The slot takes the whole: nothing is left to the group or the
    // candidate. What one unit of factor 1 lays there counts whole for the
    // group, its integer part the floor of its real one.
    const double w = czas_.tjZuzytyR;
    wPrzedziale_.tjR = std::max(wPrzedziale_.tjR, w);
    wPrzedziale_.tj = std::max(wPrzedziale_.tj, Podloga(w));
    return w > 0 && S.Trozp < czas_.koniec && czas_.koniec <= S.Tzak && z_.doPrzydzielenia.tjR <= w
           && s_.doPrzydzielenia.tjR - wPrzedziale_.tjR <= 0;
}

void TPracaJednegoStanowiska::Poloz()
{
    Przygotuj();
    PolozWPierwszym(Kandydat().ListaPokryciaTerminow.front());
    // The group adds the work of this placement to the work it used.
    TPTGrupy& g = Grupa();
    g.tj_Zuzyty = SaturatingAdd(g.tj_Zuzyty, g.tj_BiezacyZuzyty);
    g.tj_ZuzytyR += g.tj_BiezacyZuzytyR;
    PracaWynikuBezWiodacej();
    TylkoZarezerwowany();
}

void TPracaJednegoStanowiska::Przygotuj()
{
    TPTGrupy& g = Grupa();
    TPTZasobu& c = Kandydat();
    // Wholly free, and the group's list is the candidate's.
    for (TTermin& t : c.ListaPokryciaTerminow)
        t.Poj_Wolna = t.Pojemnosc;
    if (!doRezerwacji_)
        L::KopiowanieListy(c.ListaPokryciaTerminow, g.ListaPokryciaTerminow);
    // The workstation group's order kept or taken, as the sort of one group
    // leaves it.
    if (test_)
        whs_.indeksKolejnosciGrupy = 0;
    else
        g.indeksKolejnosciGrupy = whs_.indeksKolejnosciGrupy;
    // The maxima of the group, raised to its candidate's, are the map's.
    g.maxT = std::max(g.maxT, c.t_doZrobienia);
    g.maxTR = std::max(g.maxTR, c.t_doZrobieniaR);
    g.maxTpz = std::max(g.maxTpz, c.tpz_doZrobienia);
    mapa_.maxTj = std::max(0, g.maxT);
    mapa_.maxTjR = std::max(0.0, g.maxTR);
    mapa_.maxTpz = std::max(0, g.maxTpz);
    PrzygotujGrupe(g);
    // As the preparation of the groups to lay, for the one group and its
    // one candidate, whose copies are all that is taken: the group's lazily,
    // as its list is built anew, the candidate's for real, as its slots
    // are written on. The map's own list is only ever replaced.
    if (!doRezerwacji_) {
        g.UtworzKopieWGrupie(true);
        c.UtrwalKopie();
    }
    // The step of a group neither dependent nor leading.
    g.tj_BiezacyZuzyty = 0;
    g.tj_BiezacyZuzytyR = 0.0;
    c.tj_ZuzytyTemp = 0;
    c.tj_ZuzytyTempR = 0.0;
    g.KoniecOp = od_;
    c.Aktywny = true;
    c.ZnacznikTestowy = 0;
}

void TPracaJednegoStanowiska::PolozWPierwszym(const TTermin& pierwszy)
{
    TPTGrupy& g = Grupa();
    TPTZasobu& c = Kandydat();
    WariantKandydata(whpo_, wo_, c);
    TListaTerminow& lista = c.ListaPokryciaTerminow;
    // Read before the list may move.
    const int32_t koniecPierwszego = pierwszy.Tzak;
    const int32_t e = czas_.koniec;
    if (e < lista.front().Tzak) {
        // The rest of the slot after the work, where it takes nothing, goes
        // with the other slots not reserved: kept only where it holds taken
        // units.
        if (lista.front().Poj_Zajeta != 0) {
            TTermin reszta = lista.front();
            reszta.Trozp = e;
            reszta.tjZuzyty = 0;
            reszta.tjZuzytyR = 0.0;
            lista.insert(lista.begin() + 1, reszta);
        }
        lista.front().Tzak = e;
    }
    TTermin& praca = lista.front();
    const double w = czas_.tjZuzytyR;
    praca.Typ = 1;
    praca.tjZuzytyR = w;
    // Taken while the running sum still leaves w out.
    praca.tjZuzyty = TjCalkowiteZSumyR(static_cast<long double>(g.tj_ZuzytyRPrzedKawalkiem) + c.tj_ZuzytyTempR, w);
    // The candidate started from nothing and takes w, more than 0, whose
    // floor the group counts as well.
    c.tj_ZuzytyTempR = w;
    c.tj_ZuzytyTemp = wPrzedziale_.tj;
    g.KoniecOp = std::max(g.KoniecOp, std::min(praca.Tzak, e));
    // The reservation of the slot's unit: the slot lies apart from the
    // others, so the list needs no cut and only this slot is taken.
    const int32_t pojZarezerwowana = std::min(praca.Poj_Wolna, s_.l.Lmin);
    praca.Poj_Wolna -= pojZarezerwowana;
    praca.Poj_Zajeta += pojZarezerwowana;
    c.ZnacznikTestowy = 1;
    g.KoniecOp = std::max(g.KoniecOp, std::min(koniecPierwszego, e));
    // The slot's work joins the group's current work; nothing reads what
    // the group still had to lay after it.
    g.tj_BiezacyZuzyty = SaturatingAdd(g.tj_BiezacyZuzyty, wPrzedziale_.tj);
    g.tj_BiezacyZuzytyR += wPrzedziale_.tjR;
    // The group's list is built anew below; its copy is the list it had.
    if (!doRezerwacji_)
        g.UtrwalKopiePrzedPrzebudowa();
    g.OK = true;
}

void TPracaJednegoStanowiska::TylkoZarezerwowany()
{
    TPTGrupy& g = Grupa();
    TListaTerminow& lista = Kandydat().ListaPokryciaTerminow;
    std::erase_if(lista, [](const TTermin& t) { return t.Poj_Zajeta == 0; });
    if (doRezerwacji_)
        return;
    L::KopiowanieListy(lista, g.ListaPokryciaTerminow);
    L::KopiowanieListy(lista, mapa_.ListaPokryciaTerminow);
}

} // namespace

bool FWD_PracaJednegoStanowiska(THarm_RS& wh, THPole& whpo, const TOperacjaTech* wo, int32_t od, int32_t ddo,
                                bool test, bool doRezerwacji, ResultOf_whpo_tTrwania& wynik)
{
    if (!wh.MapaTerminow)
        return false;
    TPracaJednegoStanowiska praca(wh, whpo, wynik, wo, od, ddo, test, doRezerwacji);
    if (!praca.Mozliwa())
        return false;
    praca.Poloz();
    return true;
}

TSprawdzanie& SprawdzaniePracyJednegoStanowiska()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}
