/*
 * Carries occupancy data forward across a booking. PrzedZapisem records which lists and load are
 * current while the resource is still unchanged, and PoZapisie takes that record after the booking
 * and updates just what it marks, so an empty record makes it do nothing.
 */
#include "coverage/zapisnazasobie.h"

#include <algorithm>

#include "coverage/budowalistzajetosci.h"
#include "coverage/listyzajetosci.h"
#include "schedule/tharm_rs.h"
#include "schedule/thgrupakompetencji.h"
#include "platform/rzutowanie.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzasob.h"
#include "schedule/zapytaniaharmonogramu.h"

namespace {

// The current lists of the competence groups that hold the worker.
void GrupyPracownika(const THPracownik& whp, TZapisNaZasobie& z)
{
    if (!whp.wh)
        return;
    for (const auto& whgk : whp.wh->ListaHGrupKompetencji) {
        const auto& pracownicy = whgk->ListaHPracownikow;
        const auto razy = std::count(pracownicy.begin(), pracownicy.end(), &whp);
        // A stale list must stay out of the record, because PoZapisie confirms the group lists it
        // finds there as current.
        if (razy == 0 || z.grup == TZapisNaZasobie::kGrup || !ListaZajetosciAktualna(*whgk))
            continue;
        z.grupy[static_cast<std::size_t>(z.grup)] = whgk.get();
        z.razy[static_cast<std::size_t>(z.grup)] = static_cast<int32_t>(razy);
        ++z.grup;
    }
}

} // namespace

TZapisNaZasobie PrzedZapisem(const THZasob& whz, const THPole& pole, bool naZasobie)
{
    TZapisNaZasobie z;
    z.lista = ListaZajetosciAktualna(whz);
    z.obciazenie = ObciazenieDoPrzyrostu(whz);
    if (const auto* whp = Rzutuj<const THPracownik, THStanowisko, THGrupaKompetencji>(&whz))
        GrupyPracownika(*whp, z);
    // With nothing current there is nothing to carry forward, so the walk over the complements is
    // skipped.
    if (!z.lista && !z.obciazenie && z.grup == 0)
        return z;
    bool maUzupelnienie = false;
    whz.ListaUzupelnienHPol.DlaPola(&pole, [&maUzupelnienie](const TUzupelnienieHPola&) { maUzupelnienie = true; });
    // The empty record drops what was gathered above, so PoZapisie will not confirm lists that
    // lack a correct increment.
    if (maUzupelnienie || naZasobie)
        return {};
    return z;
}

void PoZapisie(THZasob& whz, const TUzupelnienieHPola& wuz, const TZapisNaZasobie& przed)
{
    if (przed.lista)
        PotwierdzListeZajetosci(whz);
    if (przed.obciazenie)
        DodajDoObciazenia(whz, wuz);
    if (!wuz.whPole)
        return;
    // A complement without slots books its field's span on a group, which
    // the group then follows.
    const bool rozpietosc = wuz.ListaZajmowanychTerminow.empty();
    for (int32_t i = 0; i < przed.grup; ++i) {
        THGrupaKompetencji& whgk = *przed.grupy[static_cast<std::size_t>(i)];
        // A group that lists the worker twice gets the complement booked twice, and one
        // confirmation then covers the whole change.
        for (int32_t k = 0; k < przed.razy[static_cast<std::size_t>(i)]; ++k) {
            DodajDoListyZajetosci(whgk, *wuz.whPole, &wuz);
            if (rozpietosc)
                DodajRozpietosc(whgk, *wuz.whPole);
        }
        PotwierdzListeZajetosci(whgk);
    }
}
