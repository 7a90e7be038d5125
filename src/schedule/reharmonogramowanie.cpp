/*
 * Plans again from the event time on a separate copy of a schedule, calling higher layers through
 * slots. One function prepares the copy, the other drives the run and hands the resulting list to
 * the windows. The slots sit in one shared instance, so they must be filled before a run.
 */
#include "schedule/reharmonogramowanie.h"

#include "app/obslugaT.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"

TSlotyReharmonogramowania& SlotyReharmonogramowania()
{
    static TSlotyReharmonogramowania sloty;
    return sloty;
}

namespace {

// A copy of HarmDoPrzerobienia that keeps what ran before c and is free
// from c on.
std::unique_ptr<THarm_RS> KopiaOdChwili(THistoriaRS& historia, const THarm_RS& HarmDoPrzerobienia, int32_t c)
{
    const TSlotyReharmonogramowania& sloty = SlotyReharmonogramowania();
    std::unique_ptr<THarm_RS> wh = historia.UtworzHarmonogramRS(&HarmDoPrzerobienia);
    wh->wZdarzeniaKonczacego = nullptr;
    const TProgramProdukcji* pp = ProgramProdukcji();
    if (pp && pp->WywlaszczanieProcesow)
        WywolajSlot(sloty.HPolaNieUstawionePremp, *wh, c);
    else
        WywolajSlot(sloty.HPolaNieUstawione, *wh, c);
    historia.KorektaListyHZlecen(*wh);
    return wh;
}

} // namespace

bool Reharmonogramowanie(THistoriaRS& historia, THarm_RS& HarmDoPrzerobienia)
{
    const TSlotyReharmonogramowania& sloty = SlotyReharmonogramowania();
    // Read once, so the unplacing and both validity limits use the same moment.
    const int32_t c = CzasTablicyZdarzen();
    if (TSystemProdukcyjny* sp = SystemProdukcyjny())
        sp->TworzenieListyPrzerw();
    WywolajSlot(sloty.GeneratorStart);
    std::unique_ptr<THarm_RS> wh = KopiaOdChwili(historia, HarmDoPrzerobienia, c);
    // Written before the new list is set, as that may free this schedule. With c = 480 it is valid
    // up to 480 and the copy from 480.
    HarmDoPrzerobienia.ObowiazujeDo = c;
    wh->ObowiazujeOd = c;
    WywolajSlot(sloty.TworzenieListyAlgorytmow);
    // The algorithms work on copies of wh; once their variants exist
    // nothing needs wh. HarmDoPrzerobienia may go with the earlier list.
    if (sloty.Harmonogramowanie)
        historia.SetBiezacaListaHarmonogramow(sloty.Harmonogramowanie({wh.get()}, true));
    // Must precede the reset, while the pointer still names a live object. With an empty
    // Harmonogramowanie slot the current list stays unchanged.
    historia.ZapomnijHarmonogram(wh.get());
    wh.reset();
    WywolajSlot(sloty.GeneratorEnd);
    TListaHarmonogramow& lista = historia.BiezacaListaHarmonogramow();
    WywolajSlot(sloty.ListaHarmonogramowReakcji, lista);
    WywolajSlot(sloty.ListaHarmonogramowDoCombo, lista);
    WywolajSlot(sloty.ListaHarmonogramowDoTList, lista);
    WywolajSlot(sloty.WskaznikiHarmDoSG, lista);
    WywolajSlot(sloty.ObslugaListyHarmonogramow, true);
    return true;
}
