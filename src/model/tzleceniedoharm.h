// An order chosen for scheduling: one batch of a production order, with an
// entry per process instance of that order.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "platform/fielddescriptor.h"

class TZlecenieProd;
class TProcesZlec;
class TZlecenieDoHarm;

class TProcesDoHarm : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    // The batch that holds the entry.
    TZlecenieDoHarm* wZleceniaDH = nullptr;
    int32_t LiczbaSztuk = 0;
    int32_t Wsad = 0;

    static const TFieldTable<TProcesDoHarm>& Pola();
};

class TZlecenieDoHarm : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    TZlecenieProd* wZleceniaP = nullptr;
    int32_t ReleaseDateZh = 0;
    int32_t DueDateZh = 0;
    int32_t LiczbaSztuk = 0;
    int32_t Wsad = 0;
    std::vector<std::unique_ptr<TProcesDoHarm>> ListaProcesowDoHarmonogramowania;

    TZlecenieDoHarm() = default;
    ~TZlecenieDoHarm() override;

    // A new entry at the end, named after the instance's technological
    // process with "h" appended (P1h for P1).
    TProcesDoHarm* DodajProcesDoHarm(const TProcesZlec* wpZ);

    static const TFieldTable<TZlecenieDoHarm>& Pola();
};
