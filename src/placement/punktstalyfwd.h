// The pieces that the forward computations of work and of set-up over the
// coverage map share: both bring the groups to a common end by settling the
// group that ends first and computing the others again. KoniecGrupy names
// the end each of them moves (KoniecOp for work, KoniecTpz for set-up).
#pragma once
#include <cstdint>
#include <limits>

#include "coverage/telementlistypokrycia.h"

class THarm_RS;
class TMapaTerminow;
class TOperacjaTech;
class TPTGrupy;
class TPTZasobu;

using KoniecGrupy = int32_t TPTGrupy::*;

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

// A pass p > 0 reopens the group at position p - 1: one that may engage a
// range of resources becomes unsettled, a dependent one that is not settled
// starts again; either way its reservations go back and i2 becomes 1.
void OtworzGrupePrzebiegu(TMapaTerminow& mapa, int32_t p, const TOperacjaTech* wo, int32_t& i2);

// The slots of ltdu2 leave the working lists and the copies of every
// candidate of the groups not settled.
void UsunTerminyZGrupNOK(TMapaTerminow& mapa, const TListaTerminow& ltdu2);
// Every group's merged list over [od, ddo).
void PrzebudujGrupy(TMapaTerminow& mapa, int32_t od, int32_t ddo);

// The groups that end at minKoniec (all of them when the leading group
// does) are settled and stop limiting after it; the others that end later
// give back what they reserved. P false settles none.
void RozliczGrupyWKoncu(TMapaTerminow& mapa, KoniecGrupy koniec, int32_t minKoniec, const TPTGrupy* wiod, bool P,
                        int32_t& i2);
// The unsettled groups that end after minKoniec return to their saved
// copies, unless the leading group ends there.
void PrzywrocGrupyPoKoncu(TMapaTerminow& mapa, KoniecGrupy koniec, int32_t minKoniec, const TPTGrupy* wiod);

// Lists rebuilt for every group and repetition of either computation (they
// never run at once); they keep their storage from call to call. The
// placement runs on one thread.
TListaTerminow& ListaSumyTerminow();
TListaTerminow& Ltdu2();

// The sum list of group G into ListaSumyTerminow: each candidate's list cut
// to where the dependent group it leads can serve (that group rebuilt over
// [odZaleznej, ddo)) and to the map's merged list, then joined, clipped to
// [od, ddo). A dependent G keeps only the work slots (tjNieTpz) or set-up
// slots of its superior workstation.
void ZbudujSumeTerminow(TMapaTerminow& mapa, TPTGrupy& G, int32_t odZaleznej, int32_t od, int32_t ddo,
                        bool tjNieTpz);

// Reserves slot j of R within the sum slot T for group G (see
// RezerwujPojemnoscTerminu): R's dependent group, if any, is unsettled
// again (i2 counts it), and G records the reservation.
void ZarezerwujTermin(const THarm_RS& wh, TPTGrupy& G, TPTZasobu& R, std::size_t j, TTermin& T, int32_t Lmin,
                      int32_t& PojMinZajetaNaZasobie, int32_t& pojZarezerwowana, int32_t& i2);

// Integer ceiling of a / b, b at least 1.
int32_t SufitIlorazu(int32_t a, int32_t b);

// The pass driver both computations run. Pass 0 lays every group that has
// something to lay; a pass p > 0 reopens group p - 1 (OtworzGrupePrzebiegu).
// A pass repeats until every group is settled or the computation stops it,
// and one that settles every group is kept as the map's final copy.
class TPrzebiegiFwd {
public:
    virtual ~TPrzebiegiFwd() = default;
    TPrzebiegiFwd(const TPrzebiegiFwd&) = delete;
    TPrzebiegiFwd& operator=(const TPrzebiegiFwd&) = delete;

protected:
    // odGrup: from where the groups' merged lists are rebuilt; od: the start
    // of what is laid; ddo: the end of the search window.
    TPrzebiegiFwd(THarm_RS& wh, const TOperacjaTech* wo, KoniecGrupy koniec, int32_t odGrup, int32_t od,
                  int32_t ddo);

    // Every pass; the map then holds the final copy of the last pass that
    // settled every group, or stays as it was when nothing was computed.
    void Przebiegi();

    // Marks the group settled (OK) when it has nothing to lay; called in
    // map order once the leading group is known.
    virtual void PrzygotujGrupe(TPTGrupy& g) = 0;
    virtual void Powtorzenie() = 0;
    // After `powtorzenia` repetitions of the pass under way.
    virtual bool Powtarzaj(int32_t powtorzenia) const = 0;
    // Clears what G used in the last repetition before it is computed again.
    virtual void PrzygotujKrokGrupy(TPTGrupy& G) = 0;
    virtual void TerminySumy(TPTGrupy& G) = 0;
    // When the repetition dropped sum slots or must run again, takes back
    // what the groups reserved and returns true; the groups are then not
    // settled in this repetition.
    virtual bool CofnijPowtorzenie() = 0;

    // The start of every repetition: the map's merged list of the groups not
    // settled, the copies pass 0 starts from, no end found yet.
    void PoczatekPowtorzenia();
    // Computes G over the sum of its candidates' slots, cut at koniecSumy.
    void KrokGrupy(TPTGrupy& G, int32_t koniecSumy);
    // The end of a repetition: settles the groups that end first, or takes
    // back the repetition (CofnijPowtorzenie).
    void Rozliczenie();

    bool InnaWiodaca(const TPTGrupy& G) const { return wiod_ && wiod_ != &G; }

    static constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

    const THarm_RS& wh_;
    TMapaTerminow& mapa_;
    const TOperacjaTech* wo_;
    const KoniecGrupy koniec_;
    const int32_t odGrup_;
    const int32_t od_;
    const int32_t ddo_;

    TPTGrupy* wiod_ = nullptr;
    // No later pass may end later than pass 0.
    int32_t koniecPass0_ = 0;
    // The first end among the independent groups in this repetition.
    int32_t minKoniec_ = kMaxInt;
    // That end in the last pass that settled every group.
    int32_t koniecUdany_ = 0;
    // The groups not settled.
    int32_t i2_ = 0;
    int32_t p_ = 0;
    bool P_ = true;
    bool bylyObliczenia_ = false;
    bool przebiegUdany_ = false;

private:
    // Set-up is computed, not work: it picks the slots and the load that
    // dependent groups are sorted by.
    bool Tpz() const;
    void Przygotuj();
    // One pass; true when it settled every group.
    bool Przebieg();
};

// The shared working lists are left empty after a computation failed.
void PorzucListyRobocze();
