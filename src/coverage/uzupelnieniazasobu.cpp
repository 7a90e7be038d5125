/*
 * Creates and copies complements, which tie a resource to a field and carry the slots booked
 * there, and reads back from them what a resource gives a field and when a worker finishes. In the
 * copy, the resource's list owns the complement through a unique_ptr, while the field's list holds
 * a plain pointer to the same object.
 */
#include "coverage/uzupelnieniazasobu.h"

#include <algorithm>
#include <cstddef>

#include "coverage/czaswykorzystany.h"
#include "coverage/telementlistypokrycia.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/tstanowisko.h"
#include "platform/rounding.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"
#include "schedule/tuzupelnieniehpola.h"

TUzupelnienieHPola* DodajUzupelnienie(THZasob& whz, THPole& whpo, const TKompetencja* wk, THGrupaKompetencji* whgk)
{
    const bool przerwa = whpo.JestPrzerwa();
    // Only an own time needs the work booked so far, and it must be taken
    // before the new complement counts in it.
    const bool czasWlasny = wk && wk->tWlasny >= 0;
    const int32_t wykorzystany = czasWlasny && !przerwa ? CzasTrwaniaWykorzystany(whz, whpo, whgk) : 0;
    TUzupelnienieHPola* wuz = whz.DodajUzupelnienieBezTerminow(&whpo, whgk);
    if (!wk || przerwa)
        wuz->DodajTermin(whpo.tRozp(), whpo.tZak);
    if (!wk)
        return wuz;
    if (!czasWlasny) {
        wuz->DodajTermin(whpo.tRozp(), whpo.tZak);
    } else if (wykorzystany < wk->tWlasny) {
        // What is left of the own time; a slot never ends before it starts.
        const int32_t tr = SaturatingAddInt32(whpo.tRozp(), wk->korektaRozpoczecia);
        // With a field start of 100, a correction of 5, an own time of 30 and 10 already used, the
        // slot runs from 105 to 125. The additions saturate, so extreme values stop at the int32_t
        // limits instead of overflowing.
        wuz->DodajTermin(tr, SaturatingAddInt32(tr, SaturatingAddInt32(wk->tWlasny, -wykorzystany)));
    }
    return wuz;
}

TUzupelnienieHPola* KopiujUzupelnienie(THZasob& whz, const TUzupelnienieHPola& wuz0, bool DodacDoWhpo)
{
    whz.ListaUzupelnienHPol.push_back(std::make_unique<TUzupelnienieHPola>(wuz0.whPole, wuz0.whGrupyKompetencji));
    // The raw pointer stays valid when the list grows, because it points at the heap object and
    // not at the list entry.
    TUzupelnienieHPola* wuz = whz.ListaUzupelnienHPol.back().get();
    wuz->IdGrupyZasobowWirtaLon = wuz0.IdGrupyZasobowWirtaLon;
    wuz->RezerwujTerminy(wuz0.ListaZajmowanychTerminow.size());
    for (const TTermin* t : wuz0.ListaZajmowanychTerminow)
        wuz->DodajKopieTerminu(*t);
    if (DodacDoWhpo && wuz->whPole)
        wuz->whPole->ListaUzupelnien.push_back(wuz);
    return wuz;
}

std::unique_ptr<TTermin> UtworzTermin(const TTermin* wt0)
{
    return std::make_unique<TTermin>(TElementListyPokrycia::UtworzTermin(wt0));
}

QString KompetencjaZasobuWHPolu(const THZasob& whz, const THPole& whpo)
{
    if (const auto* whs = dynamic_cast<const THStanowisko*>(&whz))
        return whs->wStanowiska ? whs->wStanowiska->Workcenter : QString();
    if (!dynamic_cast<const THPracownik*>(&whz))
        return QString();
    const auto& lista = whz.ListaUzupelnienHPol;
    const auto pierwsze =
        std::find_if(lista.begin(), lista.end(), [&whpo](const auto& wuz) { return wuz->whPole == &whpo; });
    if (pierwsze == lista.end())
        return QString();
    const THGrupaKompetencji* whgk = (*pierwsze)->whGrupyKompetencji;
    return whgk && whgk->wGrupyKompetencji ? whgk->wGrupyKompetencji->Id : QString();
}

int32_t KoniecPracy(const THPracownik& whp)
{
    for (auto it = whp.ListaHPol.rbegin(); it != whp.ListaHPol.rend(); ++it) {
        const THPole* pole = *it;
        if (!pole || pole->JestPrzerwa())
            continue;
        int32_t wynik = 0;
        // A visited complement with slots overwrites the result and one without leaves it alone,
        // so ends of 40, none and 25 give 25: the last one visited, not the latest end.
        whp.ListaUzupelnienHPol.DlaPola(pole, [&wynik](const TUzupelnienieHPola& wuz) {
            if (!wuz.ListaZajmowanychTerminow.empty())
                wynik = wuz.ListaZajmowanychTerminow.back()->Tzak;
        });
        // A field whose complements have no slots yields 0 and passes the question to the field
        // before it.
        if (wynik > 0)
            return wynik;
    }
    return 0;
}
