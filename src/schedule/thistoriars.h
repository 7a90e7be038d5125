// The schedule history: the single holder of every schedule of a run (the
// current list of generated schedules, the algorithms' temporary and
// random-search lists, the history of accepted changes whose last entry is
// the reference schedule) and the builder of new schedules.
//
// Ownership: the change history, the random-search list and the current
// list own their schedules; the temporary list only refers to schedules
// held elsewhere; the displayed schedule is a reference. A schedule is
// freed only by Czyszczenie, the destructor or the list operations.
//
// While the history lives it empties itself before any model object that a
// schedule may refer to is deleted, and it answers the programme when an
// order is removed.
#pragma once
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "schedule/licznikihistoriirs.h"
#include "schedule/tharm_rs.h"

class TZlecenieProd;

// Drawing a schedule on the schedule window's Gantt chart (the whole time
// range in view when WidokCalosci) and on the workers' chart of the
// resource-charts window. The charts fill these slots; while they are empty
// nothing is drawn.
std::function<void(THarm_RS& wh, bool WidokCalosci)>& HakRysujGantta();
std::function<void(THarm_RS& wh)>& HakRysujGanttaPrac();
// The main window's schedule list: it shows these captions, one per
// schedule of the current list, in order. The application fills it.
std::function<void(const QStringList& opisy)>& HakPokazListyHarmonogramow();
// Told before the current list is replaced (false) or the history empties
// (true): the schedules may be freed right after, so whoever refers to them
// lets go. The reaction base fills it while it lives.
std::function<void(bool Czyszczenie)>& HakPuszczenieBiezacejListy();

using TListaHarmonogramow = std::vector<std::unique_ptr<THarm_RS>>;

class THistoriaRS {
public:
    TListaHarmonogramow HistoriaZmianHarmonogramu;
    std::vector<THarm_RS*> ListaHarmonogramowTymczasowa2;
    TListaHarmonogramow ListaHarmonogramowTymczasowaRandom;
    std::vector<std::unique_ptr<TListaZajetosci>> MapaZajetosciDlaHPola;
    THarm_RS* WyswietlanyHarmonogram = nullptr;
    // A schedule taken out of the current list while it was displayed: the
    // history keeps it until another schedule is displayed.
    std::unique_ptr<THarm_RS> UsunietyWyswietlany;

    // O_S.RPXZamkniety := False.
    THistoriaRS();
    // Empties, then O_S.RPXZamkniety := True.
    ~THistoriaRS();
    THistoriaRS(const THistoriaRS&) = delete;
    THistoriaRS& operator=(const THistoriaRS&) = delete;

    // The run-wide counters, never reset.
    int32_t LiczbaHarmonogramow() const { return LicznikiHistoriiRS().LiczbaHarmonogramow; }
    int32_t LiczbaHProcesow() const { return LicznikiHistoriiRS().LiczbaHProcesow; }
    int32_t LiczbaHZlecen() const { return LicznikiHistoriiRS().LiczbaHZlecen; }
    int32_t LiczbaHStanowisk() const { return LicznikiHistoriiRS().LiczbaHStanowisk; }
    int32_t LiczbaHOperacji() const { return LicznikiHistoriiRS().LiczbaHOperacji; }

    // The current list of generated schedules.
    TListaHarmonogramow& BiezacaListaHarmonogramow() { return BLH; }
    const TListaHarmonogramow& BiezacaListaHarmonogramow() const { return BLH; }
    // L becomes the current list and the main window's schedule list shows
    // the captions of its schedules (OpisShort, 30). The schedules of the
    // earlier list are freed: the history held them alone; the displayed
    // schedule and the temporary list let go of them first.
    void SetBiezacaListaHarmonogramow(TListaHarmonogramow L);
    // The main window's schedule list shows the current list again.
    void PokazBiezacaListe() const;

    // The reference schedule of the reactive measures: the last accepted
    // one; nil while the change history is empty.
    THarm_RS* HarmonogramOdniesienia() const;

    // Lets go of every reference the history keeps to wh (the displayed
    // schedule, the temporary list), before wh is freed.
    void ZapomnijHarmonogram(const THarm_RS* wh);

    // wh becomes the displayed schedule; a schedule kept only because it
    // was displayed is freed when it is not wh.
    void UstawWyswietlany(THarm_RS* wh);

    // Frees every schedule the history holds, forgets the displayed one and
    // sets O_S.RPXZamkniety; the counters stay.
    void Czyszczenie();

    // This history becomes the open model's: the model's removal hooks
    // empty it, and O_S.RPXZamkniety := False. Called when it is made and
    // when its model is swapped in.
    void Podlacz();

    // Equal fingerprints.
    static bool IdentyczneHarmonogramy(const THarm_RS& wh1, const THarm_RS& wh2);

    // A new schedule: from the programme without wh, else a copy of wh. It
    // is in no list: the caller keeps it where it belongs.
    std::unique_ptr<THarm_RS> UtworzHarmonogramRS(const THarm_RS* wh);

    // Adds to wh the batches of the programme's orders that it lacks (each
    // numbered 1). Always True.
    bool KorektaListyHZlecen(THarm_RS& wh);

    // The displayed schedule drawn again, with the whole view, when there is
    // one; on the workers' chart for the second. The result carries nothing.
    bool OdswiezGantta();
    bool OdswiezGanttaPrac();

    // The programme's question before order w leaves it: without an accepted
    // schedule, or when w has not started in the last one (whose batches of
    // w are then taken out), True. When w has started the user is told, its
    // planned fields are taken out on consent, and w stays (False).
    bool UsunZlecenieZHarmonogramu(TZlecenieProd* w);

private:
    TListaHarmonogramow BLH;
};
