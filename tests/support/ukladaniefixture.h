// Orders for the tests of the placing chain above the single-field
// insertion (order, process and operation level, the shifting pass and the
// rescheduling driver), in the job shop of GniazdoTest: a part process
// feeding an assembly, of a given strategy and due date, and the checks
// that every complete placement must pass.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "support/gniazdofixture.h"

class TOperacjaZlec;

namespace zorv::test {

class UkladanieTest : public GniazdoTest {
protected:
    // Three workstations ws_; the driver's slots filled.
    void SetUp() override;
    void TearDown() override;

    // An order of one batch: the part (ws0 t 2, then ws1 t 3) feeds the
    // assembly (ws2 t 4), the main process. With bezPracownikow the
    // assembly needs a worker of a group that has none, so it can never be
    // placed; with cykl the assembly is a predecessor of the part as well.
    // The scheduled order lists the assembly's process first.
    struct TCzescIMontaz {
        TZlecenieProd* z = nullptr;
        TProcesTech* czesc = nullptr;
        TProcesTech* montaz = nullptr;
    };
    TCzescIMontaz CzescIMontaz(const QString& strategia, int32_t termin, bool bezPracownikow = false,
                               bool cykl = false);

    // The order operation of the process's operation at position i.
    static TOperacjaZlec& OperacjaZ(const TZlecenieProd* z, const TProcesTech* p, int32_t i);
    // Makes that operation the order's critical operation.
    static void UstawKrytyczna(TZlecenieProd* z, const TProcesTech* p, int32_t i);

    // The scheduled fields: the part's at i, the assembly's.
    THPole& C(const TCzescIMontaz& o, int32_t i) { return HPole(o.z, i, o.czesc); }
    THPole& M(const TCzescIMontaz& o) { return HPole(o.z, 0, o.montaz); }

    std::vector<TStanowisko*> ws_;
};

// Every operation field of every order of the schedule is placed.
testing::AssertionResult WszystkoUstawione(const THarm_RS& wh);
// No two placed operation fields overlap on one workstation.
testing::AssertionResult BezNakladania(const THarm_RS& wh);
// In every process each placed field starts no earlier than the one before
// it ends, and the first starts no earlier than every predecessor process's
// last field ends.
testing::AssertionResult WKolejnosciProcesow(const THarm_RS& wh);

// The problems of the schedule with exactly that code.
int32_t LiczbaProblemow(const THarm_RS& wh, const QString& kod);

// The marks of the order's fields in process order, "." for none, the
// processes separated by "|" ("ff|b").
QString ZnakiPol(const THZlecenie& whz);

} // namespace zorv::test
