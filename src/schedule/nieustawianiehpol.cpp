#include "schedule/nieustawianiehpol.h"

#include <algorithm>
#include <vector>

#include "app/obslugaT.h"
#include "model/procedury.h"
#include "model/toperacjazlec.h"
#include "model/tzlecenieprod.h"
#include "schedule/podzial.h"
#include "schedule/sasiedzihpola.h"
#include "schedule/tharm_rs.h"
#include "schedule/ttablicazdarzen.h"
#include "schedule/usuwanienieustawionych.h"
#include "schedule/zakanczaniehpol.h"

namespace {

// An order locked by its own flag and by the status of its production order.
bool ZlecenieZablokowaneB(const THPole& whpo)
{
    const THZlecenie* hz = whpo.wHProcesu ? whpo.wHProcesu->wHZlecenia : nullptr;
    return hz && hz->Zablokowane() && hz->wZleceniaP && hz->wZleceniaP->Status == u'b';
}

// Whether the phase of the run keeps the field's state as it is.
bool FazaZachowuje(const THPole& whpo)
{
    if (O_S && O_S->PlanowanieOperacjiPrzypietych)
        return false;
    if (O_S && O_S->PlanowanieOperacjiZablokowanych)
        return HPolePrzypiete(whpo);
    return HPolePrzypiete(whpo) || ZlecenieZablokowaneB(whpo);
}

} // namespace

bool HPolePrzypiete(const THPole& whpo)
{
    return whpo.wOperacjiZ && whpo.wOperacjiZ->DataStartMin() == whpo.wOperacjiZ->DataStartMax;
}

bool UstawioneFalseJesliMozliwe(THPole& whpo, int32_t OdChwili)
{
    if (!FazaZachowuje(whpo) && !whpo.Zakonczone && !whpo.Zablokowane && whpo.tRozp() >= OdChwili)
        whpo.Ustawione = false;
    return !whpo.Ustawione;
}

namespace {

template <class It>
void NieUstawZakres(It od, It doKonca, int32_t OdChwili)
{
    for (; od != doKonca; ++od)
        UstawioneFalseJesliMozliwe(**od, OdChwili);
}

template <class Zakres>
void NieUstawZakres(const Zakres& pola, int32_t OdChwili)
{
    NieUstawZakres(pola.begin(), pola.end(), OdChwili);
}

// The fields of whp from position `od` to its end (forward) or to its start.
void NieUstawWProcesie(THProces& whp, size_t od, bool StratForward, int32_t OdChwili)
{
    auto& pola = whp.ListaHPol;
    if (StratForward)
        NieUstawZakres(pola.begin() + static_cast<std::ptrdiff_t>(od), pola.end(), OdChwili);
    else
        NieUstawZakres(pola.rend() - static_cast<std::ptrdiff_t>(od) - 1, pola.rend(), OdChwili);
}

// Every field of every process reached from whp along the structure; each
// process once, however many paths lead to it.
void NieUstawSasiednie(const THProces& whp, bool StratForward, int32_t OdChwili, std::vector<const THProces*>& odwiedzone)
{
    const auto& sasiednie = StratForward ? whp.ListaNastepnikowHProcesu : whp.ListaPoprzednikowHProcesu;
    for (THProces* p : sasiednie) {
        if (std::find(odwiedzone.begin(), odwiedzone.end(), p) != odwiedzone.end())
            continue;
        odwiedzone.push_back(p);
        NieUstawZakres(p->ListaHPol, OdChwili);
        NieUstawSasiednie(*p, StratForward, OdChwili, odwiedzone);
    }
}

// The operation fields on the schedule's workstations running across the
// moment, each once.
std::vector<THPole*> PolaPrzezChwile(const THarm_RS& wh, int32_t chwila)
{
    std::vector<THPole*> pola;
    for (const auto& whs : wh.ListaHStanowisk)
        for (THPole* pole : whs->ListaHPol)
            if (!pole->JestPrzerwa() && pole->wHProcesu && pole->tRozp() < chwila && pole->tZakonczenia() > chwila
                && std::find(pola.begin(), pola.end(), pole) == pola.end())
                pola.push_back(pole);
    return pola;
}

} // namespace

void HPolaNieUstawione(THZlecenie& whz, int32_t OdChwili)
{
    for (const auto& whp : whz.ListaHProcesow)
        NieUstawZakres(whp->ListaHPol, OdChwili);
}

void HPolaNieUstawione(THarm_RS& wh, int32_t OdChwili)
{
    for (const auto& whz : wh.ListaHZlecen)
        HPolaNieUstawione(*whz, OdChwili);
}

void HPolaNieUstawioneOd(THProces& whp, int32_t OdChwili, const THPole* whpo, bool StratForward)
{
    const auto& pola = whp.ListaHPol;
    size_t od = StratForward ? 0 : pola.size() - 1;
    if (whpo) {
        const int32_t pozycja = whpo->wHProcesu == &whp ? PozycjaWProcesie(*whpo) : -1;
        if (pozycja < 0)
            return;
        od = static_cast<size_t>(pozycja);
    }
    if (!pola.empty())
        NieUstawWProcesie(whp, od, StratForward, OdChwili);
    std::vector<const THProces*> odwiedzone{&whp};
    NieUstawSasiednie(whp, StratForward, OdChwili, odwiedzone);
}

void HPolaNieUstawioneOd(THZlecenie& whz, const THPole& whpo)
{
    if (whpo.wHProcesu && whpo.wHProcesu->wHZlecenia == &whz)
        HPolaNieUstawioneOd(*whpo.wHProcesu, CzasTablicyZdarzen(), &whpo, whz.HwPrzod);
}

void HPolaNieUstawioneOd(THarm_RS& wh, const THPole& whpo)
{
    THZlecenie* whz = whpo.wHProcesu ? whpo.wHProcesu->wHZlecenia : nullptr;
    const auto it = std::find_if(wh.ListaHZlecen.begin(), wh.ListaHZlecen.end(),
                                 [whz](const auto& z) { return z.get() == whz; });
    if (it == wh.ListaHZlecen.end())
        return;
    HPolaNieUstawioneOd(*whz, whpo);
    const int32_t czas = CzasTablicyZdarzen();
    for (auto dalej = std::next(it); dalej != wh.ListaHZlecen.end(); ++dalej)
        HPolaNieUstawione(**dalej, czas);
}

void HPolaNieUstawionePremp(THarm_RS& wh, int32_t OdChwili)
{
    ToReportWindow(QStringLiteral("podział hPól"));
    // The part split off books nothing: no resource lists it, so the
    // removal of unplaced fields could never take a booking of it back.
    for (THPole* pole : PolaPrzezChwile(wh, OdChwili))
        PodzielHPoleWChwili(pole, OdChwili, BiezaceZdarzenie);
    ZakanczanieHPol(wh, CzasTablicyZdarzen());
    HPolaNieUstawione(wh, OdChwili);
    UsunNieUstawioneHPola(wh);
}
