// What one group of the coverage map took on one candidate: copies of the
// slots taken, with their capacities at that moment, so that a failed step
// can give them back. Owned by the reserving group
// (TPTGrupy.ListaRezerwacjiTerminow).
#pragma once
#include "coverage/telementlistypokrycia.h"

class TPTGrupy;
class TPTZasobu;

class TPTRezerwacjaTerminu {
public:
    // The candidate's group: the reserving group, or for a duplicate the
    // duplicate's own group.
    TPTGrupy* wPTGrupy = nullptr;
    TPTZasobu* wPTZasobu = nullptr;
    TListaTerminow ListaZarezerwowanychTerminow;

    // For the pool: back to the state at creation; the slot list keeps its
    // storage.
    void Wyczysc() noexcept;
};
