// Rescheduling at the event time: new variants of a schedule from the
// current time of the event table on, made by every algorithm of the
// settings.
//
// The generation run, the algorithm and reaction bases, the unplacing of
// fields, the rescheduling driver and the Gantt chart belong to higher
// layers; they fill the slots below. An empty slot is skipped.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "schedule/thistoriars.h"

struct TSlotyReharmonogramowania {
    // The progress display of a run (O_S.GeneratorStart, GeneratorEnd).
    std::function<void()> GeneratorStart;
    std::function<void()> GeneratorEnd;
    // Unplacing from a moment on: with pre-emption (splitting the fields
    // that span it and finishing those before), or without.
    std::function<void(THarm_RS& wh, int32_t OdChwili)> HPolaNieUstawionePremp;
    std::function<void(THarm_RS& wh, int32_t OdChwili)> HPolaNieUstawione;
    // Unplacing the order of whpo from whpo on and every later order from
    // the event time on.
    std::function<void(THarm_RS& wh, THPole& whpo)> HPolaNieUstawioneOd;
    // The algorithm base: its list made from the settings, and every
    // algorithm run on a copy of each schedule of tl (the random ones with
    // useRandom); the new schedules come back owned by the caller.
    std::function<void()> TworzenieListyAlgorytmow;
    std::function<TListaHarmonogramow(const std::vector<THarm_RS*>& tl, bool useRandom)> Harmonogramowanie;
    // The current list shown: the reaction base's list of variants, the
    // schedule window's variant combo, the main window's schedule list, the
    // indicator grid, and the schedule window's controls for a list.
    std::function<void(TListaHarmonogramow& lista)> ListaHarmonogramowReakcji;
    std::function<void(TListaHarmonogramow& lista)> ListaHarmonogramowDoCombo;
    std::function<void(TListaHarmonogramow& lista)> ListaHarmonogramowDoTList;
    std::function<void(TListaHarmonogramow& lista)> WskaznikiHarmDoSG;
    std::function<void(bool jestLista)> ObslugaListyHarmonogramow;
    // The rescheduling driver (THarm_RS.ReHarmonogramowanie); its result is
    // whether the schedule is correct.
    std::function<bool(THarm_RS& wh, bool ZmianaWariantu)> ReHarmonogramowanie;
    // The selection marks of the Gantt chart removed.
    std::function<void(THarm_RS& wh)> UsunZaznaczeniaNaGancie;
};
TSlotyReharmonogramowania& SlotyReharmonogramowania();

// Calls the slot when it is filled.
template <class Slot, class... Argumenty>
void WywolajSlot(const Slot& slot, Argumenty&&... argumenty)
{
    if (slot)
        slot(std::forward<Argumenty>(argumenty)...);
}

// The variants of HarmDoPrzerobienia from the event time c on: the
// resources' breaks merged, a copy unplaced from c (with pre-emption when
// the programme allows it), the missing orders added; HarmDoPrzerobienia
// is valid up to c, the copy from c; every algorithm (random ones too)
// makes its variants of the copy, which become the current list, and the
// windows show them. The copy is freed once the variants exist, and so,
// by the new list, are the schedules of the earlier one (HarmDoPrzerobienia
// with them when it was one). Always True.
bool Reharmonogramowanie(THistoriaRS& historia, THarm_RS& HarmDoPrzerobienia);
