// The reaction base: one for the process. When a disturbance event enters
// the system it builds candidate schedule variants from the latest accepted
// schedule (a copy valid from the event table's time, unplaced after the
// event, the interrupted field split there) through every reaction whose
// conditions hold, lists them in the schedule window, and accepts the one
// the planner picks into the change history.
//
// Ownership: the base owns its reactions and the working schedule wh. The
// variants belong to the history: they are its current list, and the base
// only refers to that list until the history replaces or empties it.
//
// The base fills the event table's slot of the reactions, the rescheduling
// slot that hands it the variants and the history's hook while it lives.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "generation/treakcja.h"
#include "schedule/thistoriars.h"

// What the base shows in windows; the windows fill these while they can,
// and an empty slot does nothing.
struct TPowiazaniaBazyReakcji {
    // The schedule window's variant combo: enabled, these items, the first
    // selected.
    std::function<void(const QStringList& pozycje)> WariantyDoCombo;
    // The item selected there; -1 for none or without the window.
    std::function<int32_t()> WybranyWariant;
    // The schedule window's history spin edit: maximum and value.
    std::function<void(int32_t ostatni)> HistoriaH;
    // The main window's Label2.
    std::function<void(const QString& tekst)> Label2;
    // The schedule window's event grid.
    std::function<void()> ZdarzeniaDoSG;
};
TPowiazaniaBazyReakcji& PowiazaniaBazyReakcji();

class TBazaReakcji {
public:
    // The working schedule of the last disturbance.
    std::unique_ptr<THarm_RS> wh;
    // "Stop the Resource" (TR_M_WSTRZ), then "Stop the operation"
    // (TR_O_WSTRZ).
    std::vector<std::unique_ptr<TReakcja>> ListaReakcji;

    TBazaReakcji();
    ~TBazaReakcji();
    TBazaReakcji(const TBazaReakcji&) = delete;
    TBazaReakcji& operator=(const TBazaReakcji&) = delete;

    // The variants of the last disturbance: the history's current list
    // while it holds them, else nullptr.
    const TListaHarmonogramow* ListaHarmonogramow() const { return listaHarmonogramow_; }
    int32_t LiczbaWariantow() const;

    // Forgets the variants and frees the working schedule; the reactions
    // stay. Called when the model is emptied.
    void Czyszczenie();

    // The variants of the current event (BiezaceZdarzenie): wh := a copy of
    // the last accepted schedule valid from the event table's time and
    // ended by the event, unplaced from the event on, the field the event
    // interrupts split there (wh.HPoleOddzielone the part split off); each
    // reaction that applies makes its variants ("can't create any variants
    // of " and its class name when it fails, and the next one goes on);
    // the variants are listed and become the current list, which the
    // indicator grid shows. The event stays not handled. Without an
    // accepted schedule the planner is told and nothing changes.
    void TworzenieListyWariantowH();

    // The variant combo: "the schedule before the disturbance", then each
    // variant numbered from 1 by its short caption; with no variant the
    // message "the current database can't find solutions".
    void WariantyDoCombo();

    // Accepts the variant chosen in the combo: a copy of it valid from the
    // event table's time joins the change history, the history spin edit
    // shows it, the event is handled, Label2 and the event grid tell. False,
    // with nothing changed, without a current event, when it is handled
    // already, or with no variant chosen.
    bool ModyfikacjaH();

    // The last reaction of this class name, or nullptr.
    TReakcja* WskaznikReakcji(const QString& className) const;

private:
    // wh made from the last accepted schedule for E; false without one.
    bool PrzygotujWh(THistoriaRS& historia, TZdarzenie& E);
    // Each reaction that applies to E makes its variants.
    void WariantyReakcji(const TZdarzenie& E);
    // The current list becomes the variants (none when no reaction made
    // any), and the main window and the indicator grid show them.
    void WariantyDoHistorii(THistoriaRS& historia);

    TListaHarmonogramow* listaHarmonogramow_ = nullptr;
};
