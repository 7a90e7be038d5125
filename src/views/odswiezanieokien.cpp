/*
 * Refills the grids of the open windows after the model has changed. OdswiezOkna picks a helper by
 * the kind of view; the helper first selects the given row, then fills the grids from the current
 * model object. A window or model object that is absent is skipped, so a request may come at any
 * time. ZainstalujOdswiezanieOkien puts OdswiezOkna into the model's hook, and the matching
 * removal function clears what it set.
 */
#include "views/odswiezanieokien.h"

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanformzasoby.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "schedule/reharmonogramowanie.h"
#include "views/oknareakcji.h"
#include "views/sg_kalendarze.h"
#include "views/sg_operacje.h"
#include "views/sg_procesy.h"
#include "views/sg_systemprodukcyjny.h"
#include "views/sg_wskaznikiharm.h"
#include "views/sg_zlecenia.h"
#include "views/sg_zleceniadoharm.h"
#include "views/sg_zleceniatest.h"

namespace {

// Selects the row before the grids are filled: what they show beside the
// list (a station's breaks, a worker's competences) follows the selection.
template <class T>
void Wybierz(TStringGrid T::*siatka, int32_t wiersz)
{
    T* okno = Okno<T>();
    if (okno && wiersz >= 0)
        (okno->*siatka).SetRow(wiersz);
}

void System(TStringGrid TStanFormZasoby::*siatka, int32_t wiersz)
{
    Wybierz(siatka, wiersz);
    if (TSystemProdukcyjny* sp = SystemProdukcyjny())
        DaneDoSG(*sp);
}

// The process at the index, or the one the list box names.
void OperacjeProcesu(int32_t indeks)
{
    TProgramProdukcji* pp = ProgramProdukcji();
    if (!pp)
        return;
    // A negative index stands for the process selected in the list box; without that window the
    // index stays -1 and is passed on as such.
    if (indeks < 0) {
        const TStanForm_k1* k1 = Okno<TStanForm_k1>();
        indeks = k1 ? k1->ListBox_ProcesyT.ItemIndex() : -1;
    }
    ProcesDoSG_A(*pp, indeks);
}

void Stanowiska(int32_t wiersz)
{
    System(&TStanFormZasoby::SG_Stanowiska, wiersz);
    if (TSystemProdukcyjny* sp = SystemProdukcyjny())
        StanowiskaTestDoSG(*sp);
    // The row counts workstations, not processes, so it must not be passed on here; -1 keeps the
    // process the list box shows.
    OperacjeProcesu(-1);
}

void Kalendarze(int32_t wiersz)
{
    Wybierz(&TStanFormZasoby::SG_BazaKalendarzy, wiersz);
    if (TBazaKalendarzy* baza = BazaKalendarzy())
        DaneDoSG(*baza);
}

void Zlecenia(int32_t wiersz)
{
    Wybierz(&TStanForm_k1::SG_ZleceniaP, wiersz);
    if (TProgramProdukcji* pp = ProgramProdukcji()) {
        ZleceniaDoSG(*pp);
        ZleceniaDoSG2(*pp);
        // The batches show their orders' data beside their own.
        ZleceniaDoHarmDoSG(*pp);
    }
}

void Procesy(int32_t wiersz)
{
    Wybierz(&TStanForm_k1::SG_ProcesyT, wiersz);
    if (TProgramProdukcji* pp = ProgramProdukcji())
        ProcesyDoSG(*pp);
    // Filling selects the list box's process; the moved one stays selected.
    Wybierz(&TStanForm_k1::SG_ProcesyT, wiersz);
}

} // namespace

// The meaning of wiersz depends on widok: it is a grid row for most views but a process index for
// OperacjeProcesu, and SystemProdukcyjny ignores it. A negative row leaves the selection as it is.
void OdswiezOkna(TWidokModelu widok, int32_t wiersz)
{
    switch (widok) {
    case TWidokModelu::SystemProdukcyjny:
        System(&TStanFormZasoby::SG_Stanowiska, -1);
        break;
    case TWidokModelu::Stanowiska:
        Stanowiska(wiersz);
        break;
    case TWidokModelu::Pracownicy:
        System(&TStanFormZasoby::SG_Pracownicy, wiersz);
        break;
    case TWidokModelu::GrupyKompetencji:
        System(&TStanFormZasoby::SG_GrupyKompetencji, wiersz);
        OperacjeProcesu(-1);
        break;
    case TWidokModelu::Kalendarze:
        Kalendarze(wiersz);
        break;
    case TWidokModelu::Zlecenia:
        Zlecenia(wiersz);
        break;
    case TWidokModelu::Procesy:
        Procesy(wiersz);
        break;
    case TWidokModelu::OperacjeProcesu:
        OperacjeProcesu(wiersz);
        break;
    }
}

void ZainstalujOdswiezanieOkien()
{
    HakOdswiezWidok() = OdswiezOkna;
    SlotyReharmonogramowania().WskaznikiHarmDoSG = WskaznikiHarmDoSG;
    ZainstalujOknaReakcji();
}

void UsunOdswiezanieOkien()
{
    // The hook, the indicator slot and the reaction base's callbacks are cleared together,
    // mirroring the installation.
    HakOdswiezWidok() = nullptr;
    SlotyReharmonogramowania().WskaznikiHarmDoSG = nullptr;
    UsunOknaReakcji();
}
