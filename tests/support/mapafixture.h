// Coverage-map tests: slot lists written as a line of text, and a map of
// given groups, candidates and slots built in a schedule's MapaTerminow in a
// few lines, over a shop whose resources are made as the lines name them.
#pragma once
#include <QString>
#include <initializer_list>
#include <vector>

#include "coverage/tmapaterminow.h"
#include "schedule/tharm_rs.h"
#include "support/modelbuilder.h"

namespace zorv::test {

// "0-10 20-30:2" is [0,10) of capacity 1 and [20,30) of capacity 2, all of
// it free; "20-30:2/1/1" gives capacity, free and taken capacity apart.
TListaTerminow Terminy(const QString& opis);
// The bounds and capacities of a slot in the long form of Terminy.
QString OpisTerminu(const TTermin& wt);
// The same of every slot, blank-separated.
QString OpisTerminow(const TListaTerminow& lista);

// One candidate: the Id of its resource (M... a workstation, Pr... a
// worker) and its free slots as Terminy reads them.
struct KandydatMapy {
    QString id;
    QString terminy;
};
// One group: the Id of a competence group, or "" for the workstation group,
// with its candidates in order.
struct GrupaMapy {
    QString grupa;
    std::vector<KandydatMapy> kandydaci;
};

class MapaTest : public ModelTest {
protected:
    void TearDown() override;

    // The map in wh_.MapaTerminow: the groups and candidates in the order
    // given, each candidate's working list holding its slots, the duplicates
    // filled. Resources and groups named for the first time are made with
    // their scheduled twins, numbered as the production system numbers them
    // (naming M3 makes M1 to M3).
    TMapaTerminow& Mapa(std::initializer_list<GrupaMapy> grupy);
    // The competence group becomes dependent on the workstation.
    void Zalezna(const QString& grupa, const QString& stanowisko);

    THStanowisko* HStanowisko(const QString& id);
    THPracownik* HPracownik(const QString& id);
    THGrupaKompetencji* HGrupa(const QString& id);

    THarm_RS wh_;
};

} // namespace zorv::test
