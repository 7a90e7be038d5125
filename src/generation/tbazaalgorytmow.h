// The algorithm base: the scheduling algorithms chosen by the switches of
// the settings, and the runs that use them. A generation run has every
// algorithm build its schedules from a fresh schedule of the production
// programme and appends them to the history's current list; the
// rescheduling run has every algorithm work on a copy of each given
// schedule. The schedules are then numbered and listed in the windows.
//
// One instance lives in the central object (BazaAlgorytmow()); it owns its
// algorithms. Schedules refer to the algorithm that built them, so when
// the algorithms go, the schedules of the history let go of them first.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/ustawienia.h"
#include "generation/talgorytm.h"
#include "schedule/thistoriars.h"

// What the listings show in the windows, which this layer cannot reach.
// The application fills the slots; an empty slot shows nothing.
struct THakiBazyAlgorytmow {
    // The schedule window: page 0, its variant list enabled with
    // "Wybierz harmonogram" and a caption per schedule, item 0 selected.
    std::function<void(const TListaHarmonogramow& tl)> ListaDoOknaHarmonogramu;
    // The schedule window's status text.
    std::function<void(const QString& tekst)> TekstStanuOknaHarmonogramu;
    // The main window: its schedules page with a caption per schedule.
    std::function<void(const TListaHarmonogramow& tl)> ListaDoOknaGlownego;
};
THakiBazyAlgorytmow& HakiBazyAlgorytmow();

// The switches of the thirteen priority rules in Ustawienia_INI, in the
// order of the base's table.
std::vector<bool Ustawienia_INI::*> PrzelacznikiRegul();

// "Rozmiar listy wyników: <n>, poprawnych: <correct>", and ", błędnych: "
// with the difference when some schedule of tl is not correct.
QString OpisRozmiaruListy(const TListaHarmonogramow& tl);

class TBazaAlgorytmow {
public:
    // Nothing reads it.
    uint16_t WarunekPauzy = 100;
    // In the order of the switches' table.
    std::vector<std::unique_ptr<TAlgorytm>> ListaAlgorytmow;

    TBazaAlgorytmow() = default;
    ~TBazaAlgorytmow();
    TBazaAlgorytmow(const TBazaAlgorytmow&) = delete;
    TBazaAlgorytmow& operator=(const TBazaAlgorytmow&) = delete;

    // Frees every algorithm, the last first.
    void Czyszczenie();

    // The list again from the switches of the settings, one algorithm per
    // switch that is on, in the table's order: A_1, A_1_OP, A_2, A_3, A_4,
    // A_5, A_6, A_5a, A_6a, A_7, A_8, A_9, A_10, one random search (A_OP
    // with Random_Operacje, else A_12), A_OP_MR, A_YV. With none on, the
    // user is told "Nie wybrano algorytmów harmononogramowania - przyjęto
    // A1." and A_1 alone makes the list.
    void TworzenieListyAlgorytmow();

    // The generation run: every algorithm in turn on a fresh schedule of
    // the programme (O_S.Next set while another follows, the progress text
    // naming the stage, messages processed between the steps), what it
    // returns appended to the history's current list, the time limit
    // checked; the run ends after the algorithm during which O_S.Stop got
    // set. An algorithm that fails is told by the progress text of that
    // moment; its unfinished schedule is freed, what it returned stays and
    // the run goes on. At the end the schedules are numbered and listed in
    // the windows and the indicator grid; while the program closes
    // (O_S.Zamykamy) the first of them only becomes the displayed one.
    void HarmonogramowanieZCreate();

    // The rescheduling run: for each schedule of tl every algorithm, but
    // the random search "A12" unless useRandom, on a copy of it; stops
    // after a schedule once O_S.Stop is set. The new schedules come back
    // in a new list, owned by the caller and each once; the history's list
    // of deterministic results refers to them without owning them.
    TListaHarmonogramow Harmonogramowanie(const std::vector<THarm_RS*>& tl, bool useRandom);

    // Nr of every schedule of the history's current list: its position
    // plus 1. True.
    bool Numerowanie();

    // Numerowanie; the schedules of tl in the schedule window and its
    // status text (OpisRozmiaruListy), which also goes into the trace
    // list O_S.tslG, under a line of 63 underscores, when some schedule is
    // not correct and the trace list already holds lines.
    void ListaHarmonogramowDoCombo(const TListaHarmonogramow& tl);
    // Numerowanie; the schedules of tl in the main window.
    void ListaHarmonogramowDoTList(const TListaHarmonogramow& tl);

    // The first algorithm of the list with this code; nullptr for none.
    TAlgorytm* Algorytm(const QString& Code) const;
};
