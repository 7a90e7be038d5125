// A scheduled process of a scheduled order: its dates, its links to the
// other processes of the order and its operation fields, which it owns (a
// split operation has several consecutive fields).
#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "platform/pulablokow.h"
#include "schedule/thpole.h"

class TProcesZlec;
class THZlecenie;
class THarm_RS;

class THProces {
public:
    // A search copies its base schedule for every try and drops as many: the
    // memory of dropped ones is reused.
    static void* operator new(std::size_t n) { return TPulaBlokow<THProces>::Wez(n); }
    static void operator delete(void* p, std::size_t n) noexcept { TPulaBlokow<THProces>::Oddaj(p, n); }

    int32_t NajpozniejszaDataZakonczenia = 0;
    int32_t NajwczesniejszaDataRozpoczecia = 0;
    // References to processes of the same scheduled order.
    std::vector<THProces*> ListaPoprzednikowHProcesu;
    std::vector<THProces*> ListaNastepnikowHProcesu;
    // Owned, in operation order.
    std::vector<std::unique_ptr<THPole>> ListaHPol;
    // Stays empty.
    std::vector<std::unique_ptr<TBazowa>> ListaHOperacji;
    TProcesZlec* wProcesuZ = nullptr;
    THZlecenie* wHZlecenia = nullptr;
    bool HwPrzod = false;
    THarm_RS* wh = nullptr;

    // With whp: its order process and dates. Without: the dates of wpz and
    // its order (the later release, the order's due date). Counted in the
    // history.
    THProces(TProcesZlec* wpz, const THProces* whp);
    THProces(const THProces&) = delete;
    THProces& operator=(const THProces&) = delete;

    // -2 without fields; else from the first and last field's states.
    int32_t StanRealizacji() const;
    QString StanRealizacjiToSTR() const;
    // The sum of (tZak - start) over the fields.
    int32_t ProcessingTimeRzeczywisty() const;
    // Measures of the dispatching rules (schedule/miaryregul.h).
    // The sum of the fields' nominal durations without set-up, saturated at
    // the 32-bit range; 0 without fields.
    int32_t ProcessingTimeNormatywny() const;
    // The critical-path slack of the first field's order operation; 0
    // without fields.
    int32_t LuzCPM() const;
    // Gupta's index: +1 or -1 (-1 when the first field's Gupta time is
    // below the last's) over the smallest sum of the Gupta times of two
    // consecutive fields (a later pair counts only when its sum is
    // positive); 0 with fewer than two fields or a zero sum.
    float WskaznikGupty() const;
    // Palmer's slope index over the production system's workstations.
    float WskaznikPalmera() const;
    // Progress at the event table's time: a finished field sets it to its
    // tZak, a running field adds the time since its start.
    int32_t ZaawansowanieRealizacji() const;

    // The latest end (tZakonczenia) over the fields; 0 without fields.
    int32_t Cj() const;
    // The start of the first field: the first slot of its first complement
    // on the schedule's workstations, else its tRozp; less its variant's
    // set-up in use when UwzglTpzPierwszejOperacji. 0 without fields.
    int32_t CzasRozpoczecia(bool UwzglTpzPierwszejOperacji) const;
    // The end (tZakonczenia) of the last field; 0 without fields.
    int32_t CzasZakonczenia() const;
    // Every field placed (also without fields).
    bool Ustawiony() const;

    // Measures of the ratings (schedule/miaryzlecen.h).
    // The sum of the chosen variants' costs; 0 without fields.
    int32_t Kj() const;
    // Every field finished (also without fields).
    bool Zakonczony() const;
    // The number of fields that overrun their planned start by cycle plus
    // dlgCyklu, and the sum of those overruns.
    int32_t YV_LPC(int32_t dlgCyklu) const;
    int32_t YV_SumCP(int32_t dlgCyklu) const;
    // The gaps between consecutive fields (next start less previous end),
    // plus for each predecessor process its own idle time and the gap from
    // its completion to this process's start with set-up; 0 without fields.
    int32_t CzasPrzerwMiedzyoperacyjnych() const;

    static const TFieldTable<THProces>& Pola();
};
