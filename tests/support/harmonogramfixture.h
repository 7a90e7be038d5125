// Schedule tests: a fresh central object with its model singletons, a
// programme order on a workstation, scheduled orders built from it the
// plain way (one process per order process, one field per operation on its
// first variant), complements with given slots, and a settable event time.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "schedule/tharm_rs.h"
#include "support/modelbuilder.h"

namespace zorv::test {

class HarmonogramTest : public ModelTest {
protected:
    void SetUp() override;

    // The current time of the event table the schedule objects read.
    void UstawCzas(int32_t czas);

    // A programme order of one process with one operation per unit time,
    // each with one variant on ws.
    TZlecenieProd* ZlecenieP(std::initializer_list<int32_t> czasy, TStanowisko* ws);

    int32_t czas_ = 0;
};

// A scheduled order of z in wh: one process per order process, one field
// per operation instance on its first variant (none without variants),
// links registered.
THZlecenie* DodajHZlecenie(THarm_RS& wh, TZlecenieProd* z, int32_t LiczbaSztuk);

// A complement of pole on z with one slot per (start, end) pair, listed on
// both as the coverage lists list them.
TUzupelnienieHPola* DodajUzupelnienie(THZasob& z, THPole& pole,
                                      std::initializer_list<std::pair<int32_t, int32_t>> terminy);

} // namespace zorv::test
