/*
 * Builds and extends the lists of fields that wait to be placed. A run starts with an initial list
 * over all orders, filtered by the phase flags read from O_S at each call; once a field is placed,
 * its neighbours are appended. Neighbours and backward end fields go through one helper that first
 * computes their bound, while forward start fields and pinned fields are pushed with the times
 * they already hold. The two initial passes also set HwPrzod, the direction of each order they
 * handle.
 */
#include "generation/listykandydatow.h"

#include "app/obslugaT.h"
#include "model/tzlecenieprod.h"
#include "platform/pump.h"
#include "schedule/nieustawianiehpol.h"
#include "schedule/sasiedzihpola.h"
#include "schedule/tharm_rs.h"
#include "schedule/terminygraniczne.h"

namespace {

bool FazaPrzypietych()
{
    return O_S && O_S->PlanowanieOperacjiPrzypietych;
}

// An order without a production order is not 'b', so it belongs to the ordinary phase.
bool StatusB(const THZlecenie& whz)
{
    return whz.wZleceniaP && whz.wZleceniaP->Status == u'b';
}

// Any strategy word but "Backward" places the order forward.
bool Wstecz(const THZlecenie& whz)
{
    return whz.wZleceniaP && whz.wZleceniaP->StrategiaHarm == QLatin1String("Backward");
}

// The field joins the list with its bound as a test (see the header).
void Dolacz(THPole& pole, THarm_RS* wh, bool WPrzod, TListaKandydatow& DoListy)
{
    // A placed field keeps its times, which a new bound would overwrite; without a schedule no
    // bound can be computed, yet the field still joins.
    if (wh && !pole.Ustawione) {
        if (WPrzod)
            pole.SettRozp(UstalMinTRozp(*wh, pole, true).TBegin);
        else
            pole.tZak = UstalMaxTZak(*wh, pole, true);
    }
    DoListy.push_back(&pole);
}

} // namespace

bool HProcesBierzeUdzial(const THProces& whp)
{
    // Only the first field decides: a process whose later fields alone are pinned counts as
    // unpinned.
    const bool przypiety = !whp.ListaHPol.empty() && HPolePrzypiete(*whp.ListaHPol.front());
    return przypiety == FazaPrzypietych();
}

void DodajHPoleMozliweDoHarmonogramowania(THProces& whp, const THPole& whpo, TListaKandydatow& DoListy, bool WPrzod)
{
    if (whpo.wHProcesu != &whp)
        return;
    const int32_t pozycja = PozycjaWProcesie(whpo);
    // This must precede the cast: -1 would become the largest size_t, i + 1 would wrap to 0 and
    // the first field would join as a successor.
    if (pozycja < 0)
        return;
    const auto i = static_cast<size_t>(pozycja);
    if (WPrzod) {
        ProcessMessages();
        // With three fields, position 1 yields field 2, and position 2 yields the first field of
        // each successor process. A successor with two predecessors is listed after each of them.
        if (i + 1 < whp.ListaHPol.size())
            Dolacz(*whp.ListaHPol[i + 1], whp.wh, true, DoListy);
        else
            for (THProces* nastepny : whp.ListaNastepnikowHProcesu)
                if (!nastepny->ListaHPol.empty())
                    Dolacz(*nastepny->ListaHPol.front(), whp.wh, true, DoListy);
    } else if (i > 0) {
        Dolacz(*whp.ListaHPol[i - 1], whp.wh, false, DoListy);
    } else {
        for (THProces* poprzedni : whp.ListaPoprzednikowHProcesu)
            if (!poprzedni->ListaHPol.empty())
                Dolacz(*poprzedni->ListaHPol.back(), whp.wh, false, DoListy);
    }
}

void DodajHPolaMozliweDoHarmonogramowania(THZlecenie& whz, const THPole* whpo, TListaKandydatow& DoListy, bool WPrzod)
{
    if (whpo) {
        THProces* whp = whpo->wHProcesu;
        // The phase test covers whpo's own process; fields of neighbouring processes join without
        // it.
        if (whp && whp->wHZlecenia == &whz && HProcesBierzeUdzial(*whp))
            DodajHPoleMozliweDoHarmonogramowania(*whp, *whpo, DoListy, WPrzod);
        return;
    }
    if (WPrzod) {
        for (const auto& whp : whz.ListaHProcesow)
            if (whp->ListaPoprzednikowHProcesu.empty() && !whp->ListaHPol.empty() && HProcesBierzeUdzial(*whp))
                DoListy.push_back(whp->ListaHPol.front().get());
        return;
    }
    THProces* glowny = whz.wHProcesuGlownego;
    if (glowny && !glowny->ListaHPol.empty() && HProcesBierzeUdzial(*glowny))
        Dolacz(*glowny->ListaHPol.back(), glowny->wh, false, DoListy);
}

void DodajHPolaPrzypiete(const THZlecenie& whz, TListaKandydatow& DoListy)
{
    for (const auto& whp : whz.ListaHProcesow)
        for (const auto& pole : whp->ListaHPol)
            if (HPolePrzypiete(*pole))
                DoListy.push_back(pole.get());
}

void TworzenieListyPoczatkowejOperacji_wszystkie_HZlecenia(THarm_RS& wh, TListaKandydatow& Lomdh_FWD,
                                                          TListaKandydatow& Lomdh_BWD)
{
    const bool fazaZablokowanych = O_S && O_S->PlanowanieOperacjiZablokowanych;
    for (const auto& whz : wh.ListaHZlecen) {
        // Both sides are booleans, so one comparison serves both phases: 'b' orders pass when the
        // flag is on, the others when it is off. A skipped order keeps its HwPrzod.
        if (StatusB(*whz) != fazaZablokowanych)
            continue;
        whz->HwPrzod = !Wstecz(*whz);
        DodajHPolaMozliweDoHarmonogramowania(*whz, nullptr, whz->HwPrzod ? Lomdh_FWD : Lomdh_BWD, whz->HwPrzod);
    }
}

void TworzenieListyOperacjiPrzypietych_wszystkie_HZlecenia(THarm_RS& wh, TListaKandydatow& Lomdh_FWD)
{
    for (const auto& whz : wh.ListaHZlecen) {
        if (!StatusB(*whz))
            DodajHPolaPrzypiete(*whz, Lomdh_FWD);
        // Outside the condition on purpose: 'b' orders give no fields here but still turn forward.
        whz->HwPrzod = true;
    }
}
