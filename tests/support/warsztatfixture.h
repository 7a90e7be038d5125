// A shop for placement tests, stated in a few lines: workstations of given
// capacities, competence groups of workers (optionally dependent on a
// workstation), calendars of efficiency periods and breaks or none, an
// order of a few operations with variants and group requirements, and
// fields placed with complements in given slots.
//
// Every model object goes into the fixture's production system and
// programme; every scheduled one into the fixture's schedule wh_.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "schedule/tharm_rs.h"
#include "support/czasytrwaniafixture.h"
#include "support/harmonogramfixture.h"

class TKalendarz;

namespace zorv::test {

// Operations on scheduled workstations, needing scheduled competence
// groups.
using TWariantWarsztatu = TWariantNa<THStanowisko>;
using TWymaganieWarsztatu = TWymaganieGrupy<THGrupaKompetencji>;

struct TOperacjaWarsztatu {
    std::vector<TWariantWarsztatu> warianty;
    std::vector<TWymaganieWarsztatu> wymagania = {};
};

// A slot of a complement: [b, e) of kind typ (1 work, 2 set-up) with tj
// units used (the slot's length when negative).
struct TTerminWarsztatu {
    int32_t b = 0;
    int32_t e = 0;
    uint16_t typ = 1;
    int32_t tj = -1;
};

class WarsztatTest : public HarmonogramTest {
protected:
    // Frees a coverage map left in the schedule.
    void TearDown() override;

    // A calendar with these efficiency periods and breaks.
    TKalendarz* Kalendarz(const std::vector<TOkresWyd>& okresy,
                          const std::vector<std::pair<int32_t, int32_t>>& przerwy = {});

    // A workstation of that capacity (on kal when given) and its twin.
    THStanowisko* Stanowisko(int32_t pojemnosc = 1, TKalendarz* kal = nullptr);
    std::vector<THStanowisko*> Stanowiska(std::initializer_list<int32_t> pojemnosci, TKalendarz* kal = nullptr);

    // A competence group of `pracownikow` new workers of capacity 1 (on kal
    // when given), dependent on `nadrzedne` when given, with its twin and
    // the twins of its workers, all of them chosen.
    THGrupaKompetencji* Grupa(int32_t pracownikow, const THStanowisko* nadrzedne = nullptr,
                              TKalendarz* kal = nullptr);

    // A scheduled order of `sztuk` pieces of one process with these
    // operations; one field per operation on its first variant.
    std::vector<THPole*> Zlecenie(int32_t sztuk, const std::vector<TOperacjaWarsztatu>& operacje);

    // Places the field on z with a complement of these slots (through the
    // group `przez` for a worker): listed on the resource and the field,
    // set, its span widened to the slots.
    TUzupelnienieHPola* Umiesc(THPole& pole, THZasob& z, std::initializer_list<TTerminWarsztatu> terminy,
                               THGrupaKompetencji* przez = nullptr);

    // A break field of z over [b, e), placed with one complement over its
    // span, as the schedule builder makes the breaks of a resource.
    THPole* Przerwa(THZasob& z, int32_t b, int32_t e);

    THarm_RS wh_;
};

} // namespace zorv::test
