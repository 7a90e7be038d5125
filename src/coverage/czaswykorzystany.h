// The work and set-up already booked for a field's operation on a
// resource or over a resource group, so that placement knows how much of
// the operation is still to be placed.
//
// Booked work counts the complements of the same order operation in the
// same process, through the same competence group, leaving out breaks;
// booked set-up the set-up slots of the same technological operation in
// the same process and order. A break field and a field without a variant
// have none. Each sum reads, on the resources it reads, only the
// complements of the field's process (found through the resource's index).
#pragma once
#include <cstdint>
#include <vector>

class THarm_RS;
class THGrupaKompetencji;
class THPole;
class THStanowisko;
class THZasob;

// The work booked for whpo's operation on whz through whgk (none for a
// workstation).
int32_t CzasTrwaniaWykorzystany(const THZasob& whz, const THPole& whpo, const THGrupaKompetencji* whgk);
// The set-up booked for whpo's operation on whz.
int32_t CzasTpzWykorzystany(const THZasob& whz, const THPole& whpo);
// Over the workstations of the chosen variants: the summed booked work
// of complements without a group, or with TpzNieTj the largest booked
// set-up of one workstation.
int32_t CzasTrwaniaLacznieWykorzystanyNaHStanowiskach(const THarm_RS& wh, const THPole& whpo, bool TpzNieTj);
// Both of those at once, each workstation read once.
struct TCzasyWykorzystane {
    int32_t tj = 0;
    int32_t tpz = 0;
};
TCzasyWykorzystane CzasyLacznieWykorzystaneNaHStanowiskach(const THarm_RS& wh, const THPole& whpo);
// Booked work (or set-up) over the chosen workstations (whgk nil) or the
// chosen workers of whgk, their slots joined first so that coinciding
// slots of several resources add up their taken capacity: under
// automatic efficiency each work slot counts its taken capacity times its
// work. Work on a workstation is scaled by the variant's substitute
// coefficient. TjZuzytyR gets the real twin of the work.
int32_t CzasTrwaniaLacznieWykorzystanyNaHZasobach_2(const THarm_RS& wh, const THGrupaKompetencji* whgk,
                                                    const THPole& whpo, bool TpzNieTj, double& TjZuzytyR);
// Both of those at once, work with its real twin and set-up: a placement
// asks for both, and mostly nothing of the operation is booked yet.
struct TCzasyNaHZasobach {
    int32_t tj = 0;
    double tjR = 0.0;
    int32_t tpz = 0;
};
// Over the workstations (whgk nil), stanowiska, when given, gets the
// workstation of each chosen variant as the sums looked it up (nullptr for
// none), in the order of ListaWybranychWariantow; it stays empty where the
// field needs no look-up.
TCzasyNaHZasobach CzasyLacznieWykorzystaneNaHZasobach_2(const THarm_RS& wh, const THGrupaKompetencji* whgk,
                                                       const THPole& whpo,
                                                       std::vector<THStanowisko*>* stanowiska = nullptr);
