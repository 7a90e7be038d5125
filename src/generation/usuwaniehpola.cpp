/*
 * Drops an unplaced field first and rebuilds occupancy second, so the new list is made without it.
 */
#include "generation/usuwaniehpola.h"

#include "coverage/budowalistzajetosci.h"
#include "schedule/thstanowisko.h"
#include "schedule/usuwanienieustawionych.h"

void UsunHPoleZlisty(THStanowisko& whs, const THPole& whpo)
{
    if (whpo.Ustawione)
        return;
    UsunHPoleZlist(whs, whpo);
    BudujListeZajetosci(whs);
}
