// The intersection and the join of slot lists, each in two forms: pairwise,
// step by step as the rules are written, which serves any lists; and one
// sweep over both lists, which gives the same result where the lists are
// ordered and disjoint and costs the slots of both instead of every pair.
// The list operations choose (TElementListyPokrycia); the pairwise forms
// stay public so that tests can hold the sweeps to them.
#pragma once
#include <cstdint>
#include <vector>

#include "coverage/telementlistypokrycia.h"

// Starts and ends both rising (never falling): no slot lies inside the one
// before it, so the sweep of the intersection finds every overlap.
bool KonceRosnace(const TListaTerminow& lista);
// Starts never falling.
bool PoczatkiRosnace(const TListaTerminow& lista);
// Every slot longer than 0 and ending at or before the next one starts.
bool RozlaczneDodatnie(const TListaTerminow& lista);

// wynik gets, for every slot P of doIloczynu and every slot T of wlasna
// that overlap (P outside, T inside), T clipped to P with its share of used
// time, and with the smaller capacity when minPojemnosc is set.
void IloczynParami(const TListaTerminow& wlasna, const TListaTerminow& doIloczynu, bool minPojemnosc,
                   TListaTerminow& wynik);
// The same pieces in the same order, for wlasna with rising ends and
// doIloczynu with rising starts.
void IloczynPrzebiegiem(const TListaTerminow& wlasna, const TListaTerminow& doIloczynu, bool minPojemnosc,
                        TListaTerminow& wynik);

// The same intersection where it leaves wlasna's slots whole: true when
// wlasna's starts and ends rise, doIloczynu's starts rise and every slot of
// wlasna lies inside the one slot of doIloczynu it overlaps; wlasna then
// takes the smaller capacities in place when minPojemnosc is set. False
// leaves wlasna as it was, whatever the order of the lists.
bool IloczynPrzebiegiemWMiejscu(TListaTerminow& wlasna, const TListaTerminow& doIloczynu, bool minPojemnosc);

// Joins the slots of L into baza in place: cuts each at the other's bounds,
// adds coinciding pieces into baza and appends the rest, then sorts by
// start. L is used up.
void DolaczParami(TListaTerminow& L, TListaTerminow& baza);
// The joined list of L and baza into wynik, for lists that are both
// disjoint with slots longer than 0.
void DolaczPrzebiegiem(const TListaTerminow& L, const TListaTerminow& baza, TListaTerminow& wynik);
// What DolaczPrzebiegiem makes of the one slot t and baza, left in baza,
// for t longer than 0 and baza disjoint with slots longer than 0, in one
// look at the slots t overlaps.
void DolaczJedenPrzebiegiem(const TTermin& t, TListaTerminow& baza);
// The join of all lists at once, into wynik, for lists that are each
// disjoint with slots longer than 0: the same slots as joining them one by
// one in their order into an empty list with DolaczPrzebiegiem, at the cost
// of one pass over all their bounds.
void DolaczWszystkiePrzebiegiem(const std::vector<const TListaTerminow*>& listy, TListaTerminow& wynik);
