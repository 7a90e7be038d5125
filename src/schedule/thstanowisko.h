// The twin of a workstation in one schedule: "hs" + the workstation's Id.
// It owns the break fields made for the schedule (THZasob); the operation
// fields it lists belong to their processes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/pulablokow.h"
#include "schedule/thzasob.h"

class TStanowisko;

class THStanowisko : public THZasob {
public:
    // A search copies its base schedule for every try and drops as many: the
    // memory of dropped ones is reused.
    static void* operator new(std::size_t n) { return TPulaBlokow<THStanowisko>::Wez(n); }
    static void operator delete(void* p, std::size_t n) noexcept { TPulaBlokow<THStanowisko>::Oddaj(p, n); }

    bool Wstrzymane = false;
    int32_t WstrzymaneDo = 0;
    TStanowisko* wStanowiska = nullptr;
    int32_t cecha1 = 0;
    int32_t cecha2 = 0;
    int32_t cecha3 = 0;

    // Counts a scheduled workstation in the history.
    explicit THStanowisko(TStanowisko* ws);
    // The copy form: the model workstation, Id, hold and features of whs;
    // no fields, complements or busy intervals.
    static std::unique_ptr<THStanowisko> Kopia(const THStanowisko& whs);

    int32_t PojemnoscCalkowita() const override;

    static const TFieldTable<THStanowisko>& Pola();

private:
    THStanowisko();
};
