// What the commit of a field keeps current on a resource it books: the
// resource's own occupancy list and its kept load. Both are taken as they
// stand before the commit changes the resource, and brought forward after
// it has booked the field's new complement into the list, so that the next
// placement neither rebuilds the list nor walks the resource's fields. Only
// a field new to the resource qualifies: a rebuild and the walk count every
// complement of each listed field, so for a field already there they would
// count more than the new complement.
#pragma once

class THPole;
class THZasob;
class TUzupelnienieHPola;

struct TZapisNaZasobie {
    bool lista = false;
    bool obciazenie = false;
};

// Before the commit puts pole on whz.
TZapisNaZasobie PrzedZapisem(const THZasob& whz, const THPole& pole);
// After the commit has put pole on whz with the single complement wuz and
// booked it into whz's own list.
void PoZapisie(THZasob& whz, const TUzupelnienieHPola& wuz, const TZapisNaZasobie& przed);
