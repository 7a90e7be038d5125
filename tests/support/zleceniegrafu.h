// The programme behind the graph-drawing tests: P1 (t 3, 5) and P2 (t 4)
// both feed P3 (t 2, 6, and an operation without variants); one order
// "Wozek" of P3. The critical path runs through P1 and P3. Processes carry
// symbols "S<Id>" and names "N<Id>", operations codes "K<Id><op Id>" and
// names "Nazwa <Id><op Id>".
#pragma once

class TProcesTech;
class TProgramProdukcji;
class TSystemProdukcyjny;
class TZlecenieProd;

namespace zorv::test {

struct ZlecenieGrafu {
    TProcesTech* p1 = nullptr;
    TProcesTech* p2 = nullptr;
    TProcesTech* p3 = nullptr;
    TZlecenieProd* zlecenie = nullptr;
};

ZlecenieGrafu UtworzZlecenieGrafu(TProgramProdukcji& pp, TSystemProdukcyjny& sp);

} // namespace zorv::test
