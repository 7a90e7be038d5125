// A variant of a technological operation: the operation done on one
// workstation, with its unit time, set-up time and cost.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/fielddescriptor.h"
#include "platform/opisklas.h"

class ZASOB;
class TStanowisko;
class TOperacjaTech;

class TWariantOperacji : private TObiektRejestrowany<TWariantOperacji> {
public:
    static TOpisKlasy OpisKlasy();

    TOperacjaTech* wOpTech = nullptr;
    TStanowisko* wStanowiska = nullptr;
    // Dependent resources; not owned.
    std::vector<ZASOB*> ListaZasobowZaleznych;
    // Share of this operation after which the next one may start.
    int32_t NastepnaPoProcentach = 100;
    int32_t NastepnaOpoznienie = 0;
    int32_t t = 0;
    int32_t tpz = 0;
    int32_t Koszt = 0;
    int32_t ID_zewnetrzny = 12;

    explicit TWariantOperacji(TStanowisko* ws);
    virtual ~TWariantOperacji() = default;
    TWariantOperacji(const TWariantOperacji&) = delete;
    TWariantOperacji& operator=(const TWariantOperacji&) = delete;

    // Workstation, dependent resources, times, cost, share and external
    // identifier; the delay and the operation stay.
    void KopiujZ(const TWariantOperacji& ww0);
    // The weighted sum of time, set-up time and cost by the variant-choice
    // settings.
    int32_t Ocena() const;
    // tpz when set-up times are in use, else 0.
    int32_t EwentualnyTpz() const;
    QString Opis() const;

    static const TFieldTable<TWariantOperacji>& Pola();
};
