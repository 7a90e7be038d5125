// What the external-data window shows of the assembly line on its tab
// "Tov MM": the loop-time grid and the texts of the machine-count, takt and
// sequence edits. The handler holds it for the whole run; the window binds
// to it while it is open.
#pragma once
#include <QString>
#include <memory>

#include "platform/tstringgrid.h"

struct TStanTovMM {
    // Row r, column 2 holds loop time r; rows count from 1.
    std::shared_ptr<TStringGrid> SG_tovMM_CzasyPetli =
        std::make_shared<TStringGrid>(QStringLiteral("SG_tovMM_CzasyPetli"));
    // "liczba M": the number of machines of version 4.
    QString Edit23 = QStringLiteral("14");
    QString Edit_Takt = QStringLiteral("240");
    QString Edit_LiczbaWczytywanychWierszySekwencji = QStringLiteral("134");
};
