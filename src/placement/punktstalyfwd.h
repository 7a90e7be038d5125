// The pieces that the forward computations of work and of set-up over the
// coverage map share: both bring the groups to a common end by settling the
// group that ends first and computing the others again. KoniecGrupy names
// the end each of them moves (KoniecOp for work, KoniecTpz for set-up).
#pragma once
#include <cstdint>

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
