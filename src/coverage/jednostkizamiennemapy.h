// Substitute units read off the coverage map: the coefficient of a
// candidate workstation, the whole units of one piece of work from the
// running sums of the groups, and a group's work amount from the data.
#pragma once
#include <cstdint>

class THPole;
class TPTGrupy;
class TPTZasobu;

// WspZamiennej of the field's variant on the candidate's workstation; 1.0
// without a candidate, a workstation or such a variant.
double WspZamiennejPT(const THPole& whpo, const TPTZasobu* wptz);

// The whole units of a piece of tjR real units in the group: in the
// workstation group under substitute units its floor; otherwise the units
// its running sum crosses. The running sum is the group's work before the
// piece plus what its candidates took in it; a dependent group of an
// external group id above 0 counts every dependent group of that id in the
// schedule's map with it.
int32_t TjCalkowiteZSumyNarastajacejR(const THPole& whpo, const TPTGrupy& wptg, double tjR);

// The group's work amount from the model data: pieces times the
// requirement's own unit time, else the chosen variants' longest; for the
// workstation group the reference amount under substitute units.
int32_t MaksymalnyTjZDanych(const TPTGrupy& wptg, const THPole& whpo);
