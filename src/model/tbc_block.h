// A block of a resource's reservation ledger: a reservation of the resource
// for a period by an owner (an enterprise), the cancellation of a
// reservation, or a rating of one. Enterprises that share resources read
// each other's blocks from the ledger.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "model/tokres.h"
#include "platform/fielddescriptor.h"
#include "platform/tdatetime.h"

class TBC_Block : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    enum : int32_t { Rezerwacja = 1, Anulowanie = 2, Ocena = 3 };

    // Owned by the block.
    std::unique_ptr<TOkres> wOkresu;
    int32_t Block_Id = 0;
    int32_t Block_typeInt = 0;
    int32_t ReferenceBlock_Id = -1;
    int32_t NextBlock_Id = -1;
    float Value = -1;
    QString Owner;
    QString Competence;
    QString Info;
    QString Hash;
    TDateTime TimeStamp;

    // A fresh period 0-0, the current owner, a time stamp 50 days back.
    TBC_Block();

    // "Reservation", "Cancel Res", "Rating", else "N".
    QString TypBloku() const;

    // Scalar and text fields; the period is not described here.
    static const TFieldTable<TBC_Block>& Pola();
};

// A ledger: owns its blocks.
using TListaBC_Blokow = std::vector<std::unique_ptr<TBC_Block>>;
