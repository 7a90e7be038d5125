/*
 * Turns a disturbance event into candidate schedules and lets the planner accept one of them. The
 * event table's slot starts TworzenieListyWariantowH, which prepares wh, runs the reactions on it,
 * lists the result and settles the history's current list, in that order. The variants do not come
 * back as return values: the rescheduling slot leaves the address of their list in
 * listaHarmonogramow_, which listing, counting and acceptance then read. The history's hook can
 * clear that pointer, so its readers allow for nullptr.
 */
#include "generation/tbazareakcji.h"

#include <exception>

#include "app/obslugaT.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/podzial.h"
#include "schedule/nieustawianiehpol.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/ttablicazdarzen.h"
#include "schedule/wyszukiwanie.h"

TPowiazaniaBazyReakcji& PowiazaniaBazyReakcji()
{
    static TPowiazaniaBazyReakcji powiazania;
    return powiazania;
}

TBazaReakcji::TBazaReakcji()
{
    ListaReakcji.push_back(std::make_unique<TR_M_WSTRZ>());
    ListaReakcji.push_back(std::make_unique<TR_O_WSTRZ>());
    // The three handlers set here capture this, so the destructor has to empty them before the
    // object goes. Each assignment replaces the earlier handler, so a second base would take the
    // slots over from the first.
    PowiazaniaTablicyZdarzen().TworzenieListyWariantowH = [this] { TworzenieListyWariantowH(); };
    SlotyReharmonogramowania().ListaHarmonogramowReakcji = [this](TListaHarmonogramow& lista) {
        listaHarmonogramow_ = &lista;
    };
    // The history frees the variants: the base lets go of them first, and
    // of its working schedule too when the history empties before model
    // objects go.
    HakPuszczenieBiezacejListy() = [this](bool Czyszczenie) {
        listaHarmonogramow_ = nullptr;
        if (Czyszczenie)
            wh.reset();
    };
}

TBazaReakcji::~TBazaReakcji()
{
    HakPuszczenieBiezacejListy() = nullptr;
    SlotyReharmonogramowania().ListaHarmonogramowReakcji = nullptr;
    PowiazaniaTablicyZdarzen().TworzenieListyWariantowH = nullptr;
    Czyszczenie();
}

int32_t TBazaReakcji::LiczbaWariantow() const
{
    // Giving 0 without a list lets ModyfikacjaH use one range check for both "no list" and "number
    // too high".
    return listaHarmonogramow_ ? static_cast<int32_t>(listaHarmonogramow_->size()) : 0;
}

void TBazaReakcji::Czyszczenie()
{
    listaHarmonogramow_ = nullptr;
    wh.reset();
}

bool TBazaReakcji::PrzygotujWh(THistoriaRS& historia, TZdarzenie& E)
{
    const THarm_RS* przyjety = historia.HarmonogramOdniesienia();
    if (!przyjety) {
        ShowMessage(QStringLiteral("Brak zaakceptowanego harmonogramu - nie można utworzyć wariantów."));
        return false;
    }
    wh = historia.UtworzHarmonogramRS(przyjety);
    wh->ObowiazujeOd = CzasTablicyZdarzen();
    wh->wZdarzeniaKonczacego = &E;
    // Unplacing comes before the split, so the interrupted field is looked for in a schedule
    // already cleared from the event on. With no such field HPoleOddzielone stays as the copy has
    // it.
    HPolaNieUstawione(*wh, E.CzasWystapienia);
    if (THPole* F = PrzerwaneHPole(*wh, &E))
        wh->HPoleOddzielone = PodzielHPoleWChwili(F, E.CzasWystapienia, &E);
    return true;
}

void TBazaReakcji::WariantyReakcji(const TZdarzenie& E)
{
    for (const auto& reakcja : ListaReakcji) {
        if (!reakcja->SprawdzWarunki(E))
            continue;
        // The applicable reactions share one wh, none gets its own copy. Only exceptions derived
        // from std::exception are held here; another kind would end the whole flow.
        try {
            reakcja->Wariantowanie(E, *wh);
        } catch (const std::exception&) {
            ShowMessage(QStringLiteral("can't create any variants of ") + reakcja->NazwaKlasy());
        }
        ProcessMessages();
    }
}

void TBazaReakcji::WariantyDoHistorii(THistoriaRS& historia)
{
    // Addresses are compared, not contents: the variants are shown only if the list handed over is
    // the history's own current one. Otherwise an empty list replaces the schedules of an earlier
    // run.
    if (listaHarmonogramow_ == &historia.BiezacaListaHarmonogramow())
        historia.PokazBiezacaListe();
    else
        historia.SetBiezacaListaHarmonogramow({});
    WywolajSlot(SlotyReharmonogramowania().WskaznikiHarmDoSG, historia.BiezacaListaHarmonogramow());
}

void TBazaReakcji::TworzenieListyWariantowH()
{
    // The flow pumps messages: nothing else may change the model meanwhile.
    const TBusyGuard zajety;
    TZdarzenie* E = BiezaceZdarzenie;
    THistoriaRS* historia = HistoriaRS();
    if (!E || !historia || !PrzygotujWh(*historia, *E))
        return;
    // Reset only after the preparation succeeded, so a refused event keeps the earlier variants,
    // and before the reactions run, so an old list cannot pass for this event's result.
    listaHarmonogramow_ = nullptr;
    WariantyReakcji(*E);
    WariantyDoCombo();
    WariantyDoHistorii(*historia);
}

void TBazaReakcji::WariantyDoCombo()
{
    // The schedule before the disturbance takes position 0, so variant Nr n sits at position n and
    // a list of size 1 means no variants.
    QStringList pozycje{QStringLiteral("the schedule before the disturbance")};
    if (listaHarmonogramow_) {
        int32_t nr = 0;
        for (const auto& V : *listaHarmonogramow_) {
            V->Nr = ++nr;
            pozycje << OpisShort(*V, 30);
        }
    }
    WywolajSlot(PowiazaniaBazyReakcji().WariantyDoCombo, pozycje);
    if (pozycje.size() == 1)
        ShowMessage(QStringLiteral("the current database can't find solutions"));
}

bool TBazaReakcji::ModyfikacjaH()
{
    TZdarzenie* E = BiezaceZdarzenie;
    THistoriaRS* historia = HistoriaRS();
    const TPowiazaniaBazyReakcji& okna = PowiazaniaBazyReakcji();
    const int32_t wybrany = okna.WybranyWariant ? okna.WybranyWariant() : -1;
    // Position 0 and the -1 of a missing window are both refused. With three variants 1 to 3 pass,
    // and choosing 2 takes element 1 of the list.
    if (!E || E->Zalatwione || !historia || wybrany < 1 || wybrany > LiczbaWariantow())
        return false;
    std::unique_ptr<THarm_RS> kopia = historia->UtworzHarmonogramRS((*listaHarmonogramow_)[wybrany - 1].get());
    kopia->ObowiazujeOd = CzasTablicyZdarzen();
    historia->HistoriaZmianHarmonogramu.push_back(std::move(kopia));
    // The argument is the zero-based position of the copy just added: 2 when it is the third
    // entry.
    WywolajSlot(okna.HistoriaH, static_cast<int32_t>(historia->HistoriaZmianHarmonogramu.size()) - 1);
    E->Zalatwione = true;
    WywolajSlot(okna.Label2, QStringLiteral(" set disturbance time after: ") + QString::number(CzasTablicyZdarzen()));
    WywolajSlot(okna.ZdarzeniaDoSG);
    return true;
}

TReakcja* TBazaReakcji::WskaznikReakcji(const QString& className) const
{
    for (auto it = ListaReakcji.rbegin(); it != ListaReakcji.rend(); ++it)
        if ((*it)->NazwaKlasy() == className)
            return it->get();
    return nullptr;
}
