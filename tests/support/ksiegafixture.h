// Ledger tests: the calendar test settings (time zero 2024-01-01 00:00, one
// minute a unit), the current owner "Enterprise1", and a production system
// with one workstation and one worker linked to two competence groups.
#pragma once
#include <QString>
#include <cstdint>

#include "model/tbc_block.h"
#include "model/tsystemprodukcyjny.h"
#include "support/kalendarzfixture.h"

namespace zorv::test {

class KsiegaTest : public KalendarzTest {
protected:
    void SetUp() override;

    // A block appended to the resource's ledger as the external-data window
    // makes one: Block_Id from the running counter, the type, the period.
    TBC_Block* Blok(ZASOB& zasob, int32_t typ, int32_t poczatek, int32_t koniec,
                    const QString& wlasciciel = QStringLiteral("Enterprise1"), const QString& kompetencja = QString(),
                    float wartosc = -1);
    // A block of type typ referring to wbc0 (a cancellation or a rating).
    TBC_Block* BlokDo(ZASOB& zasob, const TBC_Block& wbc0, int32_t typ,
                      const QString& wlasciciel = QStringLiteral("Enterprise1"));

    TSystemProdukcyjny system_;
    TStanowisko* stanowisko_ = nullptr;
    TPracownik* pracownik_ = nullptr;
    TGrupaKompetencji* grupa1_ = nullptr;
    TGrupaKompetencji* grupa2_ = nullptr;
};

} // namespace zorv::test
