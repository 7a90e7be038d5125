// The fixture of the process grid views: two workstations, two competence
// groups (one with a numeric name), three processes in a diamond (P1 needed
// by P2 and by P3, P2 needed by P3) with P3 holding two operations, one
// order of P3, and the programme window open.
#pragma once
#include "app/stanform_k1.h"
#include "support/modelbuilder.h"

namespace zorv::test {

class ProcesyTest : public ModelTest {
protected:
    void SetUp() override;

    // Puts the text into the cell and selects it, as a user's edit does.
    static void Edytuj(TStringGrid& sg, int32_t col, int32_t row, const QString& tekst);

    TStanForm_k1* okno = nullptr;
    TStanowisko* m1 = nullptr;
    TStanowisko* m2 = nullptr;
    TGrupaKompetencji* g1 = nullptr;
    TGrupaKompetencji* g2 = nullptr;
    TProcesTech* p1 = nullptr;
    TProcesTech* p2 = nullptr;
    TProcesTech* p3 = nullptr;
    // P3's operations: Op1 on M1 (t 1), Op2 on M2 (t 7, tpz 2, cost 3,
    // overlap 50, delay 4).
    TOperacjaTech* op1 = nullptr;
    TOperacjaTech* op2 = nullptr;
    TZlecenieProd* zlecenie = nullptr;
};

} // namespace zorv::test
