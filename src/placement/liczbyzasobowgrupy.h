// How many resources of one group of a coverage map serve a field at once:
// for the workstation group the operation's counts, for a competence group
// those of the operation's requirement of it.
#pragma once
#include <cstdint>

class TOperacjaTech;
class TPTGrupy;

struct TLiczbyZasobowGrupy {
    int32_t Lmin = 1;
    int32_t Lmax = 1;
    // The work is shared among the resources engaged.
    bool WydajnoscAuto = false;
    // Resources may be exchanged while the field runs.
    bool ZamianaZasobow = false;
    // min(Lmax, number of candidates).
    int32_t f = 0;
};

// A competence group that the operation does not require counts 1 to 1.
TLiczbyZasobowGrupy LiczbyZasobowGrupy(const TPTGrupy& wptg, const TOperacjaTech* wo);
