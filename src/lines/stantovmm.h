// What the external-data window shows of the assembly line on its tab
// "Tov MM": the loop-time grid and the texts of the machine-count, takt and
// sequence edits. The handler holds it for the whole run; the window binds
// to it while it is open.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tstringgrid.h"

struct TStanTovMM {
    // Row r, column 2 holds loop time r; rows count from 1.
    std::shared_ptr<TStringGrid> SG_tovMM_CzasyPetli =
        std::make_shared<TStringGrid>(QStringLiteral("SG_tovMM_CzasyPetli"));
    // Vehicle type, minutes and seconds of the assembly-time workbook.
    std::shared_ptr<TStringGrid> SG_tovMM_CzasyMontazu =
        std::make_shared<TStringGrid>(QStringLiteral("SG_tovMM_CzasyMontazu"));
    // The sequence of vehicles entering the line.
    std::shared_ptr<TStringGrid> SG_tovMM_Perla = std::make_shared<TStringGrid>(QStringLiteral("SG_tovMM_Perla"));
    // The independent order sequence of the tab "Import xls".
    std::shared_ptr<TStringGrid> StringGrid5 = std::make_shared<TStringGrid>(QStringLiteral("StringGrid5"));
    // The window's gauge, given the percentage of rows read; empty while
    // the window is closed.
    std::function<void(int32_t)> Gauge1;
    // Sets the window's caption; empty while the window is closed.
    std::function<void(const QString&)> Caption;
    // Fits a grid's columns to its widest texts; filled by the window.
    std::function<void(TStringGrid&)> DopasujKolumny;
    // "liczba M": the number of machines of version 4.
    QString Edit23 = QStringLiteral("14");
    QString Edit_Takt = QStringLiteral("240");
    QString Edit_LiczbaWczytywanychWierszySekwencji = QStringLiteral("134");
};
