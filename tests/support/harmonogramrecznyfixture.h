// A schedule set up by hand for look-up and neighbour tests: two scheduled
// workstations and two orders. Order A is one process of three operations
// (Op1 on the first workstation 0-10, Op2 on the second 10-25, Op3 on the
// first 25-30); order B is a diamond (top, two middle processes, bottom)
// of one operation each on the second workstation (top 0-5, middle 7-9
// and 6-9, bottom 9-12).
#pragma once
#include <cstdint>
#include <vector>

#include "schedule/tharm_rs.h"
#include "support/harmonogramfixture.h"

class TRelacjaOperacji;

namespace zorv::test {

class HarmonogramRecznyTest : public HarmonogramTest {
protected:
    void SetUp() override;

    // Places the field on whs from s to e: start, end, one complement slot
    // and the workstation's field list.
    TUzupelnienieHPola* Ustaw(THPole& pole, THStanowisko& whs, int32_t s, int32_t e);
    // A break of e - s ("Postój") on a workstation or worker from s to e,
    // listed last on it with one complement slot.
    THPole& Przerwa(THZasob& zasob, int32_t s, int32_t e);
    // A relation from the operation of poprzednie to that of nastepne,
    // listed on both operations.
    TRelacjaOperacji* Relacja(const THPole& poprzednie, const THPole& nastepne, int32_t procent,
                              int32_t opoznienie);

    THProces& ProcesA() const;
    THPole& PoleA(std::size_t i) const;
    // The process of B for the technological process wpt.
    THProces& ProcesB(const TProcesTech* wpt) const;

    std::vector<TStanowisko*> ws_;
    THarm_RS wh_;
    THStanowisko* whs1_ = nullptr;
    THStanowisko* whs2_ = nullptr;
    TZlecenieProd* zA_ = nullptr;
    TZlecenieProd* zB_ = nullptr;
    THZlecenie* hzA_ = nullptr;
    THZlecenie* hzB_ = nullptr;
    Diament diament_;
};

} // namespace zorv::test
