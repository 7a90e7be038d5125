/*
 * Shuffles the orders first, because their process lists are then reshuffled in the new sequence.
 */
#include "generation/losowakolejnosczlecen.h"

#include "schedule/sortowania.h"
#include "schedule/tharm_rs.h"

void LosowaKolejnoscHZlecen(THarm_RS& wh)
{
    WymieszajPrzesuwajac(wh.ListaHZlecen);
    for (const auto& zlecenie : wh.ListaHZlecen)
        SortujListyHProcesow(*zlecenie);
}
