// The loop-time grid the line benchmarks build their templates from: 30
// rows, loop time r = 10 + r.
#pragma once
#include <QString>

#include "platform/tstringgrid.h"

inline TStringGrid SiatkaPetliBench()
{
    TStringGrid siatka;
    siatka.SetColCount(3);
    siatka.SetRowCount(31);
    for (int r = 1; r <= 30; ++r)
        siatka.SetCells(2, r, QString::number(10 + r));
    return siatka;
}
