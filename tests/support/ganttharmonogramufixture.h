// Drawn-schedule tests: the hand-made schedule with every slot a
// processing slot, the schedule window's chart open at 600 x 400 and the
// chart bookkeeping released before and after.
#pragma once
#include <cstdint>

#include "app/stanform_k3.h"
#include "support/harmonogramrecznyfixture.h"

class TUzupelnienieHPola;

namespace zorv::test {

class GanttHarmonogramuTest : public HarmonogramRecznyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The first complement of pole on a resource, and the kind of its
    // slots on a workstation.
    static TUzupelnienieHPola& Uzup(THZasob& zasob, THPole& pole);
    static void UstawTyp(THStanowisko& whs, THPole& pole, uint16_t typ);
    TChart& Chart() const { return Okno<TStanForm_k3>()->Chart1; }
    // The current list becomes n copies of the schedule (every field marked
    // placed, so the copies keep their bookings), short comments "v0", "v1",
    // ..., and the schedule window's variant list shows them.
    void ListaKopii(int n);
};

} // namespace zorv::test
