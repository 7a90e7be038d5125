/*
 * Builds a small process network with one order for it, then labels processes and operations from
 * their Ids so that each drawn text can be traced to its object.
 */
#include "support/zleceniegrafu.h"

#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "support/modelbuilder.h"

namespace zorv::test {

ZlecenieGrafu UtworzZlecenieGrafu(TProgramProdukcji& pp, TSystemProdukcyjny& sp)
{
    ZlecenieGrafu z;
    TStanowisko* ws = DodajStanowiska(sp, 1).front();
    z.p1 = DodajProces(pp, {3, 5}, ws);
    z.p2 = DodajProces(pp, {4}, ws);
    z.p3 = DodajProces(pp, {2, 6}, ws);
    z.p3->DodajOperacje(true);
    // Through P1 the times add up to 8 + 8 = 16, through P2 to 4 + 8 = 12, so P1 decides the
    // critical path.
    Polacz(z.p1, z.p3);
    Polacz(z.p2, z.p3);
    for (TProcesTech* p : {z.p1, z.p2, z.p3}) {
        p->Symbol = QStringLiteral("S") + p->Id;
        p->Nazwa = QStringLiteral("N") + p->Id;
        for (const auto& op : p->ListaOperacjiTechnol) {
            op->Kod = QStringLiteral("K") + p->Id + op->Id;
            op->Nazwa = QStringLiteral("Nazwa ") + p->Id + op->Id;
        }
    }
    z.zlecenie = pp.DodajZlecenieP(z.p3, nullptr, true);
    z.zlecenie->Nazwa = QStringLiteral("Wozek");
    return z;
}

} // namespace zorv::test
