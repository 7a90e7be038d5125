// Shared by the benchmarks of the rescheduling package's generated model:
// 50 workstations on the generated calendar, 50 processes of 10 operations,
// each operation on 4 workstations, 5 competence groups of 25 workers,
// operations that follow each other without overlap, and the given number
// of orders of one piece, the generator seeded alike at every size.
#pragma once
#include <QString>
#include <cstdint>

#include "app/obslugaT.h"
#include "generation/tbazaalgorytmow.h"
#include "platform/random.h"

inline constexpr uint32_t kZiarnoPakietu = 20261214u;

// The generated model of this many orders of one piece, scheduled with
// human-resource planning on or off, every priority rule switched on and
// the searches off.
inline void ZbudujModelPakietu(int32_t zlecen, bool pracownicy)
{
    TO_S& os = *O_S;
    os.NumberOfResources = 50;
    os.NumberOfOrders = static_cast<uint16_t>(zlecen);
    os.NumberOfProcesses = 50;
    os.NumberOfOperationsMin = 10;
    os.NumberOfOperationsMax = 10;
    os.NumberOfGrupPracownikow = 5;
    os.NumberOfPracownikow = 25;
    os.UstGenDanych.ProcentZasAlternatywnych = 8;
    os.RozmiarListyH = 100;
    RandSeed = kZiarnoPakietu;
    os.WyborPakietu(QStringLiteral("RPX"));
    os.UstawieniaINI.UseHRPlanning = pracownicy;
    for (bool Ustawienia_INI::*p : PrzelacznikiRegul())
        os.UstawieniaINI.*p = true;
    os.UstawieniaINI.Algorithm_Random = false;
    os.UstawieniaINI.Algorithm_Mrowkowy = false;
    os.UstawieniaINI_YV.Algorithm_YV = false;
}
