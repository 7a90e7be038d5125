// Taking one unplaced field off a workstation while its occupancy list
// stays current.
#pragma once

class THStanowisko;
class THPole;

// An unplaced field leaves the workstation with its complements there, and
// the workstation's occupancy list is built again; a placed field is left
// alone.
void UsunHPoleZlisty(THStanowisko& whs, const THPole& whpo);
