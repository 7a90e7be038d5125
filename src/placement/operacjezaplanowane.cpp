/*
 * Books a field at its planned times without any search. The slot is written first, and the
 * occupancy, the field's times and the worker's copy all follow from it.
 */
#include "placement/operacjezaplanowane.h"

#include "coverage/listyzajetosci.h"
#include "coverage/uzupelnieniazasobu.h"
#include "model/toperacjatech.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "schedule/tharm_rs.h"
#include "schedule/wyszukiwanie.h"

void UstawOperacjeZaplanowana(THarm_RS& wh, THPole& whpo)
{
    const TWariantOperacji* ww = whpo.wWariantu;
    THStanowisko* whs = HStanowiskoWariantu(wh, ww);
    if (!whs)
        return;
    whs->ListaHPol.push_back(&whpo);
    TUzupelnienieHPola* wuz = DodajUzupelnienie(*whs, whpo, nullptr, nullptr);
    // Without an operation behind the variant only the type is set, and the slot keeps the times
    // it was made with.
    wuz->ZmienTermin(0, [ww](TTermin& termin) {
        if (const TOperacjaTech* op = ww->wOpTech) {
            termin.Trozp = op->WirtaLonDataStart;
            termin.Tzak = op->WirtaLonDataStop;
        }
        termin.Typ = 1;
    });
    // Read back from the slot, so that field and slot agree.
    const TTermin& termin = *wuz->ListaZajmowanychTerminow.front();
    DodajDoListyZajetosci(whpo, wuz, whs->ListaZajetosci, 1);
    whpo.SettRozp(termin.Trozp);
    whpo.tZak = termin.Tzak;

    THPracownik* whp = HPracownikByIDPracownika(wh, ww->wStanowiska->Id);
    if (!whp)
        return;
    whp->ListaHPol.push_back(&whpo);
    // Copied only now that the slot holds its final times.
    DodajDoListyZajetosci(whpo, KopiujUzupelnienie(*whp, *wuz, true), whp->ListaZajetosci, 1);
}
