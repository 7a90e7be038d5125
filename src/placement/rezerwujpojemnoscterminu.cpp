/*
 * Books units of one slot in a fixed order: the sum slot is charged first, then the candidate's
 * own list and its duplicates are cut by the same amount.
 */
#include "placement/rezerwujpojemnoscterminu.h"

#include <algorithm>

#include "coverage/tptzasobu.h"
#include "schedule/tharm_rs.h"

void RezerwujPojemnoscTerminu(const THarm_RS& wh, TPTZasobu& R, const TTermin& U, TTermin& T, int32_t a,
                              int32_t& PojMinZajetaNaZasobie, int32_t& pojZarezerwowana)
{
    if (wh.PrzydzialOsobnychZasobow)
        a = 1;
    // U is a slot of R's list, which the update cuts: its interval is kept
    // apart first.
    const TTermin wt = U;
    pojZarezerwowana = std::min(wt.Poj_Wolna, a);
    // With 2 units already counted for this resource, taking 3 moves only 1 more from free to
    // taken in T; taking 2 or fewer moves nothing.
    if (pojZarezerwowana > PojMinZajetaNaZasobie) {
        const int32_t roznica = pojZarezerwowana - PojMinZajetaNaZasobie;
        T.Poj_Wolna -= roznica;
        T.Poj_Zajeta += roznica;
        PojMinZajetaNaZasobie = pojZarezerwowana;
    }
    TElementListyPokrycia::AktualizacjaListy(R.ListaPokryciaTerminow, wt, pojZarezerwowana, true);
    R.AktualizacjaTerminu_NaZasobachDublowanych(wt, pojZarezerwowana);
}
