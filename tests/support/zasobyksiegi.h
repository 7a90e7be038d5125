// The ledger tab's tests: in the central object's production system a
// workstation "Tokarka" and a worker "Kowalski" with a competence in each
// group named, and blocks appended as the tab appends them.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

#include "model/tbc_block.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"

namespace zorv::test {

struct TZasobyKsiegi {
    TStanowisko* Stanowisko;
    TPracownik* Pracownik;
};
TZasobyKsiegi DodajZasobyKsiegi(const QStringList& grupy);

// A block of the type, numbered from the block counter, owned by
// wlasciciel; made from z0 (its period, competence and reference) when
// given, else over od to do_.
TBC_Block* BlokKsiegi(ZASOB& zasob, int32_t typ, int32_t od, int32_t do_,
                      const QString& wlasciciel = QStringLiteral("Enterprise1"), const TBC_Block* z0 = nullptr);

} // namespace zorv::test
