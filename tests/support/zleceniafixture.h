// The programme of the order-grid tests: time zero on 2024-01-01 00:00 and
// minutes as the unit; one workstation; three processes in a diamond (the
// top process feeds the bottom one directly and through the middle one);
// two orders, "Kolo" of the bottom process (flow kind 2, 5 pieces in
// batches of 2) and "Rama" of the middle process (flow kind 1, blocked).
#pragma once
#include "platform/tstringgrid.h"
#include "support/modelbuilder.h"

namespace zorv::test {

class ZleceniaTest : public ModelTest {
protected:
    void SetUp() override;

    static TDateTime CzasZeroTestow();
    // Fills the cell and makes it the grid's current cell.
    static void Edytuj(TStringGrid& sg, int32_t col, int32_t row, const QString& tekst);

    TStanowisko* ws = nullptr;
    Diament diament;
    TZlecenieProd* kolo = nullptr;
    TZlecenieProd* rama = nullptr;
};

} // namespace zorv::test
