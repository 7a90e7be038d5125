/*
 * Creates ledger resources in the shared production system and appends blocks to a resource's
 * history. Block numbers come from a counter in O_S, so they run on across resources.
 */
#include "support/zasobyksiegi.h"

#include "app/obslugaT.h"
#include "model/ksiegarezerwacji.h"
#include "model/tgrupakompetencji.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"

namespace zorv::test {

TZasobyKsiegi DodajZasobyKsiegi(const QStringList& grupy)
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    TZasobyKsiegi z;
    z.Stanowisko = sp.DodajStanowisko(nullptr, nullptr);
    z.Stanowisko->Nazwa = QStringLiteral("Tokarka");
    z.Pracownik = sp.DodajPracownika(nullptr, nullptr, true);
    z.Pracownik->Nazwa = QStringLiteral("Kowalski");
    for (const QString& id : grupy) {
        TGrupaKompetencji* g = sp.DodajGrupeKompetencji(nullptr);
        g->Id = id;
        z.Pracownik->DodajKompetencje(z.Pracownik, g, 1);
    }
    return z;
}

TBC_Block* BlokKsiegi(ZASOB& zasob, int32_t typ, int32_t od, int32_t do_, const QString& wlasciciel,
                      const TBC_Block* z0)
{
    TBC_Block* b = DodajBC_Blok(z0, zasob.ListaBC_Historia);
    // The counter holds the last number used: at 4, the new block gets 5 and the counter stays at
    // 5.
    b->Block_Id = ++O_S->BC_IndeksOstatniegoBloku;
    b->Block_typeInt = typ;
    // With z0 given, od and do_ are ignored and the period made from z0 is kept; type and owner
    // are still set from the arguments.
    if (!z0) {
        b->wOkresu->SetPoczatekInt(od);
        b->wOkresu->SetKoniecInt(do_);
    }
    b->Owner = wlasciciel;
    return b;
}

} // namespace zorv::test
