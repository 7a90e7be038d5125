// Merged coverage of a coverage map: of one group (the join of its
// candidates' free slots, capacities summed), of every group, and of the
// whole map (the intersection of the groups, capacity the scarcest).
#pragma once
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/sprawdzanie.h"

class TMapaTerminow;
class TPTGrupy;

// Rebuilds the group's working list as the join of its candidates' working
// lists over [od, ddo), in candidate order.
void WyznaczZbiorczaListePokryciaTerminow(TPTGrupy& wptg, int32_t od, int32_t ddo);
// The same joined member by member, as the general list operation does;
// serves members whose slots overlap, and tests hold the one pass to it.
void WyznaczZbiorczaListePokryciaTerminowPoKolei(TPTGrupy& wptg, int32_t od, int32_t ddo);
// For a group whose merged list is read, before it is rebuilt, only for
// whether the groups meet (PustaZbiorczaMapaPokryciaTerminow) and for its
// excess (WyznaczNadwyzkePonadWymaganaPojemnosc): its working list becomes
// a stand-in holding only the stretches the join over [od, ddo) covers,
// NadwyzkaZastepcza the join's excess, and the group is marked
// (ListaZastepcza) until it is rebuilt. Built where three or more members
// have disjoint slots longer than 0 there and no free capacity below 0;
// false otherwise, with nothing done. The map is built only from groups
// rebuilt since.
bool ZbudujListeZastepcza(TPTGrupy& wptg, int32_t od, int32_t ddo);
// For tests: while `sprawdzaj` is set, the join is built as well and the
// stand-in is compared with it, and each stand-in the map's list would be
// built from counts as a difference; the list kept is the join.
TSprawdzanie& SprawdzanieListZastepczych();
// Where the group's merged list over [od, ddo) begins (nothing when it is
// empty), found without building the list. Where it begins at dosc or
// before, the first such start found may be given instead: enough for a
// caller that only asks whether it begins after dosc.
std::optional<int32_t> PoczatekZbiorczejListyPokryciaTerminow(const TPTGrupy& wptg, int32_t od, int32_t ddo,
                                                              int32_t dosc = std::numeric_limits<int32_t>::min());
// The group no longer limits anything in [a, b): capacity 2147483647, type 0.
void LuzujListePokryciaTerminowWPrzedziale(TPTGrupy& wptg, int32_t a, int32_t b);
// For tests: while `sprawdzaj` is set, a loosening joined into the list in
// place is joined by the general list operation too, and the two lists are
// compared; the comparisons are counted, and those that differ.
TSprawdzanie& SprawdzanieLuzowania();
// Every group's merged coverage over the whole time axis.
void WyznaczZbiorczeListyPokryciaTerminow_wPTGrupach(TMapaTerminow& mapa);

// The map's working list: the first group's coverage intersected with
// every later group that is not dependent; returns its total length.
int32_t WyznaczZbiorczaMapePokryciaTerminow(TMapaTerminow& mapa);
// Whether WyznaczZbiorczaMapePokryciaTerminow would leave the map's list
// empty, found without building it (the list is left as it is).
bool PustaZbiorczaMapaPokryciaTerminow(const TMapaTerminow& mapa);
// The same over the groups that are not OK, dependent ones included;
// empty when every group is OK.
int32_t WyznaczZbiorczaMapePokryciaTerminowWGrupachNOK(TMapaTerminow& mapa);
