/*
 * Puts a pooled reservation back to its empty state for reuse.
 */
#include "coverage/tptrezerwacjaterminu.h"

void TPTRezerwacjaTerminu::Wyczysc() noexcept
{
    wPTGrupy = nullptr;
    wPTZasobu = nullptr;
    ListaZarezerwowanychTerminow.clear();
}
