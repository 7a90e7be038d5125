// Assignments of a field to a workstation group, forward and backward: a
// shop of three free workstations, the field of one operation on all of
// them with every variant, requirement and worker chosen, and the state of
// every resource to compare before and after a call.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "support/warsztatfixture.h"

class TOperacjaTech;

namespace zorv::test {

class PrzydzialTest : public WarsztatTest {
protected:
    void SetUp() override;

    // The field of one operation of unit time t (set-up tpz) on the
    // workstations ws_ for `sztuk` pieces, with these requirements; every
    // variant, requirement and worker is chosen.
    TOperacjaTech& Pole(int32_t t, int32_t sztuk = 1, std::vector<TWymaganieWarsztatu> wymagania = {},
                        int32_t tpz = 0);
    // A competence group of one worker, free as `zajetosc` says
    // (zajetoscfixture.h), with human-resource planning on.
    THGrupaKompetencji* Pracownicy(const QString& zajetosc, const THStanowisko* nadrzedne = nullptr);
    // Every occupancy list, and the fields and complements of every
    // resource.
    QStringList Stan() const;

    // Free from 0 on.
    std::vector<THStanowisko*> ws_;
    THPole* pole_ = nullptr;
};

} // namespace zorv::test
