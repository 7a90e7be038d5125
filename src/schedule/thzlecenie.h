// A scheduled order: one transfer batch of a production order, with its
// scheduled processes, which it owns, in the order of the order's process
// list.
#pragma once
#include <QChar>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/fielddescriptor.h"
#include "schedule/thproces.h"

class TZlecenieProd;
class TProcesZlec;
class THarm_RS;

class THZlecenie {
public:
    int32_t Priorytet = 0;
    int32_t NrPartiiTr = 1;
    int32_t LiczbaSztuk = 0;
    QChar MetodaHarm;
    // Set by the caller of the constructor.
    TZlecenieProd* wZleceniaP = nullptr;
    THProces* wHProcesuGlownego = nullptr;
    THarm_RS* wh = nullptr;
    bool HwPrzod = false;
    bool PokazNaGancie = true;
    std::vector<std::unique_ptr<THProces>> ListaHProcesow;

    // A batch of LSztuk pieces of wz, counted in the history; wz is not
    // stored (the caller sets wZleceniaP).
    THZlecenie(TZlecenieProd* wz, int32_t LSztuk);
    THZlecenie(const THZlecenie&) = delete;
    THZlecenie& operator=(const THZlecenie&) = delete;

    bool Zablokowane() const { return Blokada; }
    // Also locks or unlocks every field of the order's processes.
    void SetZablokowane(bool value);

    // The order data of whz: lock, quantity, order, batch number, method,
    // direction and Gantt visibility; processes and schedule stay.
    void KopiujZ(const THZlecenie& whz);
    // A new process of wpZ (copying whp's dates when given) at the end.
    THProces* DodajHProces(TProcesZlec* wpZ, const THProces* whp);
    // Links every process to the scheduled processes of its order process's
    // predecessors, and those back to it. A predecessor without a scheduled
    // process is reported and left out.
    void RejestracjaPoprzednikowINastepnikowWHProcesach();

    int32_t StanRealizacji() const;
    QString StanRealizacjiToSTR() const;
    // The sum over the processes.
    int32_t ProcessingTimeRzeczywisty() const;
    // The sum over the processes of their nominal processing time,
    // saturated at the 32-bit range (dispatching rules "LPT" and "SPT").
    int32_t ProcessingTimeNormatywny() const;

    // The completion: the largest Cj of the processes; 0 without processes,
    // after a message naming the order.
    int32_t Cj() const;
    // The smallest start without set-up of the processes; 2147483647
    // without processes.
    int32_t TerminRozpoczeciaReczywisty() const;

    static const TFieldTable<THZlecenie>& Pola();

private:
    // The first process of the order process, or nullptr.
    THProces* ZnajdzHProces(const TProcesZlec* wpz) const;

    bool Blokada = false;
};
