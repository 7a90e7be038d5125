// What the commit of a field keeps current on a resource it books: the
// resource's own occupancy list and its kept load, and for a worker the
// lists of the competence groups that hold him. Both are taken as they
// stand before the commit changes the resource, and brought forward after
// it has booked the field's new complement into the list, so that the next
// placement neither rebuilds the list nor walks the resource's fields. Only
// a field new to the resource qualifies: a rebuild and the walk count every
// complement of each listed field, so for a field already there they would
// count more than the new complement.
#pragma once
#include <array>
#include <cstdint>

class THGrupaKompetencji;
class THPole;
class THZasob;
class TUzupelnienieHPola;

struct TZapisNaZasobie {
    // A worker's groups, as many as are kept track of; a group beyond them
    // is simply rebuilt when next asked for.
    static constexpr int32_t kGrup = 8;

    bool lista = false;
    bool obciazenie = false;
    // The groups holding the worker whose lists were current, and how many
    // times each lists him.
    std::array<THGrupaKompetencji*, kGrup> grupy{};
    std::array<int32_t, kGrup> razy{};
    int32_t grup = 0;
};

// Before the commit puts pole on whz; naZasobie: whether whz's fields
// already list pole (the commit looks that up anyway).
TZapisNaZasobie PrzedZapisem(const THZasob& whz, const THPole& pole, bool naZasobie);
// After the commit has put pole on whz with the single complement wuz and
// booked it into whz's own list.
void PoZapisie(THZasob& whz, const TUzupelnienieHPola& wuz, const TZapisNaZasobie& przed);
