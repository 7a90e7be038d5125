#include "coverage/tptrezerwacjaterminu.h"

void TPTRezerwacjaTerminu::PrzeniesPamiecList(TPTRezerwacjaTerminu& cel) noexcept
{
    cel.ListaZarezerwowanychTerminow.swap(ListaZarezerwowanychTerminow);
    cel.ListaZarezerwowanychTerminow.clear();
}
