// A job shop for the placing procedures, built as a planner builds one:
// workstations and competence groups in the production system, orders of
// processes of operations in the programme (all through the model's
// adders), and then the schedule made from the programme by the history,
// with its resources, break fields and every operation field unplaced.
//
// The run starts neither stopped nor in a phase of the rescheduling run;
// workers are planned, set-up times are not.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "schedule/tharm_rs.h"
#include "support/harmonogramfixture.h"

namespace zorv::test {

class GniazdoTest : public HarmonogramTest {
protected:
    void SetUp() override;
    // Frees the schedule (and a coverage map left in it) before the model.
    void TearDown() override;

    // A production order of `sztuk` pieces (one batch) of a new process of
    // these operations.
    TZlecenieProd* Zlecenie(const std::vector<TOperacjaModelu>& operacje, int32_t sztuk = 1);
    // A production order of `sztuk` pieces (one batch) of the main process
    // glowny; its predecessor processes come with it.
    TZlecenieProd* Zlecenie(TProcesTech* glowny, int32_t sztuk = 1);

    // The shop most tests need: three workstations of capacity 1, a
    // competence group of two workers, and three orders of one process:
    //   j1: ws0 (t 3), ws1 (t 2), ws2 (t 2);
    //   j2: ws1 (t 2, or ws2 t 4), ws2 (t 1), ws0 (t 4);
    //   j3: ws2 (t 3), ws0 (t 2, needing one worker of the group when
    //       zGrupa).
    struct TGniazdo {
        std::vector<TStanowisko*> ws;
        TGrupaKompetencji* grupa = nullptr;
        std::vector<TZlecenieProd*> zlecenia;
    };
    TGniazdo ZbudujGniazdo(bool zGrupa = false);

    // The schedule of the programme: built by the history on the first call
    // (after the model is complete), then the same one.
    THarm_RS& Harmonogram();

    // In that schedule: the first scheduled order of z; its process of p
    // (the main one without p); the field at position i of that process.
    THZlecenie& HZlecenie(const TZlecenieProd* z);
    THProces& HProces(const TZlecenieProd* z, const TProcesTech* p = nullptr);
    THPole& HPole(const TZlecenieProd* z, int32_t i, const TProcesTech* p = nullptr);

    std::unique_ptr<THarm_RS> wh_;
};

} // namespace zorv::test
