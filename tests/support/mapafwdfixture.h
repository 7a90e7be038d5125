// Computations over a hand-built coverage map, forward and backward: the
// shop and the field come from WarsztatTest, the map's groups are written
// in a few lines, each candidate with its free slots as Terminy reads them.
#pragma once
#include <QString>
#include <cstdint>
#include <initializer_list>

#include "coverage/tmapaterminow.h"
#include "support/mapafixture.h"
#include "support/warsztatfixture.h"

namespace zorv::test {

struct KandydatFwd {
    THZasob* zasob = nullptr;
    QString terminy;
};

class MapaFwdTest : public WarsztatTest {
protected:
    // A new group at the end of wh_.MapaTerminow (the map is made on first
    // use): of the competence group whgk with pole_'s requirement of it, or
    // the workstation group without one. The group and each candidate get
    // tj units of work (the real twin alike) and tpz of set-up to do.
    TPTGrupy& GrupaMapy(THGrupaKompetencji* whgk, std::initializer_list<KandydatFwd> kandydaci, int32_t tj,
                    int32_t tpz = 0);
    // The map as the assignment hands it over: duplicates linked, each
    // superior workstation linked to its dependent group, every group's
    // merged list over the whole axis, the map's merged list and maxima.
    TMapaTerminow& Gotowa();
    // Every slot of the map whose free capacity is below 0, described; ""
    // when there is none.
    QString UjemneWolne() const;
    // The type-1 work (real) laid on the candidates of a group.
    static double PracaTypu1(const TPTGrupy& g);
    // "b-e:tjR" of each slot of the candidate that carries work (Typ 1).
    static QString Praca(const TPTZasobu& z);
    // "b-e:typ" of each slot of the candidate.
    static QString Typy(const TPTZasobu& z);

    THPole* pole_ = nullptr;
};

} // namespace zorv::test
