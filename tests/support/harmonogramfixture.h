// Schedule tests: a fresh central object with its model singletons, a
// programme order on a workstation, scheduled orders built from it the
// plain way (one process per order process, one field per operation on its
// first variant), complements with given slots, and a settable event time.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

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

    // A workstation and two programme orders on it of one operation each,
    // of unit times 2 and 3.
    TStanowisko* DwaZlecenia();

    // The programme the schedule builder is tried on (see TProgramPokazowy).
    struct TProgramPokazowy {
        TStanowisko* ws1 = nullptr;
        TStanowisko* ws2 = nullptr;
        TGrupaKompetencji* grupa = nullptr;
        TPracownik* pracownik = nullptr;
        // Flow kind 2, 10 pieces in batches of 4: one process of an
        // operation on ws1 (t 3), one on ws2 (t 5) and one without variants.
        TZlecenieProd* partiami = nullptr;
        // Flow kind 1, 6 pieces, one operation on ws2 (t 2).
        TZlecenieProd* calosc = nullptr;
        // Status 'n', like calosc.
        TZlecenieProd* nieaktywne = nullptr;
    };
    // Builds it: ws1 has a break 100-120, ws2 breaks 0-10 and 200-260, the
    // worker (the one member of the group) a break 50-55.
    TProgramPokazowy ZbudujProgramPokazowy();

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

// Places pole on hs from start to koniec as placement does: start, end,
// set, listed on the workstation with a complement over the span.
void Umiesc(THStanowisko& hs, THPole& pole, int32_t start, int32_t koniec);

// A schedule of the workstations' twins and one scheduled order of z
// (LiczbaSztuk pieces), its first field placed on the first workstation
// from start to koniec.
struct TJednaOperacja {
    std::unique_ptr<THarm_RS> wh;
    THPole* pole = nullptr;
};
TJednaOperacja HarmonogramJednejOperacji(const std::vector<TStanowisko*>& stanowiska, TZlecenieProd* z,
                                         int32_t LiczbaSztuk, int32_t start, int32_t koniec);

// One operation of 3 time units on workstation M1, its order of 5 pieces
// in a schedule that places it from 10 to 25; Zaakceptuj makes that
// schedule the last accepted one.
class JednaOperacjaTest : public HarmonogramTest {
protected:
    void SetUp() override;
    THarm_RS* Zaakceptuj();

    TStanowisko* ws_ = nullptr;
    THPole* pole_ = nullptr;
    std::unique_ptr<THarm_RS> zaakceptowany_;
};

} // namespace zorv::test
