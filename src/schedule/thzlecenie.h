// A scheduled order: one transfer batch of a production order, with its
// scheduled processes, which it owns, in the order of the order's process
// list.
#pragma once
#include <QChar>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/fielddescriptor.h"
#include "platform/pulablokow.h"
#include "schedule/thproces.h"

class TZlecenieProd;
class TProcesZlec;
class THarm_RS;
class THStanowisko;

class THZlecenie {
public:
    // A search copies its base schedule for every try and drops as many: the
    // memory of dropped ones is reused.
    static void* operator new(std::size_t n) { return TPulaBlokow<THZlecenie>::Wez(n); }
    static void operator delete(void* p, std::size_t n) noexcept { TPulaBlokow<THZlecenie>::Oddaj(p, n); }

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

    // Measures of the ratings (schedule/miaryzlecen.h), from the completion
    // Cj and the production order's release date r and due date d.
    // Cj - r.
    int32_t Fj() const;
    // Cj less the real start.
    int32_t Fs_e() const;
    // Cj - d, signed.
    int32_t Opoznienie() const;
    // The absolute lateness: an early order has a positive Lj too.
    int32_t Lj() const;
    // Tardiness and earliness: the positive part of Opoznienie and of its
    // negation.
    int32_t Tj() const;
    int32_t Ej() const;
    // 1 for a late order, else 0.
    int32_t Uj() const;
    // Sums of the process measures; without processes, after the message
    // that Cj shows.
    int32_t YV_LPC(int32_t dlgCyklu) const;
    int32_t YV_SumCP(int32_t dlgCyklu) const;
    // Every process placed, respectively finished (True without processes).
    bool Ustawione() const;
    bool Zakonczone() const;
    // The start (tRozp) of the first field of the first process whose
    // variant is on whs's workstation (by identifier); -2 when none.
    int32_t CzasRozpNaStanowisku(const THStanowisko& whs) const;

    static const TFieldTable<THZlecenie>& Pola();

private:
    // The first process of the order process, or nullptr.
    THProces* ZnajdzHProces(const TProcesZlec* wpz) const;
    // "ListaHProcesow.Count = 0 : " and the order's description.
    void ZglosBrakProcesow() const;
    // The sum of a cycle measure over the processes, saturated.
    int32_t SumaPrzekroczenCyklu(int32_t (THProces::*miara)(int32_t) const, int32_t dlgCyklu) const;

    bool Blokada = false;
};
