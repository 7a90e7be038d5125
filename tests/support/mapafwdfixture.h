// Computations over a hand-built coverage map, forward and backward: the
// shop and the field come from WarsztatTest, the map's groups are written
// in a few lines, each candidate with its free slots as Terminy reads them.
#pragma once
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "coverage/tmapaterminow.h"
#include "model/toperacjatech.h"
#include "support/mapafixture.h"
#include "support/warsztatfixture.h"

namespace zorv::test {

struct KandydatFwd {
    THZasob* zasob = nullptr;
    QString terminy;
};

class MapaFwdTest : public WarsztatTest {
protected:
    // The field of one operation on every workstation of ws_ (unit time t,
    // set-up tpz on each), needing Lmin to Lmax of them at once, with these
    // requirements.
    TOperacjaTech& PoleNaStanowiskach(int32_t t, int32_t tpz, int32_t Lmin, int32_t Lmax,
                                      std::vector<TWymaganieWarsztatu> wymagania);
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

    TPTGrupy& Grupa0(std::size_t g = 0) const;
    TPTZasobu& Kandydat(std::size_t g, std::size_t i) const;
    // The candidate of workstation ws_[i] in group 0, wherever it stands.
    TPTZasobu& NaStanowisku(std::size_t i) const;

    THPole* pole_ = nullptr;
    std::vector<THStanowisko*> ws_;
};

// Work over a map of three workstations of one unit each.
class MapaPracyTest : public MapaFwdTest {
protected:
    void SetUp() override;
    // The field of one operation of unit time t on the workstations ws_,
    // needing Lmin to Lmax of them at once.
    TOperacjaTech& Pole(int32_t t, int32_t Lmin = 1, int32_t Lmax = 1, std::vector<TWymaganieWarsztatu> wymagania = {});
};

// Set-up over a map of two workstations of one unit each, with set-up
// times in use.
class MapaTpzTest : public MapaFwdTest {
protected:
    void SetUp() override;
    // The field of one operation of unit time 10 on both workstations with
    // set-up tpz, needing Lmin to Lmax of them at once.
    TOperacjaTech& Pole(int32_t tpz, int32_t Lmin = 1, int32_t Lmax = 1,
                        std::vector<TWymaganieWarsztatu> wymagania = {});
};

} // namespace zorv::test
