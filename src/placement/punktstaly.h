// The pass driver that the computations of work and of set-up over the
// coverage map share, forward and backward, with the pieces they build it
// from. Each brings the groups to a common bound: forward to the earliest
// common end, settling the group that ends first; backward to the latest
// common start, settling the group that starts last. The settled groups
// stop limiting the others, which are computed again. GranicaGrupy names
// the bound each computation moves: KoniecOp and KoniecTpz forward,
// PoczatekOp and PoczatekTpz backward.
#pragma once
#include <cstdint>
#include <limits>

#include "coverage/telementlistypokrycia.h"

class THarm_RS;
class THPole;
class TMapaTerminow;
class TOperacjaTech;
class TPTGrupy;
class TPTZasobu;
struct TLiczbyZasobowGrupy;

using GranicaGrupy = int32_t TPTGrupy::*;

// The group whose external id is the operation's leading group id, when
// that id is positive; the last such group in map order.
TPTGrupy* GrupaWiodaca(const TMapaTerminow& mapa, const TOperacjaTech* wo);
// The candidate of the superior workstation of a dependent group, anywhere
// in the map; nullptr for another group or when it is not there.
TPTZasobu* KandydatNadrzedny(const TMapaTerminow& mapa, const TPTGrupy& wptg);
int32_t LiczbaGrupNOK(const TMapaTerminow& mapa);
// Every slot of the group's merged list and of its candidates' lists is
// wholly free again.
void PelnaPojemnoscWolna(TPTGrupy& wptg);

// The slots of ltdu2 leave the working lists and the copies of every
// candidate of the groups not settled.
void UsunTerminyZGrupNOK(TMapaTerminow& mapa, const TListaTerminow& ltdu2);
// Every group's merged list over [od, ddo).
void PrzebudujGrupy(TMapaTerminow& mapa, int32_t od, int32_t ddo);

// Lists rebuilt for every group and repetition of the computations (they
// never run at once); they keep their storage from call to call. The
// placement runs on one thread.
TListaTerminow& ListaSumyTerminow();
TListaTerminow& Ltdu2();

// Where the sum list of a group is built: each candidate's list is cut to
// where the dependent group it leads can serve (that group rebuilt over
// [odZaleznej, ddoZaleznej)) and, with zMapa, to the map's merged list;
// the lists are joined clipped to [od, ddo).
struct TZakresSumy {
    int32_t odZaleznej = 0;
    int32_t ddoZaleznej = 0;
    int32_t od = 0;
    int32_t ddo = 0;
    bool zMapa = true;
};

// The sum list of group G into ListaSumyTerminow over zakres. A dependent G
// keeps only the work slots (tjNieTpz) or set-up slots of its superior
// workstation.
void ZbudujSumeTerminow(TMapaTerminow& mapa, TPTGrupy& G, const TZakresSumy& zakres, bool tjNieTpz);

// Reserves slot j of R within the sum slot T for group G (see
// RezerwujPojemnoscTerminu): R's dependent group, if any, is unsettled
// again (i2 counts it), and G records the reservation.
void ZarezerwujTermin(const THarm_RS& wh, TPTGrupy& G, TPTZasobu& R, std::size_t j, TTermin& T, int32_t Lmin,
                      int32_t& PojMinZajetaNaZasobie, int32_t& pojZarezerwowana, int32_t& i2);

// Integer ceiling of a / b, b at least 1.
int32_t SufitIlorazu(int32_t a, int32_t b);

// Cuts slot i of the list at pkt when pkt lies inside it: the earlier part
// comes before it, free of work, and i follows the later part.
void PrzetnijTermin(TListaTerminow& lista, std::size_t& i, int32_t pkt);

// The field's variant follows the candidate workstation under way (a
// worker changes nothing).
void WariantKandydata(THPole& whpo, const TOperacjaTech* wo, const TPTZasobu& R);

// The pass driver every computation runs. Pass 0 lays every group that has
// something to lay; a pass p > 0 reopens group p - 1 to let it engage up to
// its maximum. A pass repeats until every group is settled or the
// computation stops it, and one that settles every group is kept as the
// map's final copy.
class TPrzebiegi {
public:
    virtual ~TPrzebiegi() = default;
    TPrzebiegi(const TPrzebiegi&) = delete;
    TPrzebiegi& operator=(const TPrzebiegi&) = delete;

protected:
    // wstecz: the bound is a start, and the latest one settles first. The
    // groups' merged lists are rebuilt over [odGrup, ddo); what is laid lies
    // in [od, ddo).
    TPrzebiegi(THarm_RS& wh, const TOperacjaTech* wo, GranicaGrupy granica, bool wstecz, int32_t odGrup,
               int32_t od, int32_t ddo);

    // Every pass; the map then holds the final copy of the last pass that
    // settled every group, or stays as it was when nothing was computed.
    void Przebiegi();

    // Marks the group settled (OK) when it has nothing to lay; called in
    // map order once the leading group is known.
    virtual void PrzygotujGrupe(TPTGrupy& g) = 0;
    // The groups to lay start from their first bound with their slots
    // wholly free, and every group's lists are saved to the copies.
    virtual void PrzygotujGrupyNOK();
    // Whether the pass that reopens H may let it engage a range of
    // resources.
    virtual bool MozeOtworzyc(const TPTGrupy&) const { return true; }
    virtual void Powtorzenie() = 0;
    // After `powtorzenia` repetitions of the pass under way.
    virtual bool Powtarzaj(int32_t powtorzenia) = 0;
    // No further pass runs.
    virtual bool PrzebiegiPrzerwane() const { return false; }
    // A later computation on the map may take it back to the final copies
    // saved here; a map's last one leaves them unread.
    virtual bool KopiaKoncowaCzytanaPozniej() const { return true; }
    // Clears what G used in the last repetition before it is computed again.
    virtual void PrzygotujKrokGrupy(TPTGrupy& G) = 0;
    virtual void TerminySumy(TPTGrupy& G) = 0;
    // When the repetition dropped sum slots or must run again, takes back
    // what the groups reserved, rebuilds the groups and the map (a
    // computation may leave the map to the repetition that follows, which
    // makes it anew), and returns true; the groups are then not settled in
    // this repetition. Otherwise it changes nothing.
    virtual bool CofnijPowtorzenie() = 0;

    // The start of every repetition: the copies pass 0 starts from, no bound
    // found yet. Each computation then builds the map its groups read.
    // The copies are taken lazily, as a repetition often leaves a group's
    // candidates as they were and builds the group's own list anew: a group
    // makes its candidates' copies real when it is computed or gives back
    // what it reserved, hands its own list to its copy when the list is
    // rebuilt, makes it real before the list changes otherwise, and the
    // passes make the rest real when they end.
    void PoczatekPowtorzenia();
    // Computes G over the sum of its candidates' slots in zakres; its bound
    // starts at the end of the sum where the groups meet (ddo backward, od
    // forward). An empty sum ends the sweep, unless pustaKonczy is false.
    void KrokGrupy(TPTGrupy& G, const TZakresSumy& zakres, bool pustaKonczy = true);
    // The end of a repetition: settles the groups that are done first, or
    // takes back the repetition (CofnijPowtorzenie).
    void Rozliczenie();

    // A sum slot in which G could not engage its minimum leaves the
    // candidates: an independent group's through ltdu2 and the computation
    // again, a dependent group's at once from it and its superior.
    void UsunTerminSumy(const TPTGrupy& G, const TTermin& T);
    // With slots in ltdu2: every group, settled or not, gives back what it
    // reserved, the slots leave the groups not settled, every group is
    // rebuilt. Returns whether it did.
    bool CofnijWszystkieGrupy();
    // The units engaged in a sum slot suffice: the minimum in pass 0, as
    // many as may serve in a later pass.
    bool DoscJednostek(int32_t PojMinZajetaWTerminie, const TLiczbyZasobowGrupy& l) const;

    bool InnaWiodaca(const TPTGrupy& G) const { return wiod_ && wiod_ != &G; }
    // Bound a lies beyond bound b in the direction of the computation:
    // later forward, earlier backward.
    bool Dalej(int32_t a, int32_t b) const { return wstecz_ ? a < b : a > b; }

    static constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

    const THarm_RS& wh_;
    TMapaTerminow& mapa_;
    const TOperacjaTech* wo_;
    const GranicaGrupy granica_;
    const bool wstecz_;
    const int32_t odGrup_;
    const int32_t od_;
    const int32_t ddo_;

    TPTGrupy* wiod_ = nullptr;
    // The group the pass under way reopened, or the last one a settlement
    // gave back.
    TPTGrupy* H_ = nullptr;
    // Where pass 0 met: no later pass may go beyond it.
    int32_t granicaPass0_ = 0;
    // Where the independent groups met in this repetition: the first end
    // forward, the latest start backward.
    int32_t granicaWspolna_ = 0;
    // That bound in the last pass that settled every group.
    int32_t granicaUdana_ = 0;
    // The groups not settled.
    int32_t i2_ = 0;
    // Repetitions of the pass under way done so far.
    int32_t powtorzenia_ = 0;
    // The repetitions the one under way stands for beyond itself: sum slots
    // it dropped along with its own, each of which would have taken a
    // repetition back by itself.
    int32_t pominiete_ = 0;
    // The repetitions counted once the one under way ends.
    int32_t PowtorzeniaPoBiezacym() const { return powtorzenia_ + 1 + pominiete_; }
    int32_t p_ = 0;
    bool P_ = true;
    bool bylyObliczenia_ = false;
    bool przebiegUdany_ = false;
    // The copies were just saved by the preparation and nothing has
    // changed since.
    bool kopieZPrzygotowania_ = false;
    // The final copies were saved by the last pass that settled every group
    // and nothing has changed since: the map is what they hold.
    bool kopiaKoncowaBiezaca_ = false;
    // Those final copies are still to be saved from the map: only a change
    // or a later computation needs them.
    bool kopiaKoncowaOdlozona_ = false;
    // A dependent group settles with the others once no independent group
    // is open.
    bool zalezneGdyBrakOtwartych_ = false;
    // The unsettled groups restored from their copies are those whose
    // bound lies after the common one (else before it).
    bool przywracajPozniejsze_;

private:
    // Set-up is computed, not work: it picks the slots and the load that
    // dependent groups are sorted by.
    bool Tpz() const;
    void Przygotuj();
    void OtworzGrupePrzebiegu();
    // One pass; true when it settled every group.
    bool Przebieg();
    // The map is as the last final copies saved it (checked against them
    // while SprawdzanieKopiiKoncowej is on, and then taken as not).
    bool KopiaKoncowaJestMapa() const;
    // While SprawdzanieKopiiKoncowej is on: the map compared with the final
    // copies, saved already, that it must still match; false when off.
    bool SprawdzonaKopiaKoncowa() const;
    // The final copies are saved when the last pass that settled every
    // group left them to be, before the map changes; from then on the map
    // is no longer what they hold.
    void PrzedZmianaMapy();
    void ZapiszOdlozonaKopieKoncowa();
    // The groups at the common bound (all of them when the leading group is
    // there) are settled and stop limiting beyond it; the others that lie
    // beyond it give back what they reserved.
    void RozliczGrupyWGranicy();
    // The unsettled groups on the side przywracajPozniejsze_ names return to
    // their saved copies, unless the leading group is at the common bound.
    void PrzywrocGrupyZaGranica();
};

// The shared working lists are left empty after a computation failed.
void PorzucListyRobocze();
