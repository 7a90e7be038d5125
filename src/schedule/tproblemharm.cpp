/*
 * Builds, on the first call, the one shared table that pairs members of a problem entry with their
 * names; the pointer wOperacjiZ is left out.
 */
#include "schedule/tproblemharm.h"

#define POLE(field) Field<TProblemHarm>(#field, "TProblemHarm", &TProblemHarm::field)

const TFieldTable<TProblemHarm>& TProblemHarm::Pola()
{
    static const TFieldTable<TProblemHarm> pola = {
        POLE(Waga),
        POLE(Czas),
        POLE(Kod),
        POLE(IdZlecenia),
        POLE(IdOperacji),
        POLE(KodOperacji),
        POLE(NazwaOperacji),
        POLE(IdStanowiska),
        POLE(Opis),
        POLE(Przyczyna),
        POLE(Podpowiedz),
    };
    return pola;
}
#undef POLE
