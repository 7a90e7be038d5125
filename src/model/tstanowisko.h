// A workstation: a resource with a calendar, an efficiency and optionally a
// set-up matrix with its initial set-up group.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/zasob.h"
#include "platform/opisklas.h"

class TKalendarz;
class TSystemProdukcyjny;
class TMacierzTpz;
class TGrupaTpz;
class TStanowisko;

using TListaStanowisk = std::vector<std::unique_ptr<TStanowisko>>;

class TStanowisko : public ZASOB {
public:
    static TOpisKlasy OpisKlasy();

    QString Kod;
    QString Workcenter;
    int32_t ReschedulingOffset = 0;
    int32_t Wydajnosc = 100;
    int32_t BuforWyjsciowy = 1;
    TKalendarz* wKalendarza = nullptr;
    TMacierzTpz* wMacierzyTpz = nullptr;
    TGrupaTpz* wGrupyPoczatkowejTpz = nullptr;

    // "M" numbered against the system's workstations; not added to the list.
    explicit TStanowisko(const TListaStanowisk& ListaStanowisk);

    // Copies the descriptive, calendar, capacity and buffer fields; not the
    // symbol, efficiency, rescheduling offset, set-up data, breaks or ledger.
    void KopiujZ(const TStanowisko& ws);
    // Test data: fills an empty name, code and work centre from the
    // position (from 0).
    void WypiszLosowo(int32_t i);
    QString Opis() const;
    // Rebuilds the merged non-working periods from the calendar and the own
    // periods, and the break records and fields of sp made from them
    // (before a generation run or a rescheduling).
    void SumowanieKalendarzaZPrzerwami(TSystemProdukcyjny& sp);

    // Scalar and text fields; the calendar and set-up references are not
    // described here.
    static const TFieldTable<TStanowisko>& Pola();
};
