// The groups of a map that is cut to the groups' maximum counts of
// resources after its consolidation, and what is built for them before.
#pragma once
#include <cstdint>

class TMapaTerminow;
class TOperacjaTech;
class TPTGrupy;

// The cut will rebuild the group from its first candidates: it is
// independent, may not exchange resources, and more of its candidates than
// its maximum have slots and no duplicates, which nothing before the cut
// takes away.
bool ObcinanaPoKonsolidacji(const TMapaTerminow& mapa, const TPTGrupy& g, const TOperacjaTech* wo);

// Where the map is cut (obcinana) and the cut will rebuild g, g's merged
// list over [od, ddo) is read before only for whether the groups meet and
// for its excess: it gets the stand-in list that serves both (see
// ZbudujListeZastepcza). False when it did not, and g is to be rebuilt.
bool ZastepczaPrzedObcieciem(const TMapaTerminow& mapa, TPTGrupy& g, const TOperacjaTech* wo, int32_t od,
                             int32_t ddo, bool obcinana);
